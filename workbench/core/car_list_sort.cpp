/*
 * Compares car list texts after converting them from UTF-8 to Windows-1252, and sorts the car list
 * by one column. compareCarListTexts and sortCarList share compareCp1252, so a single comparison
 * and a whole sort order texts alike. sortCarList converts each cell once, stably sorts a vector
 * of row indexes, moves the rows into that order and returns the indexes so the caller can map old
 * positions to new ones.
 */
#include "workbench/core/car_list_sort.h"

#include "platform/codepage.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace workbench {
namespace {

unsigned char sortCode(char c)
{
    // Only ASCII a-z are folded: "_x" sorts after "ax", because '_' (0x5F) is above 'A' (0x41),
    // which 'a' becomes.
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : static_cast<unsigned char>(c);
}

int compareCp1252(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = sortCode(a[i]);
        const unsigned char y = sortCode(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Length decides only when every shared character matches: "Car" against "Car2" gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The row's text in the column: the caption, then the sub-items; a row without that sub-item
// shows an empty cell.
const std::string& cellText(const carlist::CarListRow& row, int column)
{
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    if (column == 0)
        return row.caption;
    // Column 1 reads subItems[0], column 2 reads subItems[1].
    const std::size_t subItem = static_cast<std::size_t>(column - 1);
    return subItem < row.subItems.size() ? row.subItems[subItem] : empty;
}

}  // namespace

int compareCarListTexts(const std::string& a, const std::string& b)
{
    return compareCp1252(platform::utf8ToCp1252(a), platform::utf8ToCp1252(b));
}

std::vector<std::size_t> sortCarList(carlist::CarList& rows, int column, bool descending)
{
    // Each text is converted once, not once per comparison.
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const carlist::CarListRow& row : rows)
        keys.push_back(platform::utf8ToCp1252(cellText(row, column)));

    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Descending tests comparison > 0 instead of reversing the result, so equal keys keep their
    // original order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t first, std::size_t second) {
        const int comparison = compareCp1252(keys[first], keys[second]);
        return descending ? comparison > 0 : comparison < 0;
    });

    carlist::CarList sorted;
    sorted.reserve(rows.size());
    // Each row is moved out, so rows holds moved-from entries until it is replaced on the next
    // line.
    for (std::size_t from : order)
        sorted.push_back(std::move(rows[from]));
    rows = std::move(sorted);
    // Keys "b", "a", "c" sorted ascending give {1, 0, 2}: new position 0 holds the row that was at
    // position 1.
    return order;
}

}  // namespace workbench
