#pragma once
// Whether the car list can record a car: asked by a swap or an install before it overwrites any
// game file, so that no car goes into the game that the car list could not hold.
#include <optional>
#include <string>
#include <vector>

namespace cardata {

// Makes the working folder and the car list folder where missing, then confirms that the car
// list file and the maps list file of every car row among the stock car indexes can be written
// (platform::isReplaceable). Returns the first of these files that cannot be, as shown to a
// person (the car list file when its folder cannot be made); nullopt when every one can.
std::optional<std::string> firstUnwritableRecordingFile(const std::string& gameFolder,
                                                        const std::vector<int>& stockCarIndexes);

}  // namespace cardata
