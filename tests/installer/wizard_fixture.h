#pragma once
// The installer started as a setup package starts it: from "setup.exe" in a package folder laid
// out as the self-extractor leaves it, with scripted dialogs and a Wine prefix of the test's own
// (empty unless the test writes its registry). The tests reach into all kinds of widgets, so all
// of Qt Widgets is included.
#include "installer/wizard.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

#include <QTest>
#include <QtWidgets>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class PackageFolder : public TempFolder {
public:
    // The installer as the package carries it: this test program stands in for it.
    PackageFolder() { std::filesystem::create_symlink(std::filesystem::read_symlink("/proc/self/exe"), path() + "setup.exe"); }

    std::string programPath() const { return path() + "setup.exe"; }

    void writeSetupIni(const std::vector<std::string>& lines) const
    {
        std::string content;
        for (const std::string& line : lines)
            content += line + "\r\n";
        writeFile("setup.ini", content);
    }

    // A package of the builder's form: car, modder and mail, model, damage model, two maps files.
    void writeStandardSetupIni() const
    {
        writeSetupIni({"Coupe, Hans, hans@example.org", "coupe00.4ds", "coupe_damage.4ds", "coupe_paint.bmp", "coupe.tga"});
    }
};

class WizardTest : public ::testing::Test {
protected:
    // Creates the program's windows as the program does; boxes the start shows are expected on
    // `dialogs` beforehand.
    void start() { wizard = std::make_unique<installer::Wizard>(package.programPath(), std::move(ownedDialogs_)); }
    // Starts and shows the wizard, which runs the window-shown step.
    void startShown()
    {
        start();
        form().show();
    }

    // As startShown, but with the boxes that the program itself shows in place of the scripted ones.
    void startShownWithProgramBoxes()
    {
        ownedDialogs_.reset();
        dialogs = nullptr;
        startShown();
    }

    installer::TForm1& form() { return wizard->Form1; }

    // The registry of the test's Wine prefix, holding the game's key with these value lines.
    void writeGameRegistryKey(const std::string& key, const std::string& valueLines) const
    {
        prefix.writeFile("system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n[" + key +
                                           "] 1700000000\n" + valueLines + "\n");
    }

    // The game's registry value naming the folder, with the closing NUL that the game's setup writes.
    void writeRegistryGameFolder(const std::string& folder) const
    {
        std::string bytes;
        for (const char c : folder)
            bytes += QStringLiteral("%1,").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')).toStdString();
        writeGameRegistryKey("Software\\\\Illusion Softworks\\\\Mafia", "\"idir\"=hex:" + bytes + "00");
    }

    static QStringList rowsOf(const QComboBox* box)
    {
        QStringList rows;
        for (int row = 0; row < box->count(); ++row)
            rows.append(box->itemText(row));
        return rows;
    }

    PackageFolder package;
    TempFolder prefix;

private:
    ScopedVariable winePrefix_{"WINEPREFIX", prefix.path()};
    std::unique_ptr<ScriptedDialogs> ownedDialogs_ = std::make_unique<ScriptedDialogs>(QStringLiteral("Setup"));

protected:
    ScriptedDialogs* dialogs = ownedDialogs_.get();  // stays valid: the wizard owns it after start()
    std::unique_ptr<installer::Wizard> wizard;
};

}  // namespace testing_support
