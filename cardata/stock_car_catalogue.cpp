/*
 * Builds a vector of catalogue entries from the stock car table once, on first use. Each car row
 * becomes its eight file names, and each heading or blank row becomes an all-empty entry.
 * catalogueRow and lookupStockCar read that vector by index. isHeaderRow reads the table rows
 * directly, and soundFiles regroups an entry's five sound names.
 */
#include "cardata/stock_car_catalogue.h"

#include "cardata/stock_car_table.h"

#include <cstdint>
#include <vector>

namespace stockcars {
namespace {

// These suffixes are appended to an engine-sound stem in the order start, stop, base tone,
// acceleration, which is also the order of the explicit names.
constexpr std::array<std::string_view, 4> kStemSuffixes{"_on.wav", "_off.wav", "_0.wav", "_1.wav"};

// Sets the sixth character from the end to '1', so "speedster00.4ds" becomes "speedster10.4ds".
// The table's compile-time check keeps a '0' in that position for every row that depends on this.
std::string derivedModelFile2(std::string_view modelFile1)
{
    std::string name(modelFile1);
    name[name.size() - std::string_view("0d.4ds").size()] = '1';
    return name;
}

// A non-empty stem wins over the explicit names. When both are empty, all four names come out
// empty.
std::array<std::string, 4> expandedEngineSounds(const EngineSounds& sounds)
{
    std::array<std::string, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = sounds.stem.empty() ? std::string(sounds.names[i])
                                       : std::string(sounds.stem) + std::string(kStemSuffixes[i]);
    return names;
}

StockCarEntry catalogueEntryOf(const StockCarRow& row)
{
    if (row.kind != RowKind::Car)
        return {};
    // The four names bind in suffix order, so start receives the "_on.wav" name.
    auto [start, stop, baseTone, acceleration] = expandedEngineSounds(row.engineSounds);
    return {.modelFile1 = std::string(row.modelFile1),
            .modelFile2 = row.modelFile2.empty() ? derivedModelFile2(row.modelFile1) : std::string(row.modelFile2),
            .damageModel = std::string(row.damageModel),
            .engineStartSound = std::move(start),
            .engineStopSound = std::move(stop),
            .engineBaseToneSound = std::move(baseTone),
            .accelerationSound = std::move(acceleration),
            .hornSound = std::string(row.hornSound)};
}

const std::vector<StockCarEntry>& catalogue()
{
    static const std::vector<StockCarEntry> entries = [] {
        std::vector<StockCarEntry> built;
        built.reserve(kRowCount);
        for (const StockCarRow& row : stockCarRows())
            built.push_back(catalogueEntryOf(row));
        return built;
    }();
    return entries;
}

}  // namespace

const StockCarEntry& catalogueRow(int index)
{
    return catalogue().at(static_cast<std::size_t>(index));
}

void lookupStockCar(int index, StockCarEntry& entry)
{
    // Taken as unsigned, every negative index lies beyond the last row too.
    if (static_cast<std::uint32_t>(index) >= kRowCount)
        return;
    entry = catalogueRow(index);
}

// A negative index converts to a huge size_t, so at() throws std::out_of_range just as it does for
// an index past 207.
bool isHeaderRow(int index)
{
    return stockCarRows().at(static_cast<std::size_t>(index)).kind != RowKind::Car;
}

std::array<std::string, kSoundCount> soundFiles(const StockCarEntry& car)
{
    return {car.engineStartSound, car.engineStopSound, car.engineBaseToneSound, car.accelerationSound, car.hornSound};
}

}  // namespace stockcars
