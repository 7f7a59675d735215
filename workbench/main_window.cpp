#include "workbench/main_window.h"

#include "ui/handler_guard.h"
#include "ui/program_title.h"
#include "ui/qt_dialogs.h"
#include "ui/widget_events.h"
#include "workbench/keyboard_focus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace workbench {

TForm1::TForm1(const std::string& programPath, std::unique_ptr<ui::Dialogs> dialogs)
    : dialogs_(std::move(dialogs)), programPath_(programPath)
{
    if (!dialogs_)
        dialogs_ = std::make_unique<ui::QtDialogs>(this, QString::fromStdString(ui::programTitle(programPath)));
    buildFrame();
    buildSwapPage();
    buildExtendedSettings();
    buildBuilderPages();
    buildCarListPage();
    buildMultiSelectionPage();
    buildSettingsPage();
    buildInfoPage();
    connectHandlers();
    ui::enterPressesFocusedButton(this);
    writeCaptions(texts::Language::German);  // the design captions, until a language is applied
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

bool TForm1::guarded(const std::function<void()>& handler)
{
    const QScopedValueRollback running(handlerRunning_, true);
    return ui::guarded(*dialogs_, handler);
}

bool TForm1::event(QEvent* event)
{
    // Another program may have written the car list while this window was in the background. The
    // closing of a box that a handler shows activates the window too: the handler's list is then
    // not replaced under its feet, as the handler itself reloads before it changes the list.
    if (event->type() == QEvent::WindowActivate && !handlerRunning_)
        guarded([this] { reloadCarListIfChanged(); });
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Every change was written when it was made: a window whose last write fails closes all the
    // same, or a game folder that cannot be written would keep it open for good.
    guarded([this] { FormClose(); });
    event->accept();
}

void TForm1::bindClick(QAbstractButton* button, void (TForm1::*handler)())
{
    connect(button, &QAbstractButton::clicked, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::connectHandlers()
{
    bindClick(SpeedButton2, &TForm1::SpeedButton2Click);
    bindClick(SpeedButton3, &TForm1::SpeedButton3Click);
    bindClick(SpeedButton4, &TForm1::SpeedButton4Click);
    bindClick(SpeedButton5, &TForm1::SpeedButton5Click);
    bindClick(SpeedButton6, &TForm1::SpeedButton6Click);
    bindClick(Button69, &TForm1::Button69Click);

    // Checking a language button that was not checked runs the switch.
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                guarded([this] { RadioButtonClick(); });
        });
    connect(TntComboBox1, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { TntComboBox1Change(); }); });

    connectSwapPage();
    connectExtendedSettings();
    connectCarListPage();
    connectMultiSelectionPage();
    connectBuilderPages();
    connectContextHelp();
    connectInfoLinks();
}

void TForm1::showOnlyPanel(QFrame* panel)
{
    showPanelAmong(panel, {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Panel9, Panel10, Panel11});
}

void TForm1::showPanelAmong(QFrame* panel, std::initializer_list<QFrame*> panels)
{
    QWidget* focused = focusWidget();
    const auto hidesFocused = [&](const QFrame* each) {
        return each != panel && focused && each->isAncestorOf(focused);
    };
    const bool focusLeavesWithItsPanel = std::ranges::any_of(panels, hidesFocused);
    // Let go first, so that the focus does not pass through the page bar on its way.
    if (focusLeavesWithItsPanel)
        focused->clearFocus();
    for (QFrame* each : panels)
        each->setVisible(each == panel);
    if (focusLeavesWithItsPanel)
        focusFirstSeenControl(panel);
}

}  // namespace workbench
