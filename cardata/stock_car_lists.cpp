/*
 * Turns the table rows into label text in four languages, with each list built once on first use.
 * Car labels are the base name followed by the colour word in parentheses. Headings are wrapped in
 * "[--" and "--]", and blank rows stay empty. The initial workbench rows give every car its
 * German, English and Czech colour words, keep headings in German, and then have seven indexes
 * overwritten with fixed text.
 */
#include "cardata/stock_car_lists.h"

#include "cardata/stock_car_table.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

namespace stockcars {
namespace {

// One word in the four languages, in the order of Language.
using Translations = std::array<std::string_view, kLanguageCount>;

// Looked up by the German word. The Czech words are written without háček and ring.
constexpr std::array<Translations, 14> kColourWords{{
    {"blau", "blue", "modré", "bleu"},
    {"dunkelblau", "darkblue", "tmavo modré", "bleu foncé"},
    {"braun", "brown", "hnedé", "brun"},
    {"grün", "green", "zelené", "vert"},
    {"rot", "red", "cervené", "rouge"},
    {"grau", "grey", "sedé", "gris"},
    {"silber", "silver", "stríbrné", "argenté"},
    {"schwarz", "black", "cerné", "noir"},
    {"weiß", "white", "bílé", "blanc"},
    {"pink", "purple", "ruzové", "rosé"},
    {"beige", "beige", "bézové", "beige"},
    {"orange", "orange", "oranzové", "orange"},
    {"grün-gelb", "green-yellow", "tmavozluté", "jaune foncé"},
    {"dunkelgrün", "darkgreen", "tmavozelené", "vert foncé"},
}};

// The group names that are translated; every other one reads the same in all four languages.
constexpr std::array<Translations, 2> kTranslatedGroupNames{{
    {"andere Autos", "other cars", "jiná auta", "autres voitures"},
    {"Prototypen", "prototypes", "prototypy", "prototypes"},
}};

// This label carries a trailing blank in every list, and in the initial rows too.
constexpr int kLabelWithTrailingBlank = 142;

// Rows of the initial list that follow no rule.
struct InitialRowException {
    // The stock car index whose built text is replaced.
    int index;
    // The replacement text, used exactly as written.
    std::string_view text;
};
// These texts are applied after all 208 rows are built, so each one fully replaces whatever the
// rules produced at its index.
constexpr std::array<InitialRowException, 7> kInitialRowExceptions{{
    {141, "Schubert Extra Six Tudor (grün, geen, zelené)"},
    {166, "Ulver Airstream Fordor (grün-gelb, yellow-green, tmavozluté)"},
    {168, "Ulver Airstream Tudor (grün-gelb, yellow-green, tmavozluté)"},
    {173, "Wrght Coupe (rot)"},
    {177, "Wright Fordor (rot)"},
    {180, "[--andere Autos----other cars----jiná auta--]"},
    {188, "[--Prototypen----prototypes----prototypy]"},
}};

std::string_view wordIn(const Translations& words, Language language)
{
    return words[static_cast<std::size_t>(language)];
}

// Matches on the German column only, so two rows sharing a German word would resolve to the first
// one.
const Translations* findTranslations(std::span<const Translations> table, std::string_view german)
{
    const auto found =
        std::ranges::find(table, german, [](const Translations& words) { return wordIn(words, Language::German); });
    return found == table.end() ? nullptr : &*found;
}

// Throws std::logic_error for a colour missing from kColourWords. That exception leaves the static
// initializer of the list being built.
const Translations& colourWords(std::string_view german)
{
    const Translations* words = findTranslations(kColourWords, german);
    if (!words)
        throw std::logic_error("stock car table names an unknown colour: " + std::string(german));
    return *words;
}

// A heading name that is not in the table is returned unchanged, so "[--Bolt Ace--]" reads the
// same in every list.
std::string_view groupName(std::string_view german, Language language)
{
    const Translations* names = findTranslations(kTranslatedGroupNames, german);
    return names ? wordIn(*names, language) : german;
}

// The base name, then the colour word in each of the languages, joined by ", " in parentheses
// (nothing for a car without a colour word).
std::string carText(int index, const StockCarRow& car, std::initializer_list<Language> colourLanguages)
{
    // Example: index 1 in English gives "Bolt Ace Coupe (blue)". With three languages it gives
    // "Bolt Ace Coupe (blau, blue, modré)".
    std::string text(car.name);
    if (!car.colour.empty()) {
        const Translations& words = colourWords(car.colour);
        // The first word opens the parenthesis and every later word is preceded by ", ".
        const char* separator = " (";
        for (const Language language : colourLanguages) {
            text.append(separator).append(wordIn(words, language));
            separator = ", ";
        }
        text += ')';
    }
    // At index 142, the German list ends with "(weiß) " including the trailing blank.
    if (index == kLabelWithTrailingBlank)
        text += ' ';
    return text;
}

std::string rowText(int index, const StockCarRow& row, Language language)
{
    switch (row.kind) {
    case RowKind::Car:
        return carText(index, row, {language});
    case RowKind::Heading:
        return "[--" + std::string(groupName(row.name, language)) + "--]";
    // Blank rows, and any RowKind value outside these cases, produce empty text.
    case RowKind::Blank:
        break;
    }
    return {};
}

// Cars get colour words in three languages, but not French. Headings and blanks take the German
// list's text.
std::string initialRowText(int index, const StockCarRow& row)
{
    return row.kind == RowKind::Car ? carText(index, row, {Language::German, Language::English, Language::Czech})
                                    : rowText(index, row, Language::German);
}

// The callback is called once per index from 0 to 207, in order, with that index's table row.
template <typename TextOfRow>
std::vector<std::string> buildRows(TextOfRow textOfRow)
{
    std::vector<std::string> rows;
    rows.reserve(kRowCount);
    for (int index = 0; index < kRowCount; ++index)
        rows.push_back(textOfRow(index, stockCarRows()[index]));
    return rows;
}

std::vector<std::string> buildList(Language language)
{
    return buildRows([language](int index, const StockCarRow& row) { return rowText(index, row, language); });
}

std::vector<std::string> buildInitialWorkbenchRows()
{
    std::vector<std::string> rows = buildRows(initialRowText);
    // The exception indexes range from 141 to 188, which keeps the unchecked operator[] inside the
    // 208 rows.
    for (const InitialRowException& exception : kInitialRowExceptions)
        rows[exception.index] = exception.text;
    return rows;
}

}  // namespace

const std::vector<std::string>& stockCarList(Language language)
{
    // The initializer order must follow Language's order, because the array is indexed by the
    // enum's value. All four lists are built on the first call, whichever language is asked for.
    static const std::array<std::vector<std::string>, kLanguageCount> lists{
        buildList(Language::German), buildList(Language::English), buildList(Language::Czech),
        buildList(Language::French)};
    // at() throws std::out_of_range for any Language value at or beyond kLanguageCount.
    return lists.at(static_cast<std::size_t>(language));
}

const std::vector<std::string>& initialWorkbenchRows()
{
    static const std::vector<std::string> rows = buildInitialWorkbenchRows();
    return rows;
}

}  // namespace stockcars
