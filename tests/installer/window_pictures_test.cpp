// Every page of the wizard, and its two dialogs, in each language: a picture of each is
// written into the test's folder for a person to look at, and every visible control lies inside
// the window.
#include "tests/installer/wizard_fixture.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing_support::WizardTest;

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
            const bool notebookOrPage = qobject_cast<const QTabWidget*>(control) || qobject_cast<const QStackedWidget*>(control) ||
                                        qobject_cast<const QStackedWidget*>(control->parentWidget());
            if (!control->isVisible() || notebookOrPage)
                continue;  // the notebook and its pages reach beyond the window by design
            const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
            if (!window.rect().contains(place))
                outOfView.push_back(control->metaObject()->className() + std::string(" \"") +
                                    control->accessibleName().toStdString() + "\" at " +
                                    std::to_string(place.right()) + "," + std::to_string(place.bottom()));
        }
        return outOfView;
    }

    void save(QWidget& window, const char* name)
    {
        const QString file = QStringLiteral("installer-%1-%2.png").arg(QLatin1String(GetParam().code), QLatin1String(name));
        ASSERT_TRUE(window.grab().save(file));
        EXPECT_THAT(controlsOutOfView(window), IsEmpty()) << name;
    }
};

TEST_P(WindowPicturesTest, EveryPageAndDialog)
{
    package.writeSetupIni({"Roadster 1932, Demo Modder, demo@example.org", "roadster00.4ds", ""});
    package.writeFile("readme.txt", "[deutsch]\r\n1=Ein offener Roadster von 1932, gebaut f\xFCr die Landstra\xDF" "en um Lost Heaven.\r\n"
                                    "2=\xA0\r\n3=Viel Spa\xDF!\r\n[english]\r\n1=An open roadster of 1932, built for "
                                    "the country roads around Lost Heaven.\r\n2=\xA0\r\n3=Have fun!\r\n");
    package.writeFile("color/Bordeaux", "paint");
    package.writeFile("cars/Hardtop", "variant");
    fs::create_directories(prefix.path() + "drive_c/Games/Mafia");
    fs::create_directories(prefix.path() + "dosdevices");
    fs::create_directory_symlink("../drive_c", prefix.path() + "dosdevices/c:");
    startShown();
    (form().*GetParam().button)->click();

    for (const char* page : {"Sprache", "Einleitung", "Waehlen", "Mehrfachauswahl", "Advanced", "Fertig", "Fehler"}) {
        SCOPED_TRACE(page);
        if (QLatin1String(page) == QLatin1String("Einleitung"))
            form().Button2->click();
        else
            form().showPage(QLatin1String(page));
        save(form(), page);
    }
    form().Button16->click();
    save(wizard->Form2, "folder-chooser");
    wizard->Form3.show();
    save(wizard->Form3, "choose-car");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WindowPicturesTest,
                         testing::Values(Language{"de", &installer::TForm1::RadioButton1},
                                         Language{"en", &installer::TForm1::RadioButton2},
                                         Language{"cs", &installer::TForm1::RadioButton3},
                                         Language{"fr", &installer::TForm1::RadioButton6}),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
