#pragma once
// Temporary files and folders whose names carry the id of the process that made them, and which
// that process holds locked (flock) from the moment their name can be seen until it is gone:
// what a process that was killed outright left is told from the entry of a live one by both, the
// id alone being no proof once ids are reused or not shared (another pid namespace).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// "<prefix><id of this process>-": how the name of a temporary entry that this process makes
// starts.
std::string ownedNameStart(std::string_view prefix);

// Locks entry, a descriptor of what path names, for as long as it stays open, and tells whether
// path still names it. An entry that was named before it could be locked may have been taken by
// a clean-up meanwhile; its owner then makes another one.
bool lockOwnEntry(int entry, const std::string& path);

// Calls remove for each entry of folder (a host path ending in "/", or "" for the current
// folder) that a process left which has ended: its name starts with prefix and the id of a
// process that no longer runs, and nobody holds it locked. remove gets the entry's name and a
// descriptor of it, opened without following a link, which the name still names once it is
// locked; the entry stays locked while remove runs, so that two processes never remove the same
// entry at once.
void removeLeftOvers(const std::string& folder, std::string_view prefix,
                     const std::function<void(const std::string& name, int entry)>& remove);

}  // namespace platform
