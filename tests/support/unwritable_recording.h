#pragma once
// The ways in which a player finds the car list that a swap or an install records in unwritable:
// a file made read-only by a copy from a CD or by a run as another user, or the car list folder
// on a write-protected disk.
#include "tests/support/game_folder.h"
#include "tests/support/small_disk.h"

#include <functional>
#include <optional>
#include <ostream>

namespace testing_support {

struct UnwritableRecording {
    const char* name;
    const char* file;            // below the game folder: the one that cannot be written
    bool folderWriteProtected;   // the whole car list folder lies on a write-protected disk
    bool ontoSelectedStockCars;  // the recording goes onto stock cars selected on the multi-selection page
};

void PrintTo(const UnwritableRecording& way, std::ostream* out);

// Makes the recording unwritable that way in the game folder, where writeCarList writes what the
// player's car list folder holds. The disk of the car list folder is kept in carsDisk; the caller
// skips where carsDisk->whyNotMounted() says that it could not be made.
void makeUnwritable(const UnwritableRecording& way, const GameFolder& game, std::optional<SmallDisk>& carsDisk,
                    const std::function<void()>& writeCarList);

}  // namespace testing_support
