// The car list reader over any bytes: it must never crash, and a list it accepts must survive
// writing and reading again unchanged.
#include "cardata/car_list_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const carlist::LoadResult first = carlist::parseCarList(bytes, "carlist.sav");
    if (!first.rows) {
        if (first.errorMessage.empty())
            std::abort();
        return 0;
    }
    const std::string written = carlist::serializeCarList(*first.rows);
    const carlist::LoadResult second = carlist::parseCarList(written, "carlist.sav");
    if (!second.rows || *second.rows != *first.rows || carlist::serializeCarList(*second.rows) != written)
        std::abort();
    return 0;
}
