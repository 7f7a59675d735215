// The road of a car from the modder to the player and back: the workbench builds a setup package
// with the real 7z, our cmd and our self-extractor, carrying the real installer; the package is
// run as a player runs it; the installer's window installs the car onto two stock cars of another
// game folder, and the workbench started there lists and uninstalls them.
#include "installer/wizard.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tests/support/game_folder.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/table_cells.h"
#include "tests/workbench/package_build_fixture.h"
#include "cardata/car_list_file.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using carlist::CarListRow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::cellText;
using testing_support::GameFolder;
using testing_support::ScriptedDialogs;
using testing_support::TempFolder;

// The package started as a player starts it, not waited for.
pid_t startPackage(const std::string& package)
{
    std::vector<char*> argv = {const_cast<char*>(package.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, package.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// The arguments of the first child of a process, once it has one.
struct Child {
    pid_t pid = -1;
    std::vector<std::string> argv;
    std::string program;
};

Child waitForChildOf(pid_t parent)
{
    for (int attempt = 0; attempt < 3000; ++attempt) {
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string statLine;
            if (!std::getline(stat, statLine))
                continue;
            // pid (name) state ppid ...: the name may hold blanks, so read after its closing ")".
            std::istringstream rest(statLine.substr(statLine.rfind(')') + 2));
            char state = 0;
            pid_t ppid = 0;
            if (!(rest >> state >> ppid) || ppid != parent)
                continue;
            Child child;
            child.pid = std::stoi(entry.path().filename().string());
            std::ifstream cmdline(entry.path() / "cmdline", std::ios::binary);
            for (std::string argument; std::getline(cmdline, argument, '\0');)
                child.argv.push_back(argument);
            std::error_code error;
            child.program = fs::read_symlink(entry.path() / "exe", error).string();
            // Until the child has replaced itself by the program, it is the package still; in the
            // midst of that, its new arguments may not be readable yet.
            if (child.program != fs::read_symlink("/proc/" + std::to_string(parent) + "/exe", error).string() &&
                !child.argv.empty())
                return child;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

int waitForExit(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return platform::exitCodeOf(status);
}

class ModderToPlayerTest : public testing_support::PackageBuildTest {
protected:
    void SetUp() override
    {
        PackageBuildTest::SetUp();
        // The installer where the run command puts it for the workbench.
        fs::create_symlink(platform::executableFolder() + "installer", game.path() + "tolvane/installer.exe");
        for (int stockCar : {1, 5})
            player.addStockCar(stockCar);
    }

    // Runs the package; while its installer shows its window, the package tree beside the
    // installer is copied out, then the installer is closed. The folder of the copy's installer.
    std::string runPackageAndCopyItsTree(const std::string& package)
    {
        const pid_t run = startPackage(package);
        EXPECT_GT(run, 0);
        const Child installer = waitForChildOf(run);
        EXPECT_GT(installer.pid, 0) << "the self-extractor started no installer";
        if (installer.pid <= 0) {
            kill(run, SIGTERM);
            waitForExit(run);
            return {};
        }
        EXPECT_EQ(installer.argv.size(), 2u);
        const std::string extracted = installer.argv.back().substr(3);
        EXPECT_EQ(installer.argv.back(), "/T:" + extracted);
        EXPECT_EQ(installer.program, extracted + "/newcar/setup.exe");
        fs::copy(extracted, extractedCopy.path(), fs::copy_options::recursive);

        // Still running when it is closed: it ends by the signal, and the package with it.
        kill(installer.pid, SIGTERM);
        EXPECT_EQ(waitForExit(run), 128 + SIGTERM);
        EXPECT_FALSE(fs::exists(extracted));
        return extractedCopy.path() + "newcar/";
    }

    carlist::CarList playersCarList() const
    {
        return carlist::parseCarList(player.readFile("tolvane/cars/carlist.sav"), "carlist.sav")
            .rows.value_or(carlist::CarList{});
    }

    GameFolder player;
    TempFolder extractedCopy;
    TempFolder prefix;  // an empty Wine prefix: the installer proposes no game folder of this machine
    testing_support::ScopedVariable winePrefix{"WINEPREFIX", prefix.path()};
    testing_support::ScopedVariable display{"QT_QPA_PLATFORM", "offscreen"};
};

TEST_F(ModderToPlayerTest, ABuiltPackageInstallsOntoTwoStockCarsThatTheWorkbenchThenUninstalls)
{
    // The modder builds the package.
    start();
    fillEveryInput();
    const std::string package = buildPackage();
    ASSERT_TRUE(fs::is_regular_file(package));
    form.reset();

    // The player runs it.
    const std::string packageFolder = runPackageAndCopyItsTree(package);
    ASSERT_FALSE(packageFolder.empty());
    EXPECT_EQ(platform::fileSizeByName(packageFolder + "setup.exe"),
              platform::fileSizeByName(platform::executableFolder() + "installer"));

    // ... and installs the car with its window onto stock cars 1 and 5, their models backed up.
    auto installerDialogs = std::make_unique<ScriptedDialogs>(QStringLiteral("Setup"));
    ScriptedDialogs* asked = installerDialogs.get();
    {
        installer::Wizard wizard(packageFolder + "setup.exe", std::move(installerDialogs));
        installer::TForm1& setup = wizard.Form1;
        setup.show();
        setup.Edit1->setText(QString::fromStdString(player.path()));
        setup.Button2->click();
        setup.Button5->click();
        setup.ComboBox1->setCurrentIndex(1);
        emit setup.ComboBox1->activated(1);
        ASSERT_TRUE(setup.RadioButton4->isEnabled());
        setup.RadioButton4->setChecked(true);
        setup.BitBtn1->click();
        setup.ListBox2->item(5)->setSelected(true);
        setup.Button21->click();
        setup.Button8->click();
        ASSERT_EQ(setup.shownPage(), QStringLiteral("Advanced"));
        setup.Button18->click();
        EXPECT_EQ(setup.shownPage(), QStringLiteral("Fertig"));
        EXPECT_EQ(setup.Label13->text(), QStringLiteral("Die Installation wurde erfolgreich durchgef\u00FChrt."));
        EXPECT_THAT(asked->shown(), IsEmpty());
    }
    for (const char* model : {"fordtco00.4ds", "fordtco10.4ds", "fordtco04.4ds", "fordtco14.4ds"})
        EXPECT_EQ(player.readFile(std::string("models/") + model), "model") << model;
    // The backup is that of the stock car chosen in the list: its model files and damage model.
    EXPECT_EQ(player.namesIn("install_backup"),
              (std::vector<std::string>{"fordTrun.4ds", "fordtco00.4ds", "fordtco10.4ds"}));
    for (const std::string& file : player.namesIn("install_backup"))
        EXPECT_EQ(player.readFile("install_backup/" + file), GameFolder::stockContent(file)) << file;
    for (const char* maps : {"aprilia_paint.bmp", "aprilia_wheel.tga", "aprilia_glass.tga"})
        EXPECT_TRUE(player.exists(std::string("maps/") + maps)) << maps;
    EXPECT_THAT(playersCarList(), ElementsAre(CarListRow{"Lancia Aprilia 1937", {"Bolt Ace Coupe (blau)", "1"}, 0},
                                              CarListRow{"Lancia Aprilia 1937", {"Bolt Ace Coupe (rot)", "5"}, 0}));
    const auto before = player.entries();

    // The workbench in the player's game folder lists both and uninstalls one, then the other.
    workbench::TForm1 workbench(player.programPath(), std::make_unique<ScriptedDialogs>());
    ASSERT_EQ(workbench.ListView1->rowCount(), 2);
    EXPECT_EQ(cellText(workbench.ListView1, 0, 0), QStringLiteral("Lancia Aprilia 1937"));
    EXPECT_EQ(cellText(workbench.ListView1, 1, 2), QStringLiteral("5"));

    workbench.ListView1->selectRow(0);
    workbench.Button63->click();
    EXPECT_FALSE(player.exists("models/fordtco00.4ds"));
    EXPECT_FALSE(player.exists("models/fordtco10.4ds"));
    EXPECT_FALSE(player.exists("tolvane/cars/1.txt"));
    EXPECT_TRUE(player.exists("tolvane/cars/5.txt"));
    EXPECT_TRUE(player.exists("maps/aprilia_paint.bmp"));  // stock car 5 still carries the car
    // The workbench writes its rows with the stock car labels of its own language.
    EXPECT_THAT(playersCarList(),
                ElementsAre(CarListRow{
                    "Lancia Aprilia 1937", {cellText(workbench.ListView1, 0, 1).toStdString(), "5"}, 0}));

    workbench.ListView1->selectRow(0);
    workbench.Button63->click();
    EXPECT_EQ(workbench.ListView1->rowCount(), 0);
    EXPECT_THAT(playersCarList(), IsEmpty());

    // What is gone: the models of both stock cars, the maps files and the maps list files;
    // everything else, the backups too, is as the install left it.
    auto expected = before;
    for (const char* gone : {"models/fordtco00.4ds", "models/fordtco10.4ds", "models/fordtco04.4ds",
                             "models/fordtco14.4ds", "maps/aprilia_paint.bmp", "maps/aprilia_wheel.tga",
                             "maps/aprilia_glass.tga", "tolvane/cars/1.txt", "tolvane/cars/5.txt"})
        EXPECT_EQ(expected.erase(gone), 1u) << gone;
    auto after = player.entries();
    expected.erase("tolvane/cars/carlist.sav");
    EXPECT_EQ(after.erase("tolvane/cars/carlist.sav"), 1u);
    EXPECT_EQ(after, expected);
}

}  // namespace
