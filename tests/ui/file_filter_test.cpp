/*
 * Checks how a filter string made of alternating name and pattern fields split by "|" becomes Qt
 * name filters, which filter a one-based index selects, and how a selected Qt filter maps back to
 * its index.
 */
#include "ui/file_filter.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Four name and pattern pairs; the patterns of one pair are separated by ";".
const QString mapsFilter = QStringLiteral(
    "maps-files (*.bmp, *.tga)|*.bmp;*.tga|tables-file (*.bin)|*.bin|sound-files (*.wav)|*.wav|"
    "Setup-Picture (*.bmp)|*.bmp");

TEST(FileFilter, EveryNameAndPatternPairBecomesOneQtNameFilter)
{
    // Each name keeps its own text and is followed by its patterns in brackets, with ";" turned
    // into a space: "*.bmp;*.tga" becomes "(*.bmp *.tga)".
    EXPECT_EQ(ui::qtNameFilters(mapsFilter),
              QStringList({QStringLiteral("maps-files (*.bmp, *.tga) (*.bmp *.tga)"),
                           QStringLiteral("tables-file (*.bin) (*.bin)"),
                           QStringLiteral("sound-files (*.wav) (*.wav)"),
                           QStringLiteral("Setup-Picture (*.bmp) (*.bmp)")}));
    EXPECT_EQ(ui::qtNameFilters(QStringLiteral("Mafia-Car-Mod (*.4ds-file)|*.4ds")),
              QStringList({QStringLiteral("Mafia-Car-Mod (*.4ds-file) (*.4ds)")}));
}

// Indexes 1 to 4 pick their own filter, while 0 and 5, outside that range, fall back to the first.
TEST(FileFilter, TheOneBasedIndexPicksItsNameFilterAndAnyOtherPicksTheFirst)
{
    const QStringList nameFilters = ui::qtNameFilters(mapsFilter);
    struct Case {
        int filterIndex;
        QString picked;
    };
    const std::vector<Case> cases = {
        {1, QStringLiteral("maps-files (*.bmp, *.tga) (*.bmp *.tga)")},
        {3, QStringLiteral("sound-files (*.wav) (*.wav)")},
        {4, QStringLiteral("Setup-Picture (*.bmp) (*.bmp)")},
        {0, QStringLiteral("maps-files (*.bmp, *.tga) (*.bmp *.tga)")},
        {5, QStringLiteral("maps-files (*.bmp, *.tga) (*.bmp *.tga)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::nameFilterAt(nameFilters, c.filterIndex), c.picked) << "index " << c.filterIndex;
}

TEST(FileFilter, TheSelectedNameFilterGivesBackItsOneBasedIndex)
{
    struct Case {
        QString selected;
        int filterIndex;
    };
    // A selection matches either the full Qt filter or the bare name; "All files (*)" matches
    // neither, so its index is 0.
    const std::vector<Case> cases = {
        {QStringLiteral("tables-file (*.bin) (*.bin)"), 2},
        {QStringLiteral("tables-file (*.bin)"), 2},
        {QStringLiteral("Setup-Picture (*.bmp)"), 4},
        {QStringLiteral("maps-files (*.bmp, *.tga) (*.bmp *.tga)"), 1},
        {QStringLiteral("All files (*)"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::filterIndexOf(mapsFilter, c.selected), c.filterIndex) << c.selected.toStdString();
}

}  // namespace
