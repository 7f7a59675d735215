#pragma once
// The car list update after an install into a game folder that existed: a car list row and a
// maps list file for each stock car that the car replaced, where the workbench looks for them.
#include "installer/core/install.h"
#include "cardata/car_list_file.h"

#include <functional>
#include <optional>
#include <string>

namespace installer {

// Creates "tolvane" and "tolvane\cars" in the game folder where missing and, in one change of
// its car list file under the lock that the workbench takes too, reads the file (a file the reader
// rejects is reported through showRejectedFile once the change is over, and the update goes on
// from an empty list) and records the car under its name ("(no name)" for none):
// - with rows selected on the multi-choice page, for each selected car row: the first row with
//   its ID (as text) takes the name, or a row is appended; then its maps list file is written;
// - otherwise, for the chosen stock car when it is a car row: its maps list file is written; then
//   every row with its ID (as a number) takes the name, or a row is appended.
// A stock car whose model file 1 no install of this run replaced (a header row among them) gets
// neither row nor maps list file. Each maps list file holds state.installedMapsFiles. The car list
// file is written last and the rows written are returned; the stock car entry is left at the last
// row looked up.
// Throws platform::InOutError for a folder that cannot be made, platform::FileCreateError for a
// file that cannot be written, platform::ListIndexError for a row without an ID and (for the
// chosen stock car) platform::ConvertError for an ID that is no number; what was written before
// stays, and the car list file is then not written.
carlist::CarList recordSwappedCars(const InstallChoices& choices, InstallState& state,
                                   const std::function<void(const std::string&)>& showRejectedFile);

// The first file that recordSwappedCars could not write for these choices, as shown to a person;
// nullopt when it can write every one (cardata::firstUnwritableRecordingFile, which makes the car
// list folders). Asked before the install copies anything.
std::optional<std::string> firstUnwritableCarListFile(const InstallChoices& choices);

}  // namespace installer
