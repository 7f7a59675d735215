// The info page's links.
#include "tests/support/recording_opener.h"
#include "tests/workbench/workbench_fixture.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using testing_support::RecordingOpener;
using testing_support::WorkbenchTest;

// Builds a left-button mouse event at a point in the widget's own coordinates (2,2 by default) and
// delivers it with sendEvent, so the widget has handled it before send returns.
void send(QWidget* widget, QEvent::Type type, QPointF position = QPointF(2, 2))
{
    // A release reports no button still held; a press or double click reports the left button
    // held, as a real mouse does.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press followed by a release at the same default point, which these tests treat as one click.
void clickOn(QWidget* widget)
{
    send(widget, QEvent::MouseButtonPress);
    send(widget, QEvent::MouseButtonRelease);
}

class InfoPageTest : public WorkbenchTest {};

TEST_F(InfoPageTest, EachLinkOpensItsOwnCaption)
{
    RecordingOpener opener;
    start();
    // Each of the four labels must hand the opener its own caption, so a label wired to another
    // label's text fails here.
    for (QLabel* link : {form->Label53, form->Label54, form->Label55, form->Label61}) {
        clickOn(link);
        EXPECT_EQ(opener.given(), link->text().toStdString());
    }
    // Changing the caption afterwards shows that the opened text is read at the moment of the
    // click.
    form->Label54->setText("http://www.example.net/another/");
    clickOn(form->Label54);
    EXPECT_EQ(opener.given(), "http://www.example.net/another/");
}

TEST_F(InfoPageTest, TheMailAddressOpensTheMailProgram)
{
    RecordingOpener opener;
    start();
    clickOn(form->Label49);
    // The mail label is expected to be opened with "mailto:" put before its caption.
    EXPECT_EQ(opener.given(), "mailto:" + form->Label49->text().toStdString());
}

TEST_F(InfoPageTest, ADoubleClickOpensOnceAndAReleaseOutsideNotAtAll)
{
    RecordingOpener opener;
    start();
    send(form->Label53, QEvent::MouseButtonPress);
    // The release lies outside the label, so this press must open nothing.
    send(form->Label53, QEvent::MouseButtonRelease, QPointF(-20, -20));
    clickOn(form->Label55);
    // The double click that follows a click on Label55, and its release, must not open Label55 a
    // second time.
    send(form->Label55, QEvent::MouseButtonDblClick);
    send(form->Label55, QEvent::MouseButtonRelease);
    clickOn(form->Label61);

    // Exactly two openings are expected; value_or("") turns a missing one into an empty string,
    // which then fails the comparison.
    std::vector<std::string> opened = {opener.given().value_or(""), opener.given().value_or("")};
    std::sort(opened.begin(), opened.end());  // the openers run side by side
    EXPECT_EQ(opened, (std::vector<std::string>{form->Label55->text().toStdString(), form->Label61->text().toStdString()}));
    // The pause gives a late third opening time to arrive before all given texts are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(opener.allGiven().size(), 2u);
}

TEST_F(InfoPageTest, TheLanguageRewritesOnlyTheSlotCaptions)
{
    start();
    const QString programName = form->Label44->text();
    const QString firstLink = form->Label53->text();
    // Index 0 of the chooser gives German captions and index 2 Czech ones; the program name and
    // the link captions must not change.
    form->TntComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->Label43->text(), "Programm-Name:");
    EXPECT_EQ(form->Label42->text(), "Info");
    form->TntComboBox1->setCurrentIndex(2);
    EXPECT_EQ(form->Label42->text(), "Informace");
    EXPECT_EQ(form->Label44->text(), programName);
    EXPECT_EQ(form->Label53->text(), firstLink);
}

}  // namespace
