// The extended settings over the swap page: the optional files of a swap (damage model, sounds,
// tables file), one picker and one clear button per file.
#include "workbench/main_window.h"

#include "workbench/input_controls.h"
#include "workbench/keyboard_focus.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace workbench {

using texts::TextSlot;

namespace {

constexpr int kPanelLeft = 88;

std::vector<FileInput> extendedFileInputs(TForm1& form)
{
    std::array<std::string, stockcars::kSoundCount>& sounds = form.chosenSoundPaths_;
    return {
        {&form.OpenDialog1, 0, &form.chosenDamageModelPath_, form.Edit2, form.Button10, form.Button26},
        {&form.OpenDialog2, kSoundFilter, &sounds[0], form.Edit3, form.Button12, form.Button14},
        {&form.OpenDialog2, kSoundFilter, &sounds[1], form.Edit4, form.Button15, form.Button17},
        {&form.OpenDialog2, kSoundFilter, &sounds[2], form.Edit5, form.Button18, form.Button22},
        {&form.OpenDialog2, kSoundFilter, &sounds[3], form.Edit6, form.Button23, form.Button25},
        {&form.OpenDialog2, kSoundFilter, &sounds[4], form.Edit7, form.Button28, form.Button30},
        {&form.OpenDialog2, kTablesFilter, &form.chosenTablesPath_, form.Edit8, form.Button20, form.Button27,
         {form.CheckBox2, "tables\\vehicles.bin"}},
    };
}

}  // namespace

void TForm1::connectExtendedSettings()
{
    bindClick(Button70, &TForm1::SpeedButton1Click);
    hideWhileCovered(Panel1, Panel2);
    connectFileInputs(extendedFileInputs(*this));
}

void TForm1::SpeedButton1Click()
{
    // The toggle follows the panel, which the page bar may have hidden meanwhile.
    const bool open = Panel2->isHidden();
    if (open)
        Panel2->move(kPanelLeft, Panel2->y());
    Panel2->setVisible(open);
    Button70->setText(slot(open ? TextSlot::ToStandardCaption : TextSlot::ToExtendedCaption));
    extendedToggleState_ = open ? QStringLiteral("<<") : QStringLiteral(">>");
}

void TForm1::resetExtendedSettings()
{
    for (const FileInput& file : extendedFileInputs(*this))
        forgetFileInput(file);
}

}  // namespace workbench
