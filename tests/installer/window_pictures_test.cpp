// Every page of the wizard, before and after an install, and its two dialogs, in each language:
// a picture of each is written into the build folder for a person to look at, and every visible
// control lies inside the window.
#include "tests/installer/wizard_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/pictures.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing_support::WizardTest;

// code names the picture files and the test instances; button is the language radio button clicked
// once the window is shown.
struct Language {
    const char* code;
    QRadioButton* installer::TForm1::*button;
};

class WindowPicturesTest : public WizardTest, public testing::WithParamInterface<Language> {
protected:
    // The visible controls of a window that reach beyond its client area.
    static std::vector<std::string> controlsOutOfView(const QWidget& window)
    {
        std::vector<std::string> outOfView;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            // The stacked notebook and its direct children, the pages, are skipped; every other
            // visible control is checked.
            const bool notebookOrPage = qobject_cast<const QStackedWidget*>(control) ||
                                        qobject_cast<const QStackedWidget*>(control->parentWidget());
            if (!control->isVisible() || notebookOrPage)
                continue;  // the notebook and its pages reach beyond the window by design
            // The control's top-left corner is mapped into window coordinates, and the whole
            // rectangle must lie inside window.rect().
            const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
            if (!window.rect().contains(place))
                outOfView.push_back(control->metaObject()->className() + std::string(" \"") +
                                    control->accessibleName().toStdString() + "\" at " +
                                    std::to_string(place.right()) + "," + std::to_string(place.bottom()));
        }
        return outOfView;
    }

    void save(QWidget& window, const std::string& name)
    {
        // The file is named from the language and the view, e.g. installer-de-Fertig.png.
        const QString file = testing_support::picturePath(
            QStringLiteral("installer-%1-%2.png").arg(QLatin1String(GetParam().code), QString::fromStdString(name)));
        // A failed save ends this helper through the ASSERT before any control is checked.
        ASSERT_TRUE(window.grab().save(file));
        EXPECT_THAT(controlsOutOfView(window), IsEmpty()) << name;
    }

    void saveEveryPage(const std::string& suffix)
    {
        for (const char* page : {"Sprache", "Einleitung", "Waehlen", "Mehrfachauswahl", "Advanced", "Fertig", "Fehler"}) {
            SCOPED_TRACE(page);
            // "Einleitung" is reached with the forward button from "Sprache", the page shown just
            // before it in this list; every other page is shown directly with showPage.
            if (QLatin1String(page) == QLatin1String("Einleitung"))
                form().Button2->click();
            else
                form().showPage(QLatin1String(page));
            save(form(), page + suffix);
        }
    }

    // Installs the package onto stock car 88 with every backup, through page "Advanced".
    void install()
    {
        form().Edit1->setText(QString::fromStdString(game.path()));
        form().Button5->click();
        form().ComboBox2->setCurrentIndex(1);
        form().ComboBox1->setCurrentIndex(88);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted by hand to run the code that reacts to such a choice.
        emit form().ComboBox1->activated(88);
        form().RadioButton4->setChecked(true);
        form().Button8->click();
        for (QCheckBox* option : {form().CheckBox1, form().CheckBox2, form().CheckBox3, form().CheckBox4})
            option->setChecked(true);
        form().Button18->click();
        ASSERT_EQ(form().shownPage(), QStringLiteral("Fertig"));
        // The streamed message is evaluated only when the assertion fails, so front() is reached
        // only when the list is non-empty.
        ASSERT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text.toStdString();
    }

    testing_support::GameFolder game;
};

TEST_P(WindowPicturesTest, EveryPageAndDialog)
{
    package.writeSetupIni({"Roadster 1932, Demo Modder, demo@example.org", "roadster00.4ds", "", "roadster.bmp"});
    for (const char* file : {"models/roadster00.4ds", "maps/roadster.bmp", "sounds/horn.wav", "tables/vehicles.bin"})
        package.writeFile(file, "package file");
    game.addStockCar(88);
    game.addTablesFile();
    package.writeFile("readme.txt", "[deutsch]\r\n1=Ein offener Roadster von 1932, gebaut f\xFCr die Landstra\xDF" "en um Lost Heaven.\r\n"
                                    "2=\xA0\r\n3=Viel Spa\xDF!\r\n[english]\r\n1=An open roadster of 1932, built for "
                                    "the country roads around Lost Heaven.\r\n2=\xA0\r\n3=Have fun!\r\n");
    package.writeFile("color/Bordeaux", "paint");
    package.writeFile("cars/Hardtop", "variant");
    // Drive C of the prefix is laid out as Wine keeps it, with dosdevices/c: linking to drive_c,
    // and a game folder is created on it.
    fs::create_directories(prefix.path() + "drive_c/Games/Mafia");
    fs::create_directories(prefix.path() + "dosdevices");
    fs::create_directory_symlink("../drive_c", prefix.path() + "dosdevices/c:");
    startShown();
    (form().*GetParam().button)->click();

    saveEveryPage("");
    // Button16 is clicked before Form2 is grabbed.
    form().Button16->click();
    save(wizard->Form2, "folder-chooser");
    // Form3 is shown only to grab it and is hidden again before the install.
    wizard->Form3.show();
    save(wizard->Form3, "choose-car");
    wizard->Form3.hide();

    install();
    // After the install every page is saved again, with the suffix "-after-install".
    saveEveryPage("-after-install");
}

// Each test runs once per language, and the instance is named after the language code.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, WindowPicturesTest,
                         testing::Values(Language{"de", &installer::TForm1::RadioButton1},
                                         Language{"en", &installer::TForm1::RadioButton2},
                                         Language{"cs", &installer::TForm1::RadioButton3},
                                         Language{"fr", &installer::TForm1::RadioButton6}),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
