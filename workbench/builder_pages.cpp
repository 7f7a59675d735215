// The five pages of the setup package builder: the files, readme texts and names that a package
// gathers, and the buttons that move between the pages.
#include "workbench/main_window.h"

#include "workbench/core/setup_package_build.h"
#include "workbench/input_controls.h"
#include "workbench/list_widget_sync.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <utility>
#include <vector>

namespace workbench {

using texts::TextSlot;

// There is one entry per file path the package holds: the dialog state and filter used to pick it,
// the string that keeps it, its edit and its buttons. Only the model lacks a second button, and
// only the setup picture has an image.
std::vector<FileInput> TForm1::builderFileInputs()
{
    // This is a reference, so the entries point into the member array and not into a copy.
    std::array<std::string, 5>& sounds = packageSoundPaths_;
    return {
        {&OpenDialog1, 0, &packageModelPath_, Edit9, Button31, nullptr},
        {&OpenDialog1, 0, &packageDamageModelPath_, Edit10, Button32, Button33},
        {&OpenDialog2, kSoundFilter, &sounds[0], Edit11, Button38, Button40},
        {&OpenDialog2, kSoundFilter, &sounds[1], Edit12, Button41, Button43},
        {&OpenDialog2, kSoundFilter, &sounds[2], Edit13, Button44, Button46},
        {&OpenDialog2, kSoundFilter, &sounds[3], Edit14, Button47, Button49},
        {&OpenDialog2, kSoundFilter, &sounds[4], Edit15, Button50, Button52},
        {&OpenDialog2, kTablesFilter, &packageTablesPath_, Edit16, Button59, Button60},
        {&OpenDialog2, kPictureFilter, &setupPicturePath_, Edit17, Button61, Button62, {}, Image4},
    };
}

// Model variants pick from OpenDialog1 with filter 0, as the model files do. Maps and colour files
// share OpenDialog2 with the maps filter.
PairedListInput TForm1::modelVariantsList()
{
    return {&modelVariants_, ListBox4, &OpenDialog1, 0};
}

PairedListInput TForm1::packageMapsList()
{
    return {&packageMapsFiles_, ListBox6, &OpenDialog2, kMapsFilter};
}

PairedListInput TForm1::colourFilesList()
{
    return {&colourFiles_, ListBox8, &OpenDialog2, kMapsFilter};
}

void TForm1::connectBuilderPages()
{
    connectFileInputs(builderFileInputs());

    // The row buttons of the three paired lists: add, delete, change path, show path.
    const std::vector<std::pair<std::array<QPushButton*, 4>, PairedListInput>> lists = {
        {{Button36, Button34, Button37, Button35}, modelVariantsList()},
        {{Button45, Button39, Button48, Button42}, packageMapsList()},
        {{Button56, Button54, Button57, Button55}, colourFilesList()},
    };
    using ListStep = void (TForm1::*)(const PairedListInput&);
    // The steps are in the same order as the buttons in each array above, so the button at place
    // step runs kRowSteps[step].
    constexpr ListStep kRowSteps[] = {&TForm1::addListedFiles, &TForm1::deleteListedFile, &TForm1::changeListedPath,
                                      &TForm1::showListedPath};
    // Each lambda copies its list input and step, so the connection outlives the local vector,
    // which ends with this function.
    for (const auto& [buttons, list] : lists)
        for (std::size_t step = 0; step < buttons.size(); ++step)
            connect(buttons[step], &QPushButton::clicked, this,
                    [this, list = list, rowStep = kRowSteps[step]] { guarded([this, list, rowStep] { (this->*rowStep)(list); }); });

    // Only the model variants and the colour files take names. For the maps list, Button53 instead
    // declares the paint file.
    connect(Button51, &QPushButton::clicked, this, [this] {
        guarded([this] { nameListedFile(modelVariantsList(), TextSlot::CarNameInputTitle, TextSlot::CarNameInputPrompt); });
    });
    connect(Button58, &QPushButton::clicked, this, [this] {
        guarded([this] { nameListedFile(colourFilesList(), TextSlot::ColourNameInputTitle, TextSlot::ColourNameInputPrompt); });
    });
    bindClick(Button53, &TForm1::declarePaintFile);

    // Each pair is a button and the page it shows. Panel4, Panel5 and Panel6 are each reached from
    // two buttons; Panel3 and Panel7 from one each.
    const std::pair<QToolButton*, QFrame*> navigation[] = {
        {SpeedButton9, Panel4},  {SpeedButton10, Panel3}, {SpeedButton11, Panel5}, {SpeedButton13, Panel4},
        {SpeedButton12, Panel6}, {SpeedButton14, Panel5}, {SpeedButton15, Panel7}, {SpeedButton17, Panel6},
    };
    for (const auto& [button, page] : navigation)
        connect(button, &QToolButton::clicked, this, [this, page = page] { guarded([this, page] { showBuilderPage(page); }); });
    bindClick(SpeedButton16, &TForm1::SpeedButton16Click);
}

void TForm1::showBuilderPage(QFrame* page)
{
    showPanelAmong(page, {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Panel9});
}

void TForm1::nameListedFile(const PairedListInput& list, TextSlot title, TextSlot prompt)
{
    // With no row selected, nothing is asked.
    const int row = selectedRow(list.names);
    if (row < 0)
        return;
    const std::optional<QString> answer = dialogs_->askText(slot(title), slot(prompt), QString());
    // Cancelling and an empty answer both leave the name as it was.
    if (!answer || answer->isEmpty())
        return;
    const std::string name = answer->toStdString();
    // The name is the file's name inside the package's "cars" or "color" folder.
    if (holdsFolderPart(name)) {
        // The whole name is refused; the list stays unchanged until the user tries again.
        dialogs_->showMessage(slot(TextSlot::InvalidEntryNameMessage));
        return;
    }
    // The stored entry is renamed first, and the list is then redrawn from it, so the shown names
    // follow the stored ones.
    list.files->rename(row, name);
    showNames(list.names, *list.files);
}

void TForm1::declarePaintFile()
{
    // This always works on the maps list, ListBox6.
    const int row = selectedRow(ListBox6);
    if (row < 0)
        return;
    // The chosen maps file trades places with the first one, and the selection then follows it to
    // row 0.
    packageMapsFiles_.exchangeWithFirst(row);
    showNames(ListBox6, packageMapsFiles_);
    ListBox6->setCurrentRow(0);
}

}  // namespace workbench
