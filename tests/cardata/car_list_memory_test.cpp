// The car list reader's memory over large files of many sub-items.
#include "cardata/car_list_file.h"

#include "tests/support/allocation_meter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::AllocationMeter;

// "LVF", the row count, then that many rows of 65535 empty sub-items each.
std::string fileOfEmptySubItems(std::size_t announcedRows, std::size_t rows)
{
    // Row count in two bytes, low byte first; every caller passes at most 65535.
    std::string file = "LVF";
    file += static_cast<char>(announcedRows & 0xFF);
    file += static_cast<char>(announcedRows >> 8);
    // The row's opening 8 bytes, then 65535 empty texts of two bytes each, about 128 KiB a row.
    const std::string row = std::string("\xFF\xFF\0\0\0\0\0\0", 8) + std::string(2 * 65535, '\0');
    for (std::size_t i = 0; i < rows; ++i)
        file += row;
    return file;
}

TEST(CarListReaderMemory, AFileThatEndsBeforeItsAnnouncedRowsAllocatesNothingForThem)
{
    // 65535 rows announced but only 128 present, so the parser must refuse the file.
    const std::string file = fileOfEmptySubItems(65535, 128);  // 16 MiB
    const AllocationMeter meter;
    EXPECT_FALSE(carlist::parseCarList(file, "carlist.sav").rows);
    // The limit is far below what one row's sub-items need, so the parser may neither reserve for
    // the announced count nor build the rows present before it knows the file is complete.
    EXPECT_LT(meter.peakBytes(), 4096u);
}

TEST(CarListReaderMemory, ACompleteFileOfManySubItemsTakesNoMoreThanTwiceItsSize)
{
    const std::string file = fileOfEmptySubItems(128, 128);
    const AllocationMeter meter;
    const carlist::LoadResult result = carlist::parseCarList(file, "carlist.sav");
    ASSERT_TRUE(result.rows);
    EXPECT_EQ(result.rows->size(), 128u);
    EXPECT_LT(meter.peakBytes(), 2 * file.size());
    EXPECT_EQ(carlist::serializeCarList(*result.rows), file);
}

}  // namespace
