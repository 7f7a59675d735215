// Context help: the help box explains the area under the mouse pointer.
#include "workbench/main_window.h"

#include "ui/widget_events.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <utility>
#include <vector>

namespace workbench {

using texts::TextSlot;

namespace {

// Pairs a widget whose surface reports mouse moves with the text slot that the help box shows for
// it.
struct HelpArea {
    QWidget* area;
    TextSlot text;
};

}  // namespace

// Each area gets its own mouse-move handler that puts the area's text into Memo1; numbering
// follows the list position, so GroupBox11 at position 8 is help number 9, matching
// Help9PackageModel.
void TForm1::connectContextHelp()
{
    // Position + 1 is the area's help number.
    const std::vector<HelpArea> areas = {
        {GroupBox1, TextSlot::Help1Model},
        {GroupBox2, TextSlot::Help2MapsFiles},
        {GroupBox3, TextSlot::Help3StockCar},
        {GroupBox4, TextSlot::Help4Backup},
        {GroupBox5, TextSlot::Help5Swap},
        {GroupBox6, TextSlot::Help6DamageModel},
        {GroupBox7, TextSlot::Help7Sounds},
        {GroupBox8, TextSlot::Help8TablesFile},
        {GroupBox11, TextSlot::Help9PackageModel},
        {GroupBox13, TextSlot::Help10ModelVariants},
        {GroupBox12, TextSlot::Help11PackageDamageModel},
        {GroupBox15, TextSlot::Help12PackageMapsFiles},
        {GroupBox16, TextSlot::Help13ColourFiles},
        {GroupBox14, TextSlot::Help14PackageSounds},
        {GroupBox17, TextSlot::Help15PackageTablesFile},
        {Panel6, TextSlot::Help16Readme},
        {GroupBox22, TextSlot::Help17SetupPicture},
        {GroupBox23, TextSlot::Help18CarName},
        {GroupBox24, TextSlot::Help19ModderName},
        {GroupBox25, TextSlot::Help20MailAddress},
        {ListView1->viewport(), TextSlot::Help21CarList},
        {GroupBox29, TextSlot::Help22MultiSelection},
        {GroupBox30, TextSlot::Help23Language},
        {GroupBox31, TextSlot::Help24SevenZipFolder},
    };
    // An index loop rather than a range loop, because the position gives each area the number that
    // the handler compares.
    for (int position = 0; position < static_cast<int>(areas.size()); ++position) {
        const HelpArea& help = areas[position];
        // The number and the slot are captured by value, since areas and help are gone once
        // connectContextHelp returns.
        ui::onMouseMoveOverSurface(help.area, [this, number = position + 1, text = help.text] {
            guarded([this, number, text] {
                // Moves inside one area arrive again and again; returning while its number is
                // shown keeps the text and the scroll position the user reached.
                if (helpNumberShown_ == number)
                    return;
                Memo1->setPlainText(slot(text));
                // A new text is shown from its top.
                Memo1->verticalScrollBar()->setValue(0);
                // Remembered so that further moves in this area leave the box alone until the
                // pointer reaches another area.
                helpNumberShown_ = number;
            });
        });
    }
}

}  // namespace workbench
