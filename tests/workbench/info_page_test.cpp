// The info page's links.
#include "tests/support/recording_opener.h"
#include "tests/workbench/workbench_fixture.h"

namespace {

using testing_support::RecordingOpener;
using testing_support::WorkbenchTest;

void clickOn(QWidget* widget)
{
    const QPointF inside(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, widget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, widget->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

class InfoPageTest : public WorkbenchTest {};

TEST_F(InfoPageTest, EachLinkOpensItsOwnCaption)
{
    RecordingOpener opener;
    start();
    for (QLabel* link : {form->Label53, form->Label54, form->Label55, form->Label61}) {
        clickOn(link);
        EXPECT_EQ(opener.given(), link->text().toStdString());
    }
    form->Label49->setText("mailto:someone@example.net");
    clickOn(form->Label49);
    EXPECT_EQ(opener.given(), "mailto:someone@example.net");
}

TEST_F(InfoPageTest, TheLanguageRewritesOnlyTheSlotCaptions)
{
    start();
    const QString programName = form->Label44->text();
    const QString firstLink = form->Label53->text();
    form->TntComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->Label43->text(), "Programm-Name:");
    EXPECT_EQ(form->Label42->text(), "Info");
    form->TntComboBox1->setCurrentIndex(2);
    EXPECT_EQ(form->Label42->text(), "Informace");
    EXPECT_EQ(form->Label44->text(), programName);
    EXPECT_EQ(form->Label53->text(), firstLink);
}

}  // namespace
