/*
 * Builds the wizard window and routes its events into the form's handlers. The constructor settles
 * the dialogs, builds the frame and each page, wires the controls, then runs FormCreate. Every
 * handler reached from a signal or a show runs through guarded, which passes it to ui::guarded
 * with the window's dialogs, so an error it ends in is shown in a box and reported as false.
 */
#include "installer/main_window.h"

#include "installer/folder_chooser.h"
#include "installer/page_layout.h"
#include "ui/handler_guard.h"
#include "ui/program_title.h"
#include "ui/qt_dialogs.h"
#include "ui/widget_events.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>

namespace installer {

TForm1::TForm1(const std::string& programPath, std::unique_ptr<ui::Dialogs> dialogs)
    : dialogs_(std::move(dialogs)), programPath_(programPath)
{
    // This must come before any build step, because guarded dereferences dialogs_ and FormCreate
    // runs through it.
    if (!dialogs_)
        dialogs_ = std::make_unique<ui::QtDialogs>(this, QString::fromStdString(ui::programTitle(programPath)));
    // buildFrame creates TabbedNotebook1, which addPage fills, so it goes first, and every page
    // must exist before connectHandlers binds its controls.
    buildFrame();
    buildLanguagePage();
    buildIntroPage();
    buildChoicePage();
    buildMultiChoicePage();
    buildOptionsPage();
    buildDonePage();
    buildErrorPage();
    buildCarListPage();
    connectHandlers();
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

bool TForm1::guarded(const std::function<void()>& handler)
{
    return ui::guarded(*dialogs_, handler);
}

void TForm1::paintEvent(QPaintEvent*)
{
    FormPaint();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only
    // the first show that the program causes runs FormShow.
    if (event->spontaneous() || shownOnce_)
        return;
    shownOnce_ = true;
    guarded([this] { FormShow(); });
}

void TForm1::bindClick(QAbstractButton* button, void (TForm1::*handler)())
{
    connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::connectHandlers()
{
    // Checking a language button that was not checked runs the switch.
    for (QRadioButton* button : languageButtons())
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // toggled also fires for the button that loses its check, so without this test each
            // switch would run twice.
            if (checked)
                guarded([this] { RadioButtonClick(); });
        });
    bindClick(Button2, &TForm1::Button2Click);
    bindClick(Button4, &TForm1::Button4Click);
    bindClick(Button5, &TForm1::Button5Click);
    bindClick(Button7, &TForm1::Button7Click);
    bindClick(Button16, &TForm1::Button16Click);
    bindClick(BitBtn1, &TForm1::BitBtn1Click);
    bindClick(Button20, &TForm1::Button20Click);
    bindClick(Button21, &TForm1::Button21Click);
    bindClick(Button17, &TForm1::Button17Click);
    bindClick(Button8, &TForm1::Button8Click);
    bindClick(Button18, &TForm1::Button18Click);
    layout::onDropDownChange(ComboBox1, [this] { guarded([this] { ComboBox1Change(); }); });
    // Button1, Button6, Button9 and Button19 sit on pages Sprache, Einleitung, Waehlen and
    // Advanced, and all four ask the same exit question.
    for (QPushButton* end : {Button1, Button6, Button9, Button19})
        bindClick(end, &TForm1::Button1Click);
    bindClick(Button12, &TForm1::Button12Click);
    bindClick(Button15, &TForm1::Button15Click);
    layout::onDropDownChange(ComboBox7, [this] { guarded([this] { ComboBox7Change(); }); });
    ui::onClick(Label6, [this] { guarded([this] { Label6Click(); }); });
    ui::onClick(Label21, [this] { guarded([this] { Label21Click(); }); });
}

}  // namespace installer
