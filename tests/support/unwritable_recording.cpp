/*
 * Makes the car list recording unwritable in a game folder, in one of two ways: by putting the car
 * list folder on a small disk remounted read-only, or by taking the write rights from a single
 * file.
 */
#include "tests/support/unwritable_recording.h"

#include <filesystem>

namespace testing_support {

void PrintTo(const UnwritableRecording& way, std::ostream* out)
{
    *out << way.name;
}

void makeUnwritable(const UnwritableRecording& way, const GameFolder& game, std::optional<SmallDisk>& carsDisk,
                    const std::function<void()>& writeCarList)
{
    if (way.folderWriteProtected) {
        // A 64 KiB tmpfs, or 65536 bytes, mounted over the car list folder.
        carsDisk.emplace(game.path() + "tolvane/cars", 64 * 1024);
        // Stops without writing the car list, leaving the caller to skip on the reason given.
        if (!carsDisk->whyNotMounted().empty())
            return;
        // The car list goes onto the disk before the remount, which would refuse the writes
        // afterwards.
        writeCarList();
        carsDisk->makeReadOnly();
        return;
    }
    writeCarList();
    if (!game.exists(way.file))
        game.writeFile(way.file, "paint.bmp\r\n");  // a maps list file that an earlier swap left
    namespace fs = std::filesystem;
    // Leaves read rights for owner, group and others, and removes every write right.
    fs::permissions(game.path() + way.file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace testing_support
