#pragma once
// Readable car list rows in the messages of failed checks.
#include "cardata/car_list_file.h"

#include <ostream>

namespace carlist {

inline void PrintTo(const CarListRow& row, std::ostream* out)
{
    *out << "{\"" << row.caption << "\"";
    for (const std::string& subItem : row.subItems)
        *out << ", \"" << subItem << "\"";
    *out << ", image " << row.imageIndex;
    if (row.further.count > 0)
        *out << ", " << row.further.count << " further sub-items";
    *out << "}";
}

}  // namespace carlist
