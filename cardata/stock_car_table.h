#pragma once
// The stock car rows in their short form, one per stock car index: what kind of row it is,
// a car's label parts and its game file names. The catalogue and the stock car lists are both
// built from these rows, so the two can never disagree about a row.
#include "cardata/stock_car_catalogue.h"

#include <array>
#include <string_view>

namespace stockcars {

enum class RowKind { Car, Heading, Blank };

// A car's four engine sounds: a stem p stands for p + "_on.wav", "_off.wav", "_0.wav" and
// "_1.wav"; sounds that follow no stem are given as four names. Both empty: the car has none.
struct EngineSounds {
    std::string_view stem;
    std::array<std::string_view, 4> names;
};

struct StockCarRow {
    RowKind kind = RowKind::Blank;  // a row made with {} is a blank row
    std::string_view name;          // a car's base name, or a heading's German group name
    std::string_view colour;        // the German colour word; empty when the label has none
    std::string_view modelFile1;
    // Empty where it follows from model file 1: that name ends in "0", one more digit and
    // ".4ds", and model file 2 has "1" in place of the "0".
    std::string_view modelFile2;
    std::string_view damageModel;
    EngineSounds engineSounds;
    std::string_view hornSound;
};

// Row i belongs to stock car index i.
const std::array<StockCarRow, kRowCount>& stockCarRows();

}  // namespace stockcars
