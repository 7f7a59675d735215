// The language switch: captions in four languages, the stock car lists refilled, the readme section.
#include "tests/installer/wizard_fixture.h"
#include "tests/support/toolkit_words.h"
#include "cardata/stock_car_lists.h"

namespace {

using testing_support::toolkitWordsIn;
using testing_support::toolkitWordsOver;
using testing_support::WizardTest;

// Expected results of switching to one language: the radio button to click, the readme section
// name, the back and end captions, the stock car prompt and the stock car list it should show.
struct LanguageCase {
    const char* name;
    // A pointer to member, applied to the running form with .*, lets a case name its button before
    // any form exists.
    QRadioButton* installer::TForm1::*button;
    const char* section;
    const char* back;
    const char* end;
    const char* prompt;
    stockcars::Language rows;
};

// Each case starts from the standard setup.ini with the wizard shown in its start language,
// German.
class LanguageSwitchTest : public WizardTest, public testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override
    {
        package.writeStandardSetupIni();
        startShown();
    }
};

TEST_P(LanguageSwitchTest, WritesEveryCaptionAndRefillsTheStockCarListsWithNothingChosen)
{
    // A stock car and a list row are chosen first, so the checks below show that the switch clears
    // both.
    form().ComboBox1->setCurrentIndex(3);
    form().ListBox2->item(4)->setSelected(true);
    (form().*GetParam().button)->click();
    const QString back = QString::fromUtf8(GetParam().back);
    const QString end = QString::fromUtf8(GetParam().end);
    EXPECT_EQ(form().readmeSectionName(), GetParam().section);
    for (QPushButton* button :
         {form().Button3, form().Button4, form().Button7, form().Button10, form().Button13, form().Button17})
        EXPECT_EQ(button->text(), back);
    for (QPushButton* button :
         {form().Button1, form().Button6, form().Button9, form().Button12, form().Button15, form().Button19})
        EXPECT_EQ(button->text(), end);
    // With no row current, the combo box shows the language's prompt as its text.
    EXPECT_EQ(form().ComboBox1->currentIndex(), -1);
    EXPECT_EQ(form().ComboBox1->currentText(), QString::fromUtf8(GetParam().prompt));
    EXPECT_TRUE(form().ListBox2->selectedItems().isEmpty());
    // rows is the list of the chosen language; the two ASSERTs stop the test before rows or items
    // are indexed past 208.
    const std::vector<std::string>& rows = stockcars::stockCarList(GetParam().rows);
    ASSERT_EQ(form().ComboBox1->count(), 208);
    ASSERT_EQ(form().ListBox2->count(), 208);
    // The first, second, middle and last rows stand in for the whole list.
    for (int row : {0, 1, 100, 207}) {
        EXPECT_EQ(form().ComboBox1->itemText(row).toStdString(), rows[row]);
        EXPECT_EQ(form().ListBox2->item(row)->text().toStdString(), rows[row]);
    }
    // Label29 and Label30 are expected empty after the switch.
    EXPECT_EQ(form().Label29->text(), QString());
    EXPECT_EQ(form().Label30->text(), QString());
    // The fixed texts stay.
    EXPECT_EQ(form().Label2->text(), QStringLiteral("Choose your language:"));
    EXPECT_EQ(form().Label22->text(), QStringLiteral("The file setup.ini could not be opend."));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Mafia Kelvora v1.2 by Velmo"));
}

// German is absent because the wizard starts in it, which StartLanguageTest checks. The last
// argument names each case, giving names such as
// Languages/LanguageSwitchTest.WritesEveryCaptionAndRefillsTheStockCarListsWithNothingChosen/French.
// The French end caption is Annuler.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageSwitchTest,
                         testing::Values(LanguageCase{"English", &installer::TForm1::RadioButton2, "english", "back",
                                                      "exit", "Choose", stockcars::Language::English},
                                         LanguageCase{"Czech", &installer::TForm1::RadioButton3, "cesky", "zpet",
                                                      "konec", "v\u00FDber", stockcars::Language::Czech},
                                         LanguageCase{"French", &installer::TForm1::RadioButton6, "francais",
                                                      "Pr\u00E9c\u00E9dent", "Annuler", "Choisissez dans la liste",
                                                      stockcars::Language::French}),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Checks the state the wizard has before any language is clicked; there is no SetUp, so each test
// writes its own setup.ini.
class StartLanguageTest : public WizardTest {};

TEST_F(StartLanguageTest, TheWizardStartsInGerman)
{
    package.writeStandardSetupIni();
    start();
    EXPECT_TRUE(form().RadioButton1->isChecked());
    // The start language already sets the deutsch readme section, the German captions and the
    // German stock car list, with Auswahl as the prompt.
    EXPECT_EQ(form().readmeSectionName(), "deutsch");
    EXPECT_EQ(form().Button2->text(), QStringLiteral("weiter"));
    EXPECT_EQ(form().Button8->text(), QStringLiteral("Fertigstellen"));
    EXPECT_EQ(form().Button20->text(), QStringLiteral("abbrechen und zur\u00FCck"));
    EXPECT_EQ(form().ComboBox1->currentText(), QStringLiteral("Auswahl"));
    EXPECT_EQ(form().ListBox2->count(), 208);
    EXPECT_EQ(form().ListBox2->item(1)->text().toStdString(), stockcars::stockCarList(stockcars::Language::German)[1]);
}

TEST_F(StartLanguageTest, TheBoxesButtonsSpeakGermanFromTheStart)
{
    package.writeStandardSetupIni();
    start();
    // The two word collections are compared whole, so any single word left in another language
    // fails the check.
    EXPECT_EQ(toolkitWordsOver(form()), toolkitWordsIn(stockcars::Language::German));
}

// Clicking the already checked German button is not a switch: a real change sets the stock car
// index to -1, while here index 3 survives.
TEST_F(StartLanguageTest, ClickingTheLanguageShownKeepsTheChoice)
{
    package.writeStandardSetupIni();
    startShown();
    form().ComboBox1->setCurrentIndex(3);
    form().RadioButton1->click();
    EXPECT_EQ(form().ComboBox1->currentIndex(), 3);
}

// Button1 is one of the end buttons checked above, and Button20 is the one that reads abbrechen
// und zurück in German.
TEST_F(StartLanguageTest, FrenchEndAndCancelBothReadAnnuler)
{
    package.writeStandardSetupIni();
    startShown();
    form().RadioButton6->click();
    EXPECT_EQ(form().Button20->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(form().Button1->text(), QStringLiteral("Annuler"));
}

// One language button to click and the language whose toolkit words should then show.
struct ToolkitCase {
    const char* name;
    QRadioButton* installer::TForm1::*button;
    stockcars::Language language;
};

class ToolkitLanguageTest : public WizardTest, public testing::WithParamInterface<ToolkitCase> {};

// Switching back to English afterwards checks that the words are replaced, not set only once;
// English needs no case of its own because every case ends with it.
TEST_P(ToolkitLanguageTest, TheBoxesButtonsSpeakTheChosenLanguageAndEnglishAgainAfterIt)
{
    package.writeStandardSetupIni();
    startShown();
    (form().*GetParam().button)->click();
    EXPECT_EQ(toolkitWordsOver(form()), toolkitWordsIn(GetParam().language));

    form().RadioButton2->click();
    EXPECT_EQ(toolkitWordsOver(form()), toolkitWordsIn(stockcars::Language::English));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ToolkitLanguageTest,
    testing::Values(ToolkitCase{"German", &installer::TForm1::RadioButton1, stockcars::Language::German},
                    ToolkitCase{"Czech", &installer::TForm1::RadioButton3, stockcars::Language::Czech},
                    ToolkitCase{"French", &installer::TForm1::RadioButton6, stockcars::Language::French}),
    [](const testing::TestParamInfo<ToolkitCase>& info) { return std::string(info.param.name); });

// Every name that assistive technology reads in the wizard and in its two dialogs.
QStringList accessibleNames(const installer::TForm1& wizardWindow)
{
    QStringList names;
    // findChildren searches the whole widget tree under the form and unnamed widgets are skipped;
    // a name shared by several widgets is listed once for each.
    for (const QWidget* widget : wizardWindow.findChildren<QWidget*>())
        if (!widget->accessibleName().isEmpty())
            names.append(widget->accessibleName());
    return names;
}

// Expected accessible names for one language; pages lists the notebook's tabs in order.
struct NamesCase {
    const char* name;
    QRadioButton* installer::TForm1::*button;
    const char* multiChoice;         // the arrow button and the page it leads to
    const char* stockCars;           // the multi-choice list
    std::vector<const char*> pages;  // in the notebook's order, the last one with its list
    const char* modelVariants;
    const char* stockCar;
    const char* colours;
};

// Without PrintTo, gtest would print a parameter of this struct as raw bytes in failure messages;
// this prints only its name.
void PrintTo(const NamesCase& namesCase, std::ostream* out)
{
    *out << namesCase.name;
}

class AccessibleNamesTest : public WizardTest, public testing::WithParamInterface<NamesCase> {};

TEST_P(AccessibleNamesTest, FollowTheLanguageShown)
{
    package.writeStandardSetupIni();
    startShown();
    form().RadioButton2->click();  // from another language first, so that a name left behind shows
    (form().*GetParam().button)->click();
    const NamesCase& names = GetParam();

    EXPECT_EQ(form().BitBtn1->accessibleName(), QString::fromUtf8(names.multiChoice));
    EXPECT_EQ(form().ListBox2->accessibleName(), QString::fromUtf8(names.stockCars));
    // ASSERT stops here if the tab count differs, because names.pages is indexed by tab below.
    ASSERT_EQ(form().TabbedNotebook1->count(), static_cast<int>(names.pages.size()));
    for (int page = 0; page < form().TabbedNotebook1->count(); ++page)
        EXPECT_EQ(form().TabbedNotebook1->widget(page)->accessibleName(), QString::fromUtf8(names.pages[page]));
    // ListView1 carries the same name as the last tab.
    EXPECT_EQ(form().ListView1->accessibleName(), QString::fromUtf8(names.pages.back()));
    EXPECT_EQ(form().ComboBox7->accessibleName(), QString::fromUtf8(names.modelVariants));
    EXPECT_EQ(form().ComboBox1->accessibleName(), QString::fromUtf8(names.stockCar));
    EXPECT_EQ(form().ComboBox2->accessibleName(), QString::fromUtf8(names.colours));

    // Every other name is outside the language choice: file names, the game's name and the two
    // dialogs, which speak English in every language.
    const QStringList fixedNames = {QStringLiteral("setup.bmp"), QStringLiteral("readme.txt"), QStringLiteral("Mafia"),
                                    QStringLiteral("Folder"),    QStringLiteral("Folders"),    QStringLiteral("Drives"),
                                    QStringLiteral("Car")};
    // languageNames collects every expected name of the chosen language, tab names included, so
    // any other name on the form must be one of the fixed ones.
    QStringList languageNames = {QString::fromUtf8(names.multiChoice), QString::fromUtf8(names.stockCars),
                                 QString::fromUtf8(names.modelVariants), QString::fromUtf8(names.stockCar),
                                 QString::fromUtf8(names.colours)};
    for (const char* page : names.pages)
        languageNames.append(QString::fromUtf8(page));
    // The name is streamed into the failure message so that a stray name can be found.
    for (const QString& name : accessibleNames(form()))
        EXPECT_TRUE(fixedNames.contains(name) || languageNames.contains(name)) << name.toStdString();
}

// Unlike the earlier suites, English is a case here too. The test clicks English first and then
// the case's button, so for English the second click repeats the language already shown.
INSTANTIATE_TEST_SUITE_P(Languages, AccessibleNamesTest,
                         testing::Values(NamesCase{"German",
                                                   &installer::TForm1::RadioButton1,
                                                   "Mehrfachauswahl",
                                                   "Autos",
                                                   {"Sprache", "Einleitung", "Waehlen", "Mehrfachauswahl", "Erweitert",
                                                    "Fertig", "Fehler", "Autoliste"},
                                                   "Modell",
                                                   "Auto",
                                                   "Farbe"},
                                         NamesCase{"English",
                                                   &installer::TForm1::RadioButton2,
                                                   "Multiple choice",
                                                   "Cars",
                                                   {"Language", "Introduction", "Choose", "Multiple choice", "Advanced",
                                                    "Finished", "Error", "Car list"},
                                                   "Model",
                                                   "Car",
                                                   "Colour"},
                                         NamesCase{"Czech",
                                                   &installer::TForm1::RadioButton3,
                                                   "V\u00EDcen\u00E1sobn\u00FD v\u00FDb\u011Br",
                                                   "Auta",
                                                   {"Jazyk", "\u00DAvod", "V\u00FDb\u011Br",
                                                    "V\u00EDcen\u00E1sobn\u00FD v\u00FDb\u011Br",
                                                    "Roz\u0161\u00ED\u0159en\u00E9", "Hotovo", "Chyba", "Seznam aut"},
                                                   "Model",
                                                   "Auto",
                                                   "Barva"},
                                         NamesCase{"French",
                                                   &installer::TForm1::RadioButton6,
                                                   "Choix multiple",
                                                   "Voitures",
                                                   {"Langue", "Introduction", "Choisir", "Choix multiple",
                                                    "Avanc\u00E9", "Termin\u00E9", "Erreur", "Liste des voitures"},
                                                   "Mod\u00E8le",
                                                   "Voiture",
                                                   "Couleur"}),
                         [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

}  // namespace
