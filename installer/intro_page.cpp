// Page "Einleitung": the readme, the model variants, the car name and the mail link.
#include "installer/main_window.h"

#include "installer/car_dialog.h"
#include "installer/core/package_files.h"
#include "installer/core/readme.h"
#include "installer/pages.h"
#include "platform/files.h"
#include "platform/shell.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace installer {

void TForm1::Button2Click()
{
    showPage(pages::kIntro);
    const std::string readme = package_.packageFolder + "readme.txt";
    if (!platform::fileExists(readme))
        return;
    Memo1->show();
    Memo1->clear();
    const std::string section = readmeSectionName_.empty() ? "deutsch" : readmeSectionName_;
    for (const std::string& line : readReadme(readme, section))
        Memo1->appendPlainText(QString::fromStdString(line));
    // The memo shows the readme from its top.
    Memo1->moveCursor(QTextCursor::Start);
}

void TForm1::ComboBox7Change()
{
    const int chosen = ComboBox7->currentIndex();
    if (chosen > 0) {
        package_.sourceModel = packageVariantPath(package_.packageFolder, variantFileNames_.at(chosen - 1));
        return;
    }
    // No variant, or text typed: the package's own model, read again from setup.ini's lines.
    const std::optional<SetupIni> ini = parseSetupIni(package_.setupIniLines);
    package_.sourceModel = ini ? packageModelSource(package_.packageFolder, *ini) : std::string();
}

void TForm1::Label6Click()
{
    if (platform::directoryExists(package_.packageFolder + kVariantFolder) && !variantFileNames_.empty()) {
        Form3->show();
        Form3->raise();
    }
}

void TForm1::Label21Click()
{
    platform::shellOpen("mailto:" + package_.mailAddress);
}

}  // namespace installer
