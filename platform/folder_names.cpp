#include "platform/folder_names.h"

#include "platform/ascii.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <dirent.h>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
namespace {

// This process's own clock, which no file system's time or setting of the time moves.
using Clock = std::chrono::steady_clock;

std::chrono::nanoseconds sinceEpoch(const timespec& time)
{
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

bool sameStamp(const FolderStamp& a, const FolderStamp& b)
{
    return a.device == b.device && a.inode == b.inode && sinceEpoch(a.modified) == sinceEpoch(b.modified) &&
           sinceEpoch(a.changed) == sinceEpoch(b.changed);
}

std::optional<FolderStamp> stampOf(const std::string& folder)
{
    struct stat info;
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderStamp{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
}

bool nameExists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

std::string folded(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), asciiLower);
    return key;
}

// Where times are set from elsewhere, the change time follows the modification time, so a change
// whose times are then set back to the old ones leaves the whole stamp as it was. A folder that
// shows both times equal is taken as such; on a local file system it is one whose names changed
// last, and its names are confirmed as those of a freshly changed folder.
bool changeTimeFollowsModification(const FolderStamp& stamp)
{
    return sinceEpoch(stamp.changed) == sinceEpoch(stamp.modified);
}

// The names of one folder as one stamp of it shows them, grouped by their case-folded form,
// each group in byte order.
class FolderListing {
public:
    // stampSeenSince is when this process first saw the stamp; readAt is just before the read.
    FolderListing(const FolderStamp& stamp, Clock::time_point stampSeenSince, Clock::time_point readAt)
        : stamp_(stamp),
          stampSeenSince_(stampSeenSince),
          settled_(!changeTimeFollowsModification(stamp) && readAt - stampSeenSince >= kFolderStampStep)
    {
    }

    const FolderStamp& stamp() const { return stamp_; }
    Clock::time_point stampSeenSince() const { return stampSeenSince_; }

    // Whether a folder with the same stamp can hold no other names: false for names read, or
    // followed through a change of the program's own, before the stamp stood for the step.
    bool settled() const { return settled_; }

    // The stamp after a change of the program's own that the names have followed, seen at seenAt.
    void restamp(const FolderStamp& stamp, Clock::time_point seenAt)
    {
        if (!sameStamp(stamp_, stamp))
            stampSeenSince_ = seenAt;
        stamp_ = stamp;
        settled_ = false;  // another change may follow within the same stamp
    }

    const std::string* firstTwinOf(const std::string& name) const
    {
        const auto group = twins_.find(folded(name));
        return group == twins_.end() ? nullptr : &group->second.front();
    }

    void add(std::string name)
    {
        std::vector<std::string>& group = twins_[folded(name)];
        const auto place = std::lower_bound(group.begin(), group.end(), name);
        if (place == group.end() || *place != name)
            group.insert(place, std::move(name));
    }

    void remove(const std::string& name)
    {
        const auto group = twins_.find(folded(name));
        if (group == twins_.end())
            return;
        std::erase(group->second, name);
        if (group->second.empty())
            twins_.erase(group);
    }

private:
    FolderStamp stamp_;
    Clock::time_point stampSeenSince_;
    bool settled_;
    std::unordered_map<std::string, std::vector<std::string>> twins_;
};

// The names of every folder of this process that a name in another case was looked up in.
class FolderNames {
public:
    std::optional<std::string> caseTwinIn(const std::string& folder, const std::string& name)
    {
        const std::optional<FolderStamp> stamp = stampOf(folder);
        // The clock after the stat: the change that made the stamp came before it.
        const Clock::time_point now = Clock::now();
        const std::lock_guard lock(mutex_);
        const auto kept = listings_.find(folder);
        const bool stampKept = stamp && kept != listings_.end() && sameStamp(kept->second.stamp(), *stamp);
        if (stampKept) {
            const std::string* twin = kept->second.firstTwinOf(name);
            // Names that may have missed a change are trusted only where the folder confirms them.
            if (kept->second.settled() || (twin && nameExists(folder + *twin)))
                return twin ? std::optional(*twin) : std::nullopt;
        }
        const Clock::time_point stampSeenSince = stampKept ? kept->second.stampSeenSince() : now;
        std::optional<FolderListing> listing = stamp ? read(folder, *stamp, stampSeenSince, now) : std::nullopt;
        if (!listing) {
            listings_.erase(folder);
            return std::nullopt;
        }
        const std::string* twin = listing->firstTwinOf(name);
        std::optional<std::string> found = twin ? std::optional(*twin) : std::nullopt;
        listings_.insert_or_assign(folder, std::move(*listing));
        return found;
    }

    // Lets the kept names of folder follow a change of the program's own, when they were current
    // just before it; otherwise they are read again when next needed.
    template <typename Change>
    void follow(const std::string& folder, const std::optional<FolderStamp>& before, Change change)
    {
        const std::optional<FolderStamp> after = stampOf(folder);
        const Clock::time_point seenAt = Clock::now();
        const std::lock_guard lock(mutex_);
        const auto kept = listings_.find(folder);
        if (kept == listings_.end())
            return;
        if (!before || !after || !sameStamp(kept->second.stamp(), *before)) {
            listings_.erase(kept);
            return;
        }
        change(kept->second);
        kept->second.restamp(*after, seenAt);
    }

private:
    static std::optional<FolderListing> read(const std::string& folder, const FolderStamp& stamp,
                                             Clock::time_point stampSeenSince, Clock::time_point readAt)
    {
        const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.empty() ? "." : folder.c_str()),
                                                            ::closedir);
        if (!directory)
            return std::nullopt;
        FolderListing listing(stamp, stampSeenSince, readAt);
        while (const dirent* entry = ::readdir(directory.get()))
            listing.add(entry->d_name);
        return listing;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, FolderListing> listings_;
};

FolderNames& folderNames()
{
    static FolderNames names;
    return names;
}

}  // namespace

std::optional<std::string> caseTwinIn(const std::string& folder, const std::string& name)
{
    return folderNames().caseTwinIn(folder, name);
}

OwnNameChange::OwnNameChange(std::string folder) : folder_(std::move(folder)), before_(stampOf(folder_)) {}

void OwnNameChange::made(const std::string& name)
{
    folderNames().follow(folder_, before_, [&](FolderListing& listing) { listing.add(name); });
}

void OwnNameChange::renamed(const std::string& from, const std::string& to)
{
    folderNames().follow(folder_, before_, [&](FolderListing& listing) {
        listing.remove(from);
        listing.add(to);
    });
}

void OwnNameChange::removed(const std::string& name)
{
    folderNames().follow(folder_, before_, [&](FolderListing& listing) { listing.remove(name); });
}

}  // namespace platform
