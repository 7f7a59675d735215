// Every page of the workbench window in each language: a picture of each is written into the
// build folder's "pictures" for a person to look at, and the layout is checked for what a person would
// see at once: a caption cut off, controls lying over each other, a control out of view.
#include "tests/support/game_folder.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/qt_dialogs.h"
#include "workbench/main_window.h"
#include "cardata/car_list_file.h"

#include <QtWidgets>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::IsEmpty;
using workbench::TForm1;

const QSize kClientSize(632, 466);

struct Page {
    const char* name;
    std::function<void(TForm1&)> show;
    QFrame* TForm1::*panel;  // the panel the page is
};

// Puts one builder page in front; the builder's navigation buttons are the builder's to test.
void showBuilderPage(TForm1& form, QFrame* TForm1::*page)
{
    form.SpeedButton3->click();
    for (QFrame* TForm1::*each : {&TForm1::Panel3, &TForm1::Panel4, &TForm1::Panel5, &TForm1::Panel6, &TForm1::Panel7})
        (form.*each)->setVisible(each == page);
}

const std::vector<Page>& pages()
{
    static const std::vector<Page> all = {
        {"swap", [](TForm1& form) { form.SpeedButton2->click(); }, &TForm1::Panel1},
        {"extended-settings", [](TForm1& form) { form.Button70->click(); }, &TForm1::Panel2},
        {"builder-1", [](TForm1& form) { form.SpeedButton3->click(); }, &TForm1::Panel3},
        {"builder-2", [](TForm1& form) { showBuilderPage(form, &TForm1::Panel4); }, &TForm1::Panel4},
        {"builder-3", [](TForm1& form) { showBuilderPage(form, &TForm1::Panel5); }, &TForm1::Panel5},
        {"builder-4", [](TForm1& form) { showBuilderPage(form, &TForm1::Panel6); }, &TForm1::Panel6},
        {"builder-5", [](TForm1& form) { showBuilderPage(form, &TForm1::Panel7); }, &TForm1::Panel7},
        {"car-list", [](TForm1& form) { form.SpeedButton4->click(); }, &TForm1::Panel8},
        {"multi-selection",
         [](TForm1& form) {
             form.SpeedButton2->click();
             form.BitBtn1->click();
         },
         &TForm1::Panel9},
        {"settings", [](TForm1& form) { form.SpeedButton5->click(); }, &TForm1::Panel10},
        {"info", [](TForm1& form) { form.SpeedButton6->click(); }, &TForm1::Panel11},
    };
    return all;
}

// A control as a failure message names it: its kind, its caption and the box or page it lies in.
std::string describe(const QWidget& control)
{
    QString caption;
    if (auto* label = qobject_cast<const QLabel*>(&control))
        caption = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        caption = button->text();
    else if (auto* box = qobject_cast<const QGroupBox*>(&control))
        caption = box->title();
    QString place;
    if (auto* box = qobject_cast<const QGroupBox*>(control.parentWidget()))
        place = QStringLiteral(" in \"%1\"").arg(box->title());
    return QStringLiteral("%1 \"%2\"%3").arg(control.metaObject()->className(), caption, place).toStdString();
}

struct Caption {
    QString text;
    QSize room;  // the space the control's style gives the text
};

// The caption of a label, button or group box; an empty text when the control has none.
Caption captionOf(const QWidget& control)
{
    QStyle* style = control.style();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return {label->text(), label->contentsRect().size()};
    if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return {button->text(), style->subElementRect(QStyle::SE_PushButtonContents, &option, button).size()};
    }
    if (auto* checkBox = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(checkBox);
        return {checkBox->text(), style->subElementRect(QStyle::SE_CheckBoxContents, &option, checkBox).size()};
    }
    if (auto* toolButton = qobject_cast<const QToolButton*>(&control)) {
        QStyleOptionToolButton option;
        option.initFrom(toolButton);
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, toolButton);
        return {toolButton->text(), toolButton->rect().adjusted(frame, frame, -frame, -frame).size()};
    }
    if (auto* box = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The title keeps the same distance from the frame's right corner as from its left one.
        return {box->title(), QSize(frame.width() - 2 * (title.left() - frame.left()), box->height())};
    }
    return {};
}

// The visible captions that do not fit their control, line by line.
std::vector<std::string> cutOffCaptions(const QWidget& window)
{
    std::vector<std::string> cutOff;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const Caption caption = captionOf(*control);
        if (!control->isVisible() || caption.text.isEmpty())
            continue;
        const QFontMetrics metrics = control->fontMetrics();
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label && label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                cutOff.push_back(describe(*control) + " runs below its label");
            continue;
        }
        const QStringList lines = caption.text.split(u'\n');
        for (const QString& line : lines) {
            if (metrics.horizontalAdvance(line) > caption.room.width())
                cutOff.push_back(describe(*control) + ": \"" + line.toStdString() + "\" needs " +
                                 std::to_string(metrics.horizontalAdvance(line)) + " pixels, has " +
                                 std::to_string(caption.room.width()));
        }
        if (lines.size() * metrics.height() > caption.room.height())
            cutOff.push_back(describe(*control) + " has too little height");
    }
    return cutOff;
}

std::vector<const QWidget*> pagePanels(const TForm1& form)
{
    return {form.Panel1, form.Panel2, form.Panel3, form.Panel4,  form.Panel5, form.Panel6,
            form.Panel7, form.Panel8, form.Panel9, form.Panel10, form.Panel11};
}

// The pages and the group boxes: the widgets whose direct children are the controls.
std::vector<const QWidget*> containers(const TForm1& form)
{
    std::vector<const QWidget*> all = pagePanels(form);
    for (const QGroupBox* box : form.findChildren<QGroupBox*>())
        all.push_back(box);
    return all;
}

std::vector<const QWidget*> visibleChildren(const QWidget& container)
{
    std::vector<const QWidget*> visible;
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            visible.push_back(child);
    return visible;
}

// What lies under other controls on purpose: the pictures (the title on the banner, the page bar
// on its strip) and the pages (the extended settings over the swap page, the wide info page).
bool isBackdrop(const TForm1& form, const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    const std::vector<const QWidget*> pages = pagePanels(form);
    return (label && !label->pixmap().isNull()) || std::find(pages.begin(), pages.end(), widget) != pages.end();
}

// Visible controls of the window, of a page or of a group box that lie over each other.
std::vector<std::string> overlappingControls(const TForm1& form)
{
    std::vector<const QWidget*> all = containers(form);
    all.push_back(&form);
    std::vector<std::string> overlaps;
    for (const QWidget* container : all) {
        if (!container->isVisible())
            continue;
        const std::vector<const QWidget*> controls = visibleChildren(*container);
        for (std::size_t first = 0; first < controls.size(); ++first)
            for (std::size_t second = first + 1; second < controls.size(); ++second)
                if (!isBackdrop(form, controls[first]) && !isBackdrop(form, controls[second]) &&
                    controls[first]->geometry().intersects(controls[second]->geometry()))
                    overlaps.push_back(describe(*controls[first]) + " lies over " + describe(*controls[second]));
    }
    return overlaps;
}

// Visible controls that reach beyond their page or group box, or beyond the client area, apart
// from the swap page's strip below the client area, which only the keyboard reaches.
std::vector<std::string> controlsOutOfView(const TForm1& form)
{
    const QRect clientArea(QPoint(0, 0), kClientSize);
    const std::vector<const QWidget*> belowOnPurpose = {form.Label8, form.Button8, form.Button9};
    std::vector<std::string> outOfView;
    for (const QWidget* container : containers(form)) {
        if (!container->isVisible())
            continue;
        for (const QWidget* control : visibleChildren(*container)) {
            if (std::find(belowOnPurpose.begin(), belowOnPurpose.end(), control) != belowOnPurpose.end())
                continue;
            if (!container->rect().contains(control->geometry()))
                outOfView.push_back(describe(*control) + " reaches beyond its box or page");
            else if (!clientArea.contains(QRect(control->mapTo(&form, QPoint(0, 0)), control->size())))
                outOfView.push_back(describe(*control) + " reaches beyond the window");
        }
    }
    return outOfView;
}

struct Language {
    const char* code;  // in the pictures' names
    int chooserIndex;  // of the settings page's language chooser
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

class WindowPicturesTest : public testing::TestWithParam<Language> {
protected:
    testing_support::GameFolder game{testing_support::GameFolder::Layout::WorkbenchPlaced};
};

TEST_P(WindowPicturesTest, EveryPageShowsItsCaptionsWhole)
{
    // Two swapped cars for the car list page.
    game.writeFile("tolvane/cars/carlist.sav", carlist::serializeCarList({{"Lincoln Zephyr 1938", {"", "12"}, 0},
                                                                          {"Ford Model 48 Taxi", {"", "40"}, 0}}));
    TForm1 form(game.programPath(), std::make_unique<testing_support::ScriptedDialogs>());
    form.show();
    form.TntComboBox1->setCurrentIndex(GetParam().chooserIndex);
    ASSERT_EQ(form.ListView1->rowCount(), 2);

    for (const Page& page : pages()) {
        SCOPED_TRACE(page.name);
        page.show(form);
        if (!(form.*page.panel)->isVisible()) {
            ADD_FAILURE() << "the page is not shown";
            continue;
        }

        const QString file = testing_support::picturePath(
            QStringLiteral("page-%1-%2.png").arg(QLatin1String(GetParam().code), QLatin1String(page.name)));
        ASSERT_TRUE(form.grab().save(file));
        EXPECT_EQ(QImage(file).size(), kClientSize);

        EXPECT_THAT(cutOffCaptions(form), IsEmpty());
        EXPECT_THAT(overlappingControls(form), IsEmpty());
        EXPECT_THAT(controlsOutOfView(form), IsEmpty());
    }
}

// The question after a finished package, with the toolkit's buttons in the language shown.
TEST_P(WindowPicturesTest, TheQuestionBoxShowsItsButtonsWhole)
{
    TForm1 form(game.programPath(), std::make_unique<testing_support::ScriptedDialogs>());
    form.TntComboBox1->setCurrentIndex(GetParam().chooserIndex);
    ui::QtDialogs dialogs(&form, QStringLiteral("Tolvane"));

    testing_support::whenShown<QMessageBox>([](QMessageBox& box) {
        const QString file = testing_support::picturePath(
            QStringLiteral("box-%1-package-done-question.png").arg(QLatin1String(GetParam().code)));
        EXPECT_TRUE(box.grab().save(file));
        EXPECT_THAT(cutOffCaptions(box), IsEmpty());
        box.reject();
    });
    dialogs.askInformation(form.slot(texts::TextSlot::PackageDoneQuestion));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WindowPicturesTest,
                         testing::Values(Language{"de", 0}, Language{"en", 1}, Language{"cs", 2}, Language{"fr", 3}),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
