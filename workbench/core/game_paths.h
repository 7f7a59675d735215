#pragma once
// The places in the game folder that several pages of the workbench use.
#include "cardata/car_list_paths.h"

namespace workbench {

inline constexpr const char* kSettingsFile = "tolvane\\tolvane.ini";

}  // namespace workbench
