// The start step, the window-shown step and the strip at the left edge.
#include "installer/main_window.h"

#include "installer/core/game_folder.h"
#include "installer/core/gradient_strip.h"
#include "installer/core/package_files.h"
#include "installer/page_layout.h"
#include "installer/pages.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/car_list_loading.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

namespace installer {
namespace {

// The left strip shades from white at its first column to light grey at its last.
const QColor kStripStart(255, 255, 255);
const QColor kStripEnd(192, 192, 192);

QString shown(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

// The program folder must be set before the setup ini and the colour files are read from it, and
// the game folder must be known before the car list path is built from it. The car list is loaded
// only when that file exists.
void TForm1::FormCreate()
{
    RadioButtonClick();  // German: its button is checked in the form
    package_.packageFolder = platform::programFolder(programPath_);
    readSetupIni();
    listColourFiles();
    ReadGameFolder();
    const std::string carListFile = gamePath(gameFolder(), "tolvane\\cars\\carlist.sav");
    if (platform::fileExists(carListFile))
        LoadListView(carListFile);
}

// Without a readable setup ini the error page is shown and every package field keeps its earlier
// value. An empty model source also shows the error page, but reading continues, so the damage
// model and maps names are still taken.
void TForm1::readSetupIni()
{
    const std::optional<SetupIni> ini = installer::readSetupIni(package_.packageFolder);
    if (!ini) {
        showPage(pages::kError);
        return;
    }
    package_.setupIniLines = ini->lines;
    if (ini->author) {
        layout::setCaption(Label6, shown(ini->author->carName));
        layout::setCaption(Label19, shown(ini->author->modderName));
        layout::setCaption(Label21, shown(ini->author->mailAddress));
        package_.mailAddress = ini->author->mailAddress;
    } else {
        // With no author section, the car name label reads "---", and the model variant list later
        // starts with "--- (Standard)".
        layout::setCaption(Label6, QStringLiteral("---"));
    }
    package_.sourceModel = packageModelSource(package_.packageFolder, *ini);
    if (package_.sourceModel.empty())
        showPage(pages::kError);
    package_.damageModelSource = packageDamageModelSource(package_.packageFolder, *ini);
    package_.mapsFileNames = ini->mapsFileNames;
}

// Without colour files the colour label and box stay hidden. "Standard" takes index 0, so colour
// file i sits at box index i + 1.
void TForm1::listColourFiles()
{
    colourFileNames_ = packageFileNames(package_.packageFolder + kColourFolder);
    if (colourFileNames_.empty())
        return;
    Label24->show();
    ComboBox2->show();
    ComboBox2->addItem(QStringLiteral("Standard"));
    for (const std::string& name : colourFileNames_)
        ComboBox2->addItem(shown(name));
    ComboBox2->setCurrentIndex(0);
}

// When loading fails, the list rows are not shown and false is returned.
bool TForm1::LoadListView(const std::string& path)
{
    if (!ui::loadCarListInto(*dialogs_, path, carList_))
        return false;
    ListView1->showRows();
    return true;
}

void TForm1::FormShow()
{
    const QPixmap picture(shown(platform::hostPath(package_.packageFolder + "setup.bmp")));
    // A picture that cannot be read leaves the strip showing.
    if (!picture.isNull())
        Image2->setPixmap(picture);
    // Runs after the create step, since its first entry is built from the car name label that
    // reading the setup ini fills in.
    listModelVariants();
}

void TForm1::listModelVariants()
{
    variantFileNames_ = packageFileNames(package_.packageFolder + kVariantFolder);
    if (variantFileNames_.empty())
        return;
    // Entry 0 is the unchanged model, so variant file i sits at box index i + 1; the box stays
    // hidden when there are no variants.
    ComboBox7->addItem(Label6->text() + QStringLiteral(" (Standard)"));
    for (const std::string& name : variantFileNames_)
        ComboBox7->addItem(shown(name));
    ComboBox7->setCurrentIndex(0);
    ComboBox7->show();
}

void TForm1::FormPaint()
{
    QPainter painter(this);
    // One vertical line per column, from the top to the window's full height, each column's colour
    // coming from gradientChannel for each channel.
    for (int column = 0; column < kGradientColumns; ++column) {
        painter.setPen(QColor(gradientChannel(kStripStart.red(), kStripEnd.red(), column),
                              gradientChannel(kStripStart.green(), kStripEnd.green(), column),
                              gradientChannel(kStripStart.blue(), kStripEnd.blue(), column)));
        painter.drawLine(column, 0, column, height());
    }
}

}  // namespace installer
