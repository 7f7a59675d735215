// The stock-car multi-selection page: several stock cars for one swap (mode "setup"), or the
// targets of a duplication (mode "nonsetup").
#include "workbench/main_window.h"

#include "platform/errors.h"
#include "platform/number.h"
#include "workbench/core/game_paths.h"
#include "workbench/core/swap_copy.h"
#include "cardata/maps_list_file.h"
#include "ui/widget_events.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace workbench {
namespace {

// The help box on the car list page after a duplication, whatever the DataXtractor warning shows.
constexpr int kHelpBoxHeightAfterDuplication = 369;
constexpr int kHelpMemoHeightAfterDuplication = 337;

}  // namespace

void TForm1::connectMultiSelectionPage()
{
    ui::withoutDragSelection(ListBox12->viewport());
    bindClick(BitBtn1, &TForm1::SpeedButton18Click);
    bindClick(Button67, &TForm1::Button67Click);
    bindClick(Button68, &TForm1::Button68Click);
}

void TForm1::SpeedButton18Click()
{
    const int chosen = ComboBox1->currentIndex();
    if (chosen >= 0) {
        // Before any language was applied the list has no rows yet.
        QListWidgetItem* row = ListBox12->item(chosen);
        if (!row)
            throw platform::ListIndexError(chosen);
        row->setSelected(true);
    }
    showOnlyPanel(Panel9);
}

void TForm1::Button67Click()
{
    showOnlyPanel(mode_ == "nonsetup" ? Panel8 : Panel1);
}

void TForm1::Button68Click()
{
    if (mode_ == "nonsetup") {
        duplicateSelectedCar();
        return;
    }
    // From now until the swap page's reset, the swap goes onto these instead of the chooser's one.
    appliedStockCarRows_ = selectedStockCarRows();
    ComboBox1->setEnabled(appliedStockCarRows_.empty());
    showOnlyPanel(Panel1);
}

void TForm1::duplicateSelectedCar()
{
    reloadCarListIfChanged();
    const int selected = selectedCarListRowOrTell();
    if (selected < 0)
        return;
    const int sourceIndex = platform::toInt(carlist::idOf(carList_[selected]));
    duplicatedCarName_ = carList_[selected].caption;
    // Looked up apart from the swap page's stock car, which stays chosen there.
    stockcars::StockCarEntry source;
    stockcars::lookupStockCar(sourceIndex, source);

    std::vector<int> targets = selectedStockCarRows();
    std::erase_if(targets, stockcars::isHeaderRow);
    if (!targets.empty()) {
        // Read before anything is copied: without it the duplication stops with nothing done.
        const std::vector<std::string> mapsFileNames =
            cardata::readMapsListFile(gameFolder_, std::to_string(sourceIndex));
        if (refuseUnrecordableCars(targets))
            return;
        // Only a stock car whose model file 1 took the car's model went in: one whose copy failed
        // (a missing source) keeps its own files and gets no row that an uninstall would follow.
        std::vector<int> modelPlaced;
        for (int target : targets) {
            const stockcars::StockCarEntry& targetCar = stockcars::catalogueRow(target);
            if (placeFile(gamePath("models\\" + source.modelFile1), gamePath("models\\" + targetCar.modelFile1),
                          replacedGameFiles_))
                modelPlaced.push_back(target);
            placeFile(gamePath("models\\" + source.modelFile2), gamePath("models\\" + targetCar.modelFile2),
                      replacedGameFiles_);
        }
        if (!recordedOrTold([&] { RecordSelectedCars(modelPlaced, mapsFileNames); }))
            return;
    }

    ListBox12->clearSelection();
    showOnlyPanel(Panel8);
    mode_ = "nonsetup";
    GroupBox10->hide();
    setHelpBoxHeights(kHelpBoxHeightAfterDuplication, kHelpMemoHeightAfterDuplication);
}

}  // namespace workbench
