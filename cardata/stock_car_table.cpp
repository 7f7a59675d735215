/*
 * Holds a constexpr table of 208 rows, where a row's position is its stock car index. Each row is
 * a heading that names a group, a blank separator, or a car with its base name, German colour
 * word, model files, damage model, engine sounds and horn. The helpers heading, car and
 * carWithModelFile2 build the rows at compile time, and stem and sounds choose one of the two
 * forms an engine-sound set can take. Two static_asserts fix the row count and require the
 * model-file shape the catalogue needs to derive a missing model file 2. stockCarRows hands the
 * table to the catalogue, which makes file names from it, and to the lists, which make labels from
 * it.
 */
#include "cardata/stock_car_table.h"

#include <algorithm>

namespace stockcars {
namespace {

// A car with this colour gets no parenthesised colour in any list. carText then skips the colour
// lookup, so it cannot throw for this row. For example, index 85 reads just "Brubaker 4WD".
constexpr std::string_view kNoColour;
// The catalogue copies this as is, so the entry's horn field is empty. lookupStockCar then writes
// that empty name over the caller's horn field.
constexpr std::string_view kNoHorn;
// Both the stem and the four names are empty. The catalogue falls through to the names, so all
// four engine sounds of the entry are empty, as for most prototypes from index 189 on.
constexpr EngineSounds kNoEngineSounds;

// Gives the form in which all four names come from one prefix plus the fixed suffixes. For
// example, stem("jet") at index 194 yields "jet_on.wav", "jet_off.wav", "jet_0.wav" and
// "jet_1.wav". The names array stays empty and is ignored.
constexpr EngineSounds stem(std::string_view name)
{
    return {.stem = name, .names = {}};
}

// Gives the form with four explicit names in the order start, stop, base tone, acceleration. The
// stem must stay empty here, because the catalogue uses the names only when the stem is empty.
constexpr EngineSounds sounds(std::string_view start, std::string_view stop, std::string_view baseTone,
                              std::string_view acceleration)
{
    return {.stem = {}, .names = {start, stop, baseTone, acceleration}};
}

// Engine sounds that follow no single stem.
constexpr EngineSounds kMillerSounds = sounds("bug_on.wav", "bug_off.wav", "miller_0.wav", "miller_1.wav");
// This set shares its start, stop and base tone names with the next set and differs only in the
// acceleration file, whose prefix is shorter.
constexpr EngineSounds kAlfaRacingSounds = sounds("alfa8C_on.wav", "alfa8C_of.wav", "alfa8C_0.wav", "alfa_1.wav");
// The stop name ends in "_of.wav", not "_off.wav", so no stem could produce it.
constexpr EngineSounds kAlfaMostroSounds = sounds("alfa8C_on.wav", "alfa8C_of.wav", "alfa8C_0.wav", "alfa8C_1.wav");
// The acceleration name ends in "_2.wav", while a stem always yields "_1.wav". The start and stop
// names are shared with the sets at indexes 85 and 163.
constexpr EngineSounds kBugattiSounds = sounds("bug_on.wav", "bug_off.wav", "bug_0.wav", "bug_2.wav");
// Three names share one prefix, but the acceleration file carries a different one, so the set must
// be spelled out in full.
constexpr EngineSounds kHudsonSounds = sounds("hudson_on.wav", "hudson_off.wav", "hudson_0.wav", "pontiac_1.wav");
// All four names share a prefix, but the stop name ends "_of.wav" instead of the stem's
// "_off.wav".
constexpr EngineSounds kCheveSounds = sounds("cheve_on.wav", "cheve_of.wav", "cheve_0.wav", "cheve_1.wav");
// Only the acceleration name departs from the stem pattern. The cabriolets at indexes 158 and 159
// use the plain stem of the same prefix instead, so their acceleration file differs from the one
// used by indexes 154 to 157.
constexpr EngineSounds kCord810Sounds = sounds("cord_on.wav", "cord_off.wav", "cord_0.wav", "cord10_1.wav");
// The start and stop names are taken from another set's prefix, while the base tone and
// acceleration names use their own.
constexpr EngineSounds kDuesenbergRacerSounds = sounds("bug_on.wav", "bug_off.wav", "deu_0.wav", "deu_1.wav");
// The stop name ends "_of.wav", which the stem suffix "_off.wav" would not give.
constexpr EngineSounds kAirflowSounds = sounds("airflow_on.wav", "airflow_of.wav", "airflow_0.wav", "airflow_1.wav");
// This set is shared by the firetruck and the three trucks at indexes 182 and 184 to 186. Its stop
// name also ends "_of.wav".
constexpr EngineSounds kTruckSounds = sounds("truck_on.wav", "truck_of.wav", "truck_0.wav", "truck_1.wav");
// The base tone and acceleration names have no underscore before the digit, unlike the stem
// suffixes "_0.wav" and "_1.wav".
constexpr EngineSounds kEleSounds = sounds("ele_on.wav", "ele_off.wav", "ele0.wav", "ele1.wav");

// This row sits directly before every heading except the first. In the lists it gives an empty
// label, and in the catalogue an all-empty entry.
constexpr StockCarRow kBlankRow{};

// The group name is German. The lists translate only "andere Autos" and "Prototypen" and show
// every other heading unchanged in all four languages. All other fields keep the values
// StockCarRow{} gives them.
constexpr StockCarRow heading(std::string_view groupName)
{
    StockCarRow row{};
    row.kind = RowKind::Heading;
    row.name = groupName;
    return row;
}

// The colour is a German key into the lists' colour words, or kNoColour. Model file 2 is left
// empty so the catalogue derives it, which requires model file 1 to end in '0', a digit and
// ".4ds".
constexpr StockCarRow car(std::string_view baseName, std::string_view colour, std::string_view modelFile1,
                          std::string_view damageModel, EngineSounds engineSounds, std::string_view hornSound)
{
    return {.kind = RowKind::Car,
            .name = baseName,
            .colour = colour,
            .modelFile1 = modelFile1,
            .modelFile2 = {},
            .damageModel = damageModel,
            .engineSounds = engineSounds,
            .hornSound = hornSound};
}

// The few cars whose model file 2 does not follow from model file 1.
constexpr StockCarRow carWithModelFile2(std::string_view baseName, std::string_view colour, std::string_view modelFile1,
                                        std::string_view modelFile2, std::string_view damageModel,
                                        EngineSounds engineSounds, std::string_view hornSound)
{
    // This is used where the derived name would be wrong. Example: at index 33, "ForAca00.4ds"
    // would derive "ForAca10.4ds", but the row needs "ForAca11.4ds". At index 36, "ForAca03.4ds"
    // pairs with "ForAca10.4ds". Indexes 145 to 147 repeat model file 1 as model file 2.
    StockCarRow row = car(baseName, colour, modelFile1, damageModel, engineSounds, hornSound);
    // A non-empty model file 2 is copied into the entry as is, and the static_assert below does
    // not check the shape of model file 1 for this row.
    row.modelFile2 = modelFile2;
    return row;
}

// The position of a row is its stock car index, and the index comments only help the reader.
// Inserting or removing a row shifts every later index, including the fixed indexes in the lists
// (the exception rows and the label with the trailing blank at 142). std::to_array takes its size
// from the initializer, so the count is checked below.
constexpr auto kRows = std::to_array<StockCarRow>({
    /*   0 */ heading("Bolt Ace"),
    /*   1 */ car("Bolt Ace Coupe", "blau", "fordtco00.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*   2 */ car("Bolt Ace Coupe", "dunkelblau", "fordtco01.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*   3 */ car("Bolt Ace Coupe", "braun", "fordtco02.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*   4 */ car("Bolt Ace Coupe", "grün", "fordtco03.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*   5 */ car("Bolt Ace Coupe", "rot", "fordtco04.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*   6 */ car("Bolt Ace Forder", "blau", "fordtFor00.4ds", "fordor.4ds", stem("fordT"), "horn11.wav"),
    /*   7 */ car("Bolt Ace Forder", "dunkelblau", "fordtFor01.4ds", "fordor.4ds", stem("fordT"), "horn11.wav"),
    /*   8 */ car("Bolt Ace Forder", "braun", "fordtFor02.4ds", "fordor.4ds", stem("fordT"), "horn11.wav"),
    /*   9 */ car("Bolt Ace Forder", "grün", "fordtFor03.4ds", "fordor.4ds", stem("fordT"), "horn11.wav"),
    /*  10 */ car("Bolt Ace Forder", "rot", "fordtFor04.4ds", "fordor.4ds", stem("fordT"), "horn11.wav"),
    /*  11 */ car("Bolt Ace Pickup", "blau", "fordtpi00.4ds", "pickup.4ds", stem("fordT"), "horn11.wav"),
    /*  12 */ car("Bolt Ace Pickup", "dunkelblau", "fordtpi01.4ds", "pickup.4ds", stem("fordT"), "horn11.wav"),
    /*  13 */ car("Bolt Ace Pickup", "braun", "fordtpi02.4ds", "pickup.4ds", stem("fordT"), "horn11.wav"),
    /*  14 */ car("Bolt Ace Pickup", "grün", "fordtpi03.4ds", "pickup.4ds", stem("fordT"), "horn11.wav"),
    /*  15 */ car("Bolt Ace Pickup", "rot", "fordtpi04.4ds", "pickup.4ds", stem("fordT"), "horn11.wav"),
    /*  16 */ car("Bolt Ace Runabout", "blau", "fordtru00.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  17 */ car("Bolt Ace Runabout", "dunkelblau", "fordtru01.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  18 */ car("Bolt Ace Runabout", "braun", "fordtru02.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  19 */ car("Bolt Ace Runabout", "grün", "fordtru03.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  20 */ car("Bolt Ace Runabout", "rot", "fordtru04.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  21 */ car("Bolt Ace Touring", "blau", "fordtto00.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  22 */ car("Bolt Ace Touring", "dunkelblau", "fordtto01.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  23 */ car("Bolt Ace Touring", "braun", "fordtto02.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  24 */ car("Bolt Ace Touring", "grün", "fordtto03.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  25 */ car("Bolt Ace Touring", "rot", "fordtto04.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  26 */ car("Bolt Ace Tudor", "blau", "fordtTud00.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  27 */ car("Bolt Ace Tudor", "dunkelblau", "fordtTud01.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  28 */ car("Bolt Ace Tudor", "braun", "fordtTud02.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  29 */ car("Bolt Ace Tudor", "grün", "fordtTud03.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  30 */ car("Bolt Ace Tudor", "rot", "fordtTud04.4ds", "fordTrun.4ds", stem("fordT"), "horn11.wav"),
    /*  31 */ kBlankRow,
    /*  32 */ heading("Bolt Model B"),
    /*  33 */
    carWithModelFile2("Bolt Model B Cabriolet", "braun", "ForAca00.4ds", "ForAca11.4ds", "coupe.4ds", stem("fordA"),
                      "horn1.wav"),
    /*  34 */
    carWithModelFile2("Bolt Model B Cabriolet", "rot", "ForAca01.4ds", "ForAca12.4ds", "coupe.4ds", stem("fordA"),
                      "horn1.wav"),
    /*  35 */
    carWithModelFile2("Bolt Model B Cabriolet", "grün", "ForAca02.4ds", "ForAca13.4ds", "coupe.4ds", stem("fordA"),
                      "horn1.wav"),
    /*  36 */
    carWithModelFile2("Bolt Model B Cabriolet", "dunkelblau", "ForAca03.4ds", "ForAca10.4ds", "coupe.4ds",
                      stem("fordA"), "horn1.wav"),
    /*  37 */ car("Bolt Model B Coupe", "braun", "ForAcou00.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  38 */ car("Bolt Model B Coupe", "rot", "ForAcou01.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  39 */ car("Bolt Model B Coupe", "grün", "ForAcou02.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  40 */ car("Bolt Model B Coupe", "dunkelblau", "ForAcou03.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  41 */ car("Bolt Model B Delivery", "braun", "ForAde00.4ds", "delivery.4ds", stem("fordA"), "horn1.wav"),
    /*  42 */ car("Bolt Model B Delivery", "rot", "ForAde01.4ds", "delivery.4ds", stem("fordA"), "horn1.wav"),
    /*  43 */ car("Bolt Model B Delivery", "grün", "ForAde02.4ds", "delivery.4ds", stem("fordA"), "horn1.wav"),
    /*  44 */ car("Bolt Model B Delivery", "dunkelblau", "ForAde03.4ds", "delivery.4ds", stem("fordA"), "horn1.wav"),
    /*  45 */ car("Bolt Model B Forder", "braun", "ForAfo00.4ds", "fordor.4ds", stem("fordA"), "horn1.wav"),
    /*  46 */ car("Bolt Model B Forder", "rot", "ForAfo01.4ds", "fordor.4ds", stem("fordA"), "horn1.wav"),
    /*  47 */ car("Bolt Model B Forder", "grün", "ForAfo02.4ds", "fordor.4ds", stem("fordA"), "horn1.wav"),
    /*  48 */ car("Bolt Model B Forder", "dunkelblau", "ForAfo03.4ds", "fordor.4ds", stem("fordA"), "horn1.wav"),
    /*  49 */ car("Bolt Model B Pickup", "braun", "ForApic00.4ds", "fordApickD.4ds", stem("fordA"), "horn1.wav"),
    /*  50 */ car("Bolt Model B Pickup", "rot", "ForApic01.4ds", "fordApickD.4ds", stem("fordA"), "horn1.wav"),
    /*  51 */ car("Bolt Model B Pickup", "grün", "ForApic02.4ds", "fordApickD.4ds", stem("fordA"), "horn1.wav"),
    /*  52 */ car("Bolt Model B Pickup", "dunkelblau", "ForApic03.4ds", "fordApickD.4ds", stem("fordA"), "horn1.wav"),
    /*  53 */ car("Bolt Model B Roadster", "braun", "ForAro00.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  54 */ car("Bolt Model B Roadster", "rot", "ForAro01.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  55 */ car("Bolt Model B Roadster", "grün", "ForAro02.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  56 */ car("Bolt Model B Roadster", "dunkelblau", "ForAro03.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  57 */ car("Bolt Model B Tudor", "braun", "ForAtu00.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  58 */ car("Bolt Model B Tudor", "rot", "ForAtu01.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  59 */ car("Bolt Model B Tudor", "grün", "ForAtu02.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  60 */ car("Bolt Model B Tudor", "dunkelblau", "ForAtu03.4ds", "fordAtud.4ds", stem("fordA"), "horn1.wav"),
    /*  61 */ kBlankRow,
    /*  62 */ heading("Bolt V8"),
    /*  63 */ car("Bolt V8 Coupe", "grün", "forVco00.4ds", "coupe.4ds", stem("fordV8"), "horn5.wav"),
    /*  64 */ car("Bolt V8 Coupe", "rot", "forVco01.4ds", "coupe.4ds", stem("fordV8"), "horn5.wav"),
    /*  65 */ car("Bolt V8 Coupe", "blau", "forVco02.4ds", "coupe.4ds", stem("fordV8"), "horn5.wav"),
    /*  66 */ car("Bolt V8 Coupe", "grau", "forVco03.4ds", "coupe.4ds", stem("fordV8"), "horn5.wav"),
    /*  67 */ car("Bolt V8 Forder", "grün", "forVfor00.4ds", "fordor.4ds", stem("fordV8"), "horn5.wav"),
    /*  68 */ car("Bolt V8 Forder", "rot", "forVfor01.4ds", "fordor.4ds", stem("fordV8"), "horn5.wav"),
    /*  69 */ car("Bolt V8 Forder", "blau", "forVfor02.4ds", "fordor.4ds", stem("fordV8"), "horn5.wav"),
    /*  70 */ car("Bolt V8 Forder", "grau", "forVfor03.4ds", "fordor.4ds", stem("fordV8"), "horn5.wav"),
    /*  71 */ car("Bolt V8 Roadster", "grün", "forVRo00.4ds", "fordV8road.4ds", stem("fordV8"), "horn5.wav"),
    /*  72 */ car("Bolt V8 Roadster", "rot", "forVRo01.4ds", "fordV8road.4ds", stem("fordV8"), "horn5.wav"),
    /*  73 */ car("Bolt V8 Roadster", "blau", "forVRo02.4ds", "fordV8road.4ds", stem("fordV8"), "horn5.wav"),
    /*  74 */ car("Bolt V8 Roadster", "grau", "forVRo03.4ds", "fordV8road.4ds", stem("fordV8"), "horn5.wav"),
    /*  75 */ car("Bolt V8 Touring", "grün", "forVto00.4ds", "phaeton.4ds", stem("fordV8"), "horn5.wav"),
    /*  76 */ car("Bolt V8 Touring", "rot", "forVto01.4ds", "phaeton.4ds", stem("fordV8"), "horn5.wav"),
    /*  77 */ car("Bolt V8 Touring", "blau", "forVto02.4ds", "phaeton.4ds", stem("fordV8"), "horn5.wav"),
    /*  78 */ car("Bolt V8 Touring", "grau", "forVto03.4ds", "phaeton.4ds", stem("fordV8"), "horn5.wav"),
    /*  79 */ car("Bolt V8 Tudor", "grün", "forVtud00.4ds", "fordV8tud.4ds", stem("fordV8"), "horn5.wav"),
    /*  80 */ car("Bolt V8 Tudor", "rot", "forVtud01.4ds", "fordV8tud.4ds", stem("fordV8"), "horn5.wav"),
    /*  81 */ car("Bolt V8 Tudor", "blau", "forVtud02.4ds", "fordV8tud.4ds", stem("fordV8"), "horn5.wav"),
    /*  82 */ car("Bolt V8 Tudor", "grau", "forVtud03.4ds", "fordV8tud.4ds", stem("fordV8"), "horn5.wav"),
    /*  83 */ kBlankRow,
    /*  84 */ heading("Brubaker"),
    /*  85 */ car("Brubaker 4WD", kNoColour, "miller00.4ds", "millerRacing.4ds", kMillerSounds, kNoHorn),
    /*  86 */ kBlankRow,
    /*  87 */ heading("Velmo Speedster"),
    /*  88 */ car("Velmo Speedster", "silber", "speedster00.4ds", "speedster.4ds", stem("aubur"), "horn9.wav"),
    /*  89 */ car("Velmo Speedster", "rot", "speedster01.4ds", "speedster.4ds", stem("aubur"), "horn9.wav"),
    /*  90 */ car("Velmo Speedster", "grün", "speedster02.4ds", "speedster.4ds", stem("aubur"), "horn9.wav"),
    /*  91 */ kBlankRow,
    /*  92 */ heading("Caesar"),
    /*  93 */ car("Caesar 8C 2300 Racing", kNoColour, "alfa00.4ds", "alfaMonza.4ds", kAlfaRacingSounds, kNoHorn),
    /*  94 */ car("Caesar 8C Mostro", "rot", "alfa8C00.4ds", "alfaRacing.4ds", kAlfaMostroSounds, "horn13.wav"),
    /*  95 */ car("Caesar 8C Mostro", "schwarz", "alfa8C01.4ds", "alfaRacing.4ds", kAlfaMostroSounds, "horn13.wav"),
    /*  96 */ kBlankRow,
    /*  97 */ heading("Celeste"),
    /*  98 */ car("Celeste Marquee", "weiß", "merced500K00.4ds", "MERCEDES.4ds", stem("merc"), "horn13.wav"),
    /*  99 */ car("Celeste Marquee", "braun", "merced500K01.4ds", "MERCEDES.4ds", stem("merc"), "horn13.wav"),
    /* 100 */ kBlankRow,
    /* 101 */ heading("Corrozella"),
    /* 102 */ car("Corrozella C Otto", "blau", "bugatti00.4ds", "bugattiRacing.4ds", kBugattiSounds, kNoHorn),
    /* 103 */ car("Corrozella C Otto", "grün", "bugatti01.4ds", "bugattiRacing.4ds", kBugattiSounds, kNoHorn),
    /* 104 */ kBlankRow,
    /* 105 */ heading("Crusader"),
    /* 106 */ car("Crusader Chromium Forder", "blau", "pontFor00.4ds", "pont_ford.4ds", stem("pontiac"), "horn3.wav"),
    /* 107 */ car("Crusader Chromium Forder", "pink", "pontFor01.4ds", "pont_ford.4ds", stem("pontiac"), "horn3.wav"),
    /* 108 */ car("Crusader Chromium Tudor", "grün", "pontTud00.4ds", "pont_ford.4ds", stem("pontiac"), "horn3.wav"),
    /* 109 */
    car("Crusader Chromium Tudor", "dunkelblau", "pontTud01.4ds", "pont_ford.4ds", stem("pontiac"), "horn3.wav"),
    /* 110 */ kBlankRow,
    /* 111 */ heading("Falconer"),
    /* 112 */ car("Falconer", "blau", "blackha00.4ds", "fordor.4ds", stem("black"), "horn5.wav"),
    /* 113 */ car("Falconer", "pink", "blackha01.4ds", "fordor.4ds", stem("black"), "horn5.wav"),
    /* 114 */ car("Falconer Gangster", kNoColour, "black00.4ds", "fordor.4ds", stem("black"), "horn5.wav"),
    /* 115 */ car("Falconer Yellowcar", kNoColour, "taxi00.4ds", "fordor.4ds", stem("black"), "horn5.wav"),
    /* 116 */ kBlankRow,
    /* 117 */ heading("Guardian"),
    /* 118 */ car("Guardian Terraplane Coupe", "pink", "hudcou00.4ds", "pont_coup.4ds", kHudsonSounds, "horn7.wav"),
    /* 119 */ car("Guardian Terraplane Coupe", "beige", "hudcou01.4ds", "pont_coup.4ds", kHudsonSounds, "horn7.wav"),
    /* 120 */ car("Guardian Terraplane Coupe", "schwarz", "hudcou02.4ds", "pont_coup.4ds", kHudsonSounds, "horn7.wav"),
    /* 121 */ car("Guardian Terraplane Fordor", "pink", "hudfor00.4ds", "pont_ford.4ds", kHudsonSounds, "horn7.wav"),
    /* 122 */ car("Guardian Terraplane Fordor", "beige", "hudfor01.4ds", "pont_ford.4ds", kHudsonSounds, "horn7.wav"),
    /* 123 */ car("Guardian Terraplane Fordor", "schwarz", "hudfor02.4ds", "pont_ford.4ds", kHudsonSounds, "horn7.wav"),
    /* 124 */ car("Guardian Terraplane Tudor", "pink", "hudtu00.4ds", "pont_ford.4ds", kHudsonSounds, "horn7.wav"),
    /* 125 */ car("Guardian Terraplane Tudor", "beige", "hudtu01.4ds", "pont_ford.4ds", kHudsonSounds, "horn7.wav"),
    /* 126 */ car("Guardian Terraplane Tudor", "schwarz", "hudtu02.4ds", "pont_ford.4ds", kHudsonSounds, "horn7.wav"),
    /* 127 */ kBlankRow,
    /* 128 */ heading("Lassiter"),
    /* 129 */ car("Lassiter V16 Appolyon", kNoColour, "hartmann00.4ds", "hartmann.4ds", stem("cad"), "horn13.wav"),
    /* 130 */ car("Lassiter V16 Charron", kNoColour, "hearseCa00.4ds", "hearse_Ca.4ds", stem("cad"), "horn12.wav"),
    /* 131 */ car("Lassiter V16 Fordor", kNoColour, "cad_ford00.4ds", "cad4.4ds", stem("cad"), "horn12.wav"),
    /* 132 */ car("Lassiter V16 Phaeton", kNoColour, "cad_phaeton00.4ds", "cadPh.4ds", stem("cad"), "horn12.wav"),
    /* 133 */ car("Lassiter V16 Police", kNoColour, "polCad00.4ds", "cad4.4ds", stem("cad"), "horn12.wav"),
    /* 134 */ car("Lassiter V16 Roadster", kNoColour, "cad_road00.4ds", "cadR.4ds", stem("cad"), "horn12.wav"),
    /* 135 */ kBlankRow,
    /* 136 */ heading("Schubert"),
    /* 137 */ car("Schubert Extra Six Fordor", "grün", "chemaFor00.4ds", "chema6for.4ds", kCheveSounds, "horn3.wav"),
    /* 138 */ car("Schubert Extra Six Fordor", "weiß", "chemaFor01.4ds", "chema6for.4ds", kCheveSounds, "horn3.wav"),
    /* 139 */ car("Schubert Extra Six Fordor", "blau", "chemaFor02.4ds", "chema6for.4ds", kCheveSounds, "horn3.wav"),
    /* 140 */
    car("Schubert Extra Six Fordor Police", kNoColour, "polimFor00.4ds", "chema6for.4ds", kCheveSounds, "horn3.wav"),
    /* 141 */ car("Schubert Extra Six Tudor", "grün", "chematud00.4ds", "chema6tud.4ds", kCheveSounds, "horn3.wav"),
    /* 142 */ car("Schubert Extra Six Tudor", "weiß", "chematud01.4ds", "chema6tud.4ds", kCheveSounds, "horn3.wav"),
    /* 143 */ car("Schubert Extra Six Tudor", "blau", "chematud02.4ds", "chema6tud.4ds", kCheveSounds, "horn3.wav"),
    /* 144 */
    car("Schubert Extra Six Tudor Police", kNoColour, "polimTud00.4ds", "chema6tud.4ds", kCheveSounds, "horn3.wav"),
    /* 145 */
    carWithModelFile2("Schubert Six", "rot", "chev00.4ds", "chev00.4ds", "fordor.4ds", stem("chev6"), "horn10.wav"),
    /* 146 */
    carWithModelFile2("Schubert Six", "weiß", "chev01.4ds", "chev01.4ds", "fordor.4ds", stem("chev6"), "horn10.wav"),
    /* 147 */
    carWithModelFile2("Schubert Six", "schwarz", "chev02.4ds", "chev02.4ds", "fordor.4ds", stem("chev6"), "horn10.wav"),
    /* 148 */ car("Schubert Six Police", kNoColour, "poli00.4ds", "fordor.4ds", stem("chev6"), "horn10.wav"),
    /* 149 */ kBlankRow,
    /* 150 */ heading("Silver Fletcher"),
    /* 151 */ car("Silver Fletcher", kNoColour, "arrow00.4ds", "pierce.4ds", stem("arrow"), "horn14.wav"),
    /* 152 */ kBlankRow,
    /* 153 */ heading("Thor"),
    /* 154 */ car("Thor 810 Phaeton", "orange", "cordPh00.4ds", "cord_ph.4ds", kCord810Sounds, "horn9.wav"),
    /* 155 */ car("Thor 810 Phaeton", "schwarz", "cordPh01.4ds", "cord_ph.4ds", kCord810Sounds, "horn9.wav"),
    /* 156 */ car("Thor 810 Sedan", "orange", "cordSe00.4ds", "cord_se.4ds", kCord810Sounds, "horn9.wav"),
    /* 157 */ car("Thor 810 Sedan", "schwarz", "cordSe01.4ds", "cord_se.4ds", kCord810Sounds, "horn9.wav"),
    /* 158 */ car("Thor 812 Cabriolet", "orange", "cordCa00.4ds", "cord_cab.4ds", stem("cord"), "horn9.wav"),
    /* 159 */ car("Thor 812 Cabriolet", "schwarz", "cordCa01.4ds", "cord_cab.4ds", stem("cord"), "horn9.wav"),
    /* 160 */ kBlankRow,
    /* 161 */ heading("Trautenberg"),
    /* 162 */ car("Trautenberg Model J", kNoColour, "deuseJco00.4ds", "speedster.4ds", stem("dues"), "horn14.wav"),
    /* 163 */
    car("Trautenberg Racer", kNoColour, "duesenberg00.4ds", "dueseRacing.4ds", kDuesenbergRacerSounds, kNoHorn),
    /* 164 */ kBlankRow,
    /* 165 */ heading("Ulver"),
    /* 166 */ car("Ulver Airstream Fordor", "grün-gelb", "airflFor00.4ds", "airflow.4ds", kAirflowSounds, "horn4.wav"),
    /* 167 */ car("Ulver Airstream Fordor", "dunkelgrün", "airflFor01.4ds", "airflow.4ds", kAirflowSounds, "horn4.wav"),
    /* 168 */ car("Ulver Airstream Tudor", "grün-gelb", "airflTud00.4ds", "airflow.4ds", kAirflowSounds, "horn4.wav"),
    /* 169 */ car("Ulver Airstream Tudor", "dunkelgrün", "airflTud01.4ds", "airflow.4ds", kAirflowSounds, "horn4.wav"),
    /* 170 */ kBlankRow,
    /* 171 */ heading("Wright"),
    /* 172 */ car("Wright Coupe", "blau", "buiCou00.4ds", "pont_coup.4ds", stem("buick"), "horn6.wav"),
    /* 173 */ car("Wright Coupe", "rot", "buiCou01.4ds", "pont_coup.4ds", stem("buick"), "horn6.wav"),
    /* 174 */ car("Wright Coupe", "grün", "buiCou02.4ds", "pont_coup.4ds", stem("buick"), "horn6.wav"),
    /* 175 */ car("Wright Coupe Gangster", kNoColour, "buigang00.4ds", "pont_coup.4ds", stem("buick"), "horn6.wav"),
    /* 176 */ car("Wright Fordor", "blau", "buikFor00.4ds", "pont_ford.4ds", stem("buick"), "horn6.wav"),
    /* 177 */ car("Wright Fordor", "rot", "buikFor01.4ds", "pont_ford.4ds", stem("buick"), "horn6.wav"),
    /* 178 */ car("Wright Fordor", "grün", "buikFor02.4ds", "pont_ford.4ds", stem("buick"), "horn6.wav"),
    /* 179 */ kBlankRow,
    /* 180 */ heading("andere Autos"),
    /* 181 */ car("Bolt Ambulance", kNoColour, "Ambulance00.4ds", "delivery.4ds", stem("fordA"), "horn1.wav"),
    /* 182 */ car("Bolt Firetruck", kNoColour, "fire00.4ds", "fire.4ds", kTruckSounds, "horn8.wav"),
    /* 183 */ car("Bolt Hearse", kNoColour, "hearseA00.4ds", "hearse_A.4ds", stem("fordA"), "horn1.wav"),
    /* 184 */ car("Bolt Truck", kNoColour, "truckBx00.4ds", "truck.4ds", kTruckSounds, "horn8.wav"),
    /* 185 */ car("Bolt Truck covered", kNoColour, "truckB00.4ds", "truck.4ds", kTruckSounds, "horn8.wav"),
    /* 186 */ car("Bolt Truck Flatbed", kNoColour, "truckA00.4ds", "truck.4ds", kTruckSounds, "horn8.wav"),
    /* 187 */ kBlankRow,
    /* 188 */ heading("Prototypen"),
    /* 189 */ car("Flamer", kNoColour, "Flamer00.4ds", "FlamerCRASH.4ds", kNoEngineSounds, "horn13.wav"),
    /* 190 */ car("Bob Mylan", kNoColour, "hotrodp200.4ds", "hotrodp2CRASH.4ds", kNoEngineSounds, "horn5.wav"),
    /* 191 */ car("Disorder", kNoColour, "hotrodp300.4ds", "hotrodp3CRASH.4ds", kNoEngineSounds, "horn13.wav"),
    /* 192 */ car("Speedee", kNoColour, "hotrodp400.4ds", "hotrodp4CRASH.4ds", kNoEngineSounds, "horn13.wav"),
    /* 193 */ car("Luciferion", kNoColour, "hotrodp500.4ds", "hotrodp5CRASH.4ds", kNoEngineSounds, "horn5.wav"),
    /* 194 */ car("Flame Spear", kNoColour, "hotrodp600.4ds", "hotrodp6CRASH.4ds", stem("jet"), kNoHorn),
    /* 195 */ car("Demoniac", kNoColour, "fordTH00.4ds", "fordTHD.4ds", kNoEngineSounds, "horn2.wav"),
    /* 196 */ car("Masseur", kNoColour, "fordApick00.4ds", "fordApickD.4ds", kNoEngineSounds, "horn1.wav"),
    /* 197 */ car("Masseur Taxi", kNoColour, "fordApickTaxi00.4ds", "fordApickD.4ds", kNoEngineSounds, "horn1.wav"),
    /* 198 */ car("Crazy Horse", kNoColour, "FThot00.4ds", "fordTrun.4ds", kNoEngineSounds, "horn2.wav"),
    /* 199 */ car("HotRod", kNoColour, "FordHOT00.4ds", "fv8crash.4ds", kNoEngineSounds, "horn5.wav"),
    /* 200 */ car("BlackDragon", kNoColour, "blackdragon00.4ds", "fordV8road.4ds", kNoEngineSounds, "horn13.wav"),
    /* 201 */ car("Mutagen", kNoColour, "cord_sedanH00.4ds", "cord_sedanHD.4ds", kEleSounds, "horn9.wav"),
    /* 202 */ car("BlackMetal", kNoColour, "chevroletm6H00.4ds", "chevroletm6HD.4ds", stem("m6H"), kNoHorn),
    /* 203 */ car("Bolt Thrower", kNoColour, "Thunderbird00.4ds", "thunderD.4ds", kNoEngineSounds, "horn12.wav"),
    /* 204 */ car("Hill Billy", kNoColour, "Tbirdold00.4ds", "thunderD.4ds", kNoEngineSounds, "horn12.wav"),
    /* 205 */ car("Flower Power", kNoColour, "fordAdelH00.4ds", "delivery.4ds", kNoEngineSounds, "horn1.wav"),
    /* 206 */ car("Manta Prototype", kNoColour, "phantom00.4ds", "phantom.4ds", stem("phant"), "horn14.wav"),
    /* 207 */ car("Manta Taxi", kNoColour, "phantomtaxi00.4ds", "phantom.4ds", stem("phant"), "horn14.wav"),
});
// Adding or dropping a row stops the build here, before stockCarRows would have to bind to an
// array of a different size.
static_assert(kRows.size() == kRowCount);

// This is a local digit test, because std::isdigit is not constexpr and depends on the C locale,
// so it cannot serve the compile-time check below.
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The catalogue derives a missing model file 2 from model file 1, which needs this shape.
constexpr bool endsInZeroDigit4ds(std::string_view name)
{
    // The size check comes before the indexing, because ".4ds" alone needs only four characters.
    // Example: "speedster00.4ds" has '0' sixth from the end and '0' fifth from the end, so it
    // passes, while "x1.4ds" fails.
    return name.ends_with(".4ds") && name.size() >= 6 && name[name.size() - 6] == '0' && isDigit(name[name.size() - 5]);
}
// A car row that leaves model file 2 empty must have a model file 1 whose sixth character from the
// end is '0', so derivedModelFile2 overwrites that '0' and not some other character. Heading and
// blank rows, and rows built with carWithModelFile2, are skipped. derivedModelFile2 checks nothing
// itself, so a car added with car() and a differently shaped name stops the build here instead.
static_assert(std::ranges::all_of(kRows, [](const StockCarRow& row) {
    return row.kind != RowKind::Car || !row.modelFile2.empty() || endsInZeroDigit4ds(row.modelFile1);
}));

}  // namespace

// kRows is a constant-initialized namespace-scope object, so the reference stays valid for the
// whole program. The function-local statics in the catalogue and the lists can read it during
// their first-use initialization without any order-of-initialization concern.
const std::array<StockCarRow, kRowCount>& stockCarRows()
{
    return kRows;
}

}  // namespace stockcars
