#pragma once
// What the wizard offers before the install, by what the package and the game folder hold.
#include "cardata/stock_car_catalogue.h"

#include <array>
#include <string>

namespace installer {

// The package sounds in the package's "sounds" folder, in the order of the stock car entry's
// sounds they replace: engine start, engine stop, engine base tone, acceleration, horn.
inline constexpr std::array<const char*, stockcars::kSoundCount> kPackageSounds = {"on.wav", "off.wav", "0.wav",
                                                                                   "1.wav", "horn.wav"};

// The game's tables file, and the package's, relative to their folders.
inline constexpr const char* kTablesFile = "tables\\vehicles.bin";

// The package holds at least one of the package sounds (packageFolder ends in a separator).
bool packageHasSounds(const std::string& packageFolder);

// The package holds a tables file.
bool packageHasTablesFile(const std::string& packageFolder);

// The model backup is offered for a stock car whose model file 1 lies in the game's "models".
bool modelBackupOffered(const std::string& gameFolder, const stockcars::StockCarEntry& car);

// The sound backup is offered when at least one of the stock car's sounds lies in "sounds".
bool soundBackupOffered(const std::string& gameFolder, const stockcars::StockCarEntry& car);

// The tables backup is offered when the game has a tables file.
bool tablesBackupOffered(const std::string& gameFolder);

}  // namespace installer
