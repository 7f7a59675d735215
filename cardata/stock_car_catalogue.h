#pragma once
// The fixed table that ties a stock car index 0..207 to the game files of that stock car.
#include <array>
#include <cstddef>
#include <string>

namespace stockcars {

constexpr int kRowCount = 208;

// A stock car's sounds: engine start, engine stop, engine base tone, acceleration, horn.
constexpr std::size_t kSoundCount = 5;

// The eight game file names of one stock car, in this order; all empty for a header row.
struct StockCarEntry {
    std::string modelFile1;
    std::string modelFile2;
    std::string damageModel;
    std::string engineStartSound;
    std::string engineStopSound;
    std::string engineBaseToneSound;
    std::string accelerationSound;
    std::string hornSound;

    bool operator==(const StockCarEntry&) const = default;
    void clear() { *this = StockCarEntry{}; }
};

// The catalogue row of a valid index (0..207); any other index throws std::out_of_range.
const StockCarEntry& catalogueRow(int index);

// The lookup: for 0..207 the entry becomes that row (an empty name empties its field);
// any other index leaves the entry as it was.
void lookupStockCar(int index, StockCarEntry& entry);

// A heading or blank row: a row that carries no car (valid indexes only, as above).
bool isHeaderRow(int index);

// The entry's five sounds in the order engine start, engine stop, engine base tone, acceleration,
// horn.
std::array<std::string, kSoundCount> soundFiles(const StockCarEntry& car);

}  // namespace stockcars
