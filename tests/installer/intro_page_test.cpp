// Page "Einleitung": the readme in the chosen language, the model variants, the car name and
// the mail link.
#include "tests/installer/wizard_fixture.h"
#include "tests/support/recording_opener.h"

#include <QTextBlock>

namespace {

using testing_support::WizardTest;

// Fixture for the introduction page; memoLines gives the readme memo's text one entry per
// paragraph, exactly as the document holds it.
class IntroPageTest : public WizardTest {
protected:
    // The memo's lines as they stand, no-break spaces too.
    QStringList memoLines() const
    {
        QStringList lines;
        // Each QTextBlock is one paragraph, so the entries carry no line breaks; a QTextDocument
        // always has at least one block, so an empty memo yields one empty string rather than an
        // empty list.
        for (QTextBlock line = wizard->Form1.Memo1->document()->begin(); line.isValid(); line = line.next())
            lines.append(line.text());
        return lines;
    }
};

// Only the deutsch section counts: the missing key 3 leaves no gap, the whitespace-only key 5 is
// dropped, key 6 survives because the byte 0xA0 becomes a no-break space that is not treated as
// blank, and key 101 lies past the range.
TEST_F(IntroPageTest, ShowsTheNonEmptyKeysOneToOneHundredOfTheGermanReadme)
{
    package.writeStandardSetupIni();
    package.writeFile("readme.txt", "[english]\r\n1=english line\r\n"
                                    "[deutsch]\r\n1=erste\r\n2=zweite\r\n4=vierte\r\n5=   \r\n6=\xA0\r\n"
                                    "7=siebte\r\n101=nie gezeigt\r\n");
    startShown();
    // Button2 moves on from the language page to the introduction page.
    form().Button2->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Einleitung"));
    EXPECT_TRUE(form().Memo1->isVisible());
    EXPECT_EQ(memoLines(), (QStringList{QStringLiteral("erste"), QStringLiteral("zweite"), QStringLiteral("vierte"),
                                        QStringLiteral("\u00A0"), QStringLiteral("siebte")}));
    // The caret is expected at the start of the text, not after the last line filled in.
    EXPECT_EQ(form().Memo1->textCursor().position(), 0);
}

// Going back with Button4 and picking another language refills the memo from that language's
// section. A language without a section leaves the memo shown but empty, unlike a missing file.
// The French literal is split after \xE7 so the hex escape does not swallow the following a.
TEST_F(IntroPageTest, ShowsTheReadmeOfTheLanguageChosenAfterGoingBack)
{
    package.writeStandardSetupIni();
    package.writeFile("readme.txt", "[deutsch]\r\n1=deutsch\r\n[english]\r\n1=english\r\n[francais]\r\n1=fran\xE7" "ais\r\n");
    startShown();
    form().Button2->click();
    EXPECT_EQ(memoLines(), QStringList{QStringLiteral("deutsch")});
    form().Button4->click();
    form().RadioButton6->click();
    form().Button2->click();
    EXPECT_EQ(memoLines(), QStringList{QStringLiteral("fran\u00E7ais")});
    form().Button4->click();
    form().RadioButton3->click();  // no Czech section
    form().Button2->click();
    EXPECT_TRUE(form().Memo1->isVisible());
    // toPlainText is checked here because memoLines would give one empty string for an empty
    // document.
    EXPECT_EQ(form().Memo1->toPlainText(), QString());
}

TEST_F(IntroPageTest, WithoutReadmeTheMemoStaysHidden)
{
    package.writeStandardSetupIni();
    startShown();
    form().Button2->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Einleitung"));
    EXPECT_FALSE(form().Memo1->isVisible());
}

// activated is emitted by hand because setCurrentIndex alone does not emit it. Row 0 restores the
// standard model, the second setup.ini line under models. Typing into the editable box leaves no
// row current and does the same.
TEST_F(IntroPageTest, AChosenVariantIsTheSourceModelUntilTheFirstRowIsChosenAgain)
{
    package.writeSetupIni({"", "coupe00.4ds", ""});
    package.writeFile("cars/Hardtop", "variant");
    startShown();
    form().Button2->click();
    QComboBox* variants = form().ComboBox7;
    EXPECT_EQ(variants->itemText(0), QStringLiteral("--- (Standard)"));
    variants->setCurrentIndex(1);
    emit variants->activated(1);
    EXPECT_EQ(form().package_.sourceModel, package.path() + "cars\\Hardtop");
    variants->setCurrentIndex(0);
    emit variants->activated(0);
    EXPECT_EQ(form().package_.sourceModel, package.path() + "models\\coupe00.4ds");

    variants->setCurrentIndex(1);
    emit variants->activated(1);
    QTest::keyClicks(variants->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(variants->currentIndex(), -1);
    EXPECT_EQ(form().package_.sourceModel, package.path() + "models\\coupe00.4ds");
}

// The third comma-separated field of setup.ini's first line follows mailto:, and an empty first
// line gives a bare mailto:. wizard.reset() drops the previous wizard so that startShown builds
// one from the rewritten setup.ini.
TEST_F(IntroPageTest, TheMailLinkOpensTheModdersAddress)
{
    for (const auto& [firstLine, target] : {std::pair{"Coupe, Hans, hans@example.org", "mailto:hans@example.org"},
                                            std::pair{"", "mailto:"}}) {
        testing_support::RecordingOpener opener;
        package.writeSetupIni({firstLine, "coupe00.4ds", ""});
        wizard.reset();
        startShown();
        form().Button2->click();
        QTest::mouseClick(form().Label21, Qt::LeftButton);
        EXPECT_EQ(opener.given(), target);
    }
}

// Clicking the car name opens the Choose Car dialog only once a file lies under cars. The second
// click lands two pixels from the label's right end instead of the default centre, and the
// dialog's Button1 closes it back to the wizard.
TEST_F(IntroPageTest, TheCarNameShowsChooseCarOnlyForAPackageWithVariants)
{
    package.writeSetupIni({"A long car name that reaches past the variants, Hans, mail", "coupe00.4ds", ""});
    startShown();
    form().Button2->click();
    QTest::mouseClick(form().Label6, Qt::LeftButton);
    EXPECT_FALSE(wizard->Form3.isVisible());

    package.writeFile("cars/Hardtop", "variant");
    wizard.reset();
    startShown();
    form().Button2->click();
    QTest::mouseClick(form().Label6, Qt::LeftButton, {}, QPoint(form().Label6->width() - 2, 5));
    EXPECT_TRUE(wizard->Form3.isVisible());
    EXPECT_EQ(wizard->Form3.windowTitle(), QStringLiteral("Choose Car"));
    EXPECT_EQ(wizard->Form3.ComboBox1->currentText(), QStringLiteral("Standard"));
    wizard->Form3.Button1->click();
    EXPECT_FALSE(wizard->Form3.isVisible());
    EXPECT_TRUE(form().isVisible());
}

}  // namespace
