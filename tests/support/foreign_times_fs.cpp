// A FUSE file system that shows a folder as a network mount shows it, whose times come from
// elsewhere: stamps in whole seconds, optionally from a clock some seconds behind this machine's,
// and with the change time optionally equal to the modification time, as sshfs reports it, or
// fixed at the mount's start, as where a creation time stands in its place (FAT).
//
//     foreign_times_fs SOURCE MOUNT_POINT [--behind=SECONDS] [--ctime=follows-mtime|fixed]
//
// It stays in the foreground until the mount is taken away. Every stat reaches it: the kernel
// keeps no attributes or names.
#define FUSE_USE_VERSION 31

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fuse3/fuse.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

// own shifts the source's change time like the other stamps; followsMtime copies the shown
// modification time; fixed shows the mount's start time for every entry.
enum class ChangeTime { own, followsMtime, fixed };

// Filled once by main before fuse_main runs, then only read by the operations.
struct Options {
    std::string source;
    time_t behind = 0;
    ChangeTime changeTime = ChangeTime::own;
    // Real time at startup, the change time of every entry under --ctime=fixed.
    timespec started = {};
};

Options options;

std::string sourcePath(const char* path)
{
    // FUSE paths begin with "/" and main strips trailing slashes from source, so "/tmp/src" and
    // "/a" join to "/tmp/src/a".
    return options.source + path;
}

// What an operation returns for the result of the call that does it.
int status(int result)
{
    // FUSE operations report failure as a negative errno value.
    return result == 0 ? 0 : -errno;
}

// A time of the source as this file system's clock shows it, and back.
timespec shown(timespec time)
{
    // Drops the nanoseconds and subtracts the lag. For example, 1000.7 with behind 3 is shown as
    // 997.0.
    return {time.tv_sec - options.behind, 0};
}

timespec stored(timespec time)
{
    // UTIME_NOW and UTIME_OMIT are markers in tv_nsec rather than times, so they pass through
    // unchanged. A time set to 997 with behind 3 is stored as 1000 and reads back as 997.
    if (time.tv_nsec != UTIME_NOW && time.tv_nsec != UTIME_OMIT)
        time.tv_sec += options.behind;
    return time;
}

void* init(fuse_conn_info*, fuse_config* config)
{
    // Inode numbers come from the source's lstat; the zero timeouts make the kernel ask again on
    // every lookup and stat.
    config->use_ino = 1;
    config->attr_timeout = 0;
    config->entry_timeout = 0;
    config->negative_timeout = 0;
    return nullptr;
}

int getAttributes(const char* path, struct stat* info, fuse_file_info*)
{
    // lstat, so a symbolic link is described itself rather than its target.
    if (::lstat(sourcePath(path).c_str(), info) != 0)
        return -errno;
    info->st_atim = shown(info->st_atim);
    info->st_mtim = shown(info->st_mtim);
    switch (options.changeTime) {
    case ChangeTime::own:
        info->st_ctim = shown(info->st_ctim);
        break;
    case ChangeTime::followsMtime:
        // The modification time was already shifted above, so the two stamps match exactly.
        info->st_ctim = info->st_mtim;
        break;
    case ChangeTime::fixed:
        info->st_ctim = shown(options.started);
        break;
    }
    return 0;
}

int readFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    DIR* folder = ::opendir(sourcePath(path).c_str());
    if (!folder)
        return -errno;
    // Lists the whole folder in one call, "." and ".." included, with no attributes and offset 0,
    // so readdir offsets are not used.
    while (const dirent* entry = ::readdir(folder))
        fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags{});
    ::closedir(folder);
    return 0;
}

int makeFolder(const char* path, mode_t mode)
{
    return status(::mkdir(sourcePath(path).c_str(), mode));
}

int removeFolder(const char* path)
{
    return status(::rmdir(sourcePath(path).c_str()));
}

int removeFile(const char* path)
{
    return status(::unlink(sourcePath(path).c_str()));
}

int renameEntry(const char* from, const char* to, unsigned int flags)
{
    // Flags such as RENAME_NOREPLACE go straight to renameat2.
    return status(::renameat2(AT_FDCWD, sourcePath(from).c_str(), AT_FDCWD, sourcePath(to).c_str(), flags));
}

int changeMode(const char* path, mode_t mode, fuse_file_info*)
{
    return status(::chmod(sourcePath(path).c_str(), mode));
}

int changeOwner(const char* path, uid_t owner, gid_t group, fuse_file_info*)
{
    return status(::lchown(sourcePath(path).c_str(), owner, group));
}

int setTimes(const char* path, const timespec times[2], fuse_file_info*)
{
    const timespec kept[2] = {stored(times[0]), stored(times[1])};
    // AT_SYMLINK_NOFOLLOW sets the times of a link itself, matching the lstat in getAttributes.
    return status(::utimensat(AT_FDCWD, sourcePath(path).c_str(), kept, AT_SYMLINK_NOFOLLOW));
}

int truncateFile(const char* path, off_t size, fuse_file_info* file)
{
    // Uses the descriptor of an open file when FUSE supplies one; otherwise it truncates by path.
    return status(file ? ::ftruncate(static_cast<int>(file->fh), size) : ::truncate(sourcePath(path).c_str(), size));
}

int openSourceFile(const char* path, mode_t mode, fuse_file_info* file)
{
    const int descriptor = ::open(sourcePath(path).c_str(), file->flags, mode);
    if (descriptor < 0)
        return -errno;
    // The descriptor kept in fh serves readFile, writeFile, flushFile and releaseFile.
    file->fh = static_cast<uint64_t>(descriptor);
    return 0;
}

int openFile(const char* path, fuse_file_info* file)
{
    // Without O_CREAT in the flags, open ignores the zero mode.
    return openSourceFile(path, 0, file);
}

int createFile(const char* path, mode_t mode, fuse_file_info* file)
{
    return openSourceFile(path, mode, file);
}

int readFile(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    const ssize_t count = ::pread(static_cast<int>(file->fh), buffer, size, offset);
    // A short read is returned as its byte count.
    return count < 0 ? -errno : static_cast<int>(count);
}

int writeFile(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    const ssize_t count = ::pwrite(static_cast<int>(file->fh), buffer, size, offset);
    return count < 0 ? -errno : static_cast<int>(count);
}

int flushFile(const char*, int dataOnly, fuse_file_info* file)
{
    const int descriptor = static_cast<int>(file->fh);
    return status(dataOnly ? ::fdatasync(descriptor) : ::fsync(descriptor));
}

int releaseFile(const char*, fuse_file_info* file)
{
    ::close(static_cast<int>(file->fh));
    // The result of close is not reported.
    return 0;
}

int fileSystemStatistics(const char* path, struct statvfs* statistics)
{
    return status(::statvfs(sourcePath(path).c_str(), statistics));
}

// Operations not assigned here stay null in the zero-initialised table.
fuse_operations operations()
{
    fuse_operations ops{};
    ops.init = init;
    ops.getattr = getAttributes;
    ops.readdir = readFolder;
    ops.mkdir = makeFolder;
    ops.rmdir = removeFolder;
    ops.unlink = removeFile;
    ops.rename = renameEntry;
    ops.chmod = changeMode;
    ops.chown = changeOwner;
    ops.utimens = setTimes;
    ops.truncate = truncateFile;
    ops.open = openFile;
    ops.create = createFile;
    ops.read = readFile;
    ops.write = writeFile;
    ops.fsync = flushFile;
    ops.release = releaseFile;
    ops.statfs = fileSystemStatistics;
    return ops;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> places;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // atol turns a value that is not a number into 0, which means no lag.
        if (argument.starts_with("--behind="))
            options.behind = std::atol(argv[i] + std::strlen("--behind="));
        else if (argument == "--ctime=follows-mtime")
            options.changeTime = ChangeTime::followsMtime;
        else if (argument == "--ctime=fixed")
            options.changeTime = ChangeTime::fixed;
        else
            places.emplace_back(argument);
    }
    // Any argument that is not a recognised option counts as a place, so exactly the source and
    // the mount point must remain.
    if (places.size() != 2) {
        std::fprintf(stderr, "usage: %s SOURCE MOUNT_POINT [--behind=SECONDS] [--ctime=follows-mtime|fixed]\n",
                     argv[0]);
        return 2;
    }
    options.source = places[0];
    ::clock_gettime(CLOCK_REALTIME, &options.started);
    // Keeps a lone "/" so a root source still joins with FUSE paths.
    while (options.source.size() > 1 && options.source.back() == '/')
        options.source.pop_back();

    // -f keeps the process in the foreground and -s serves one request at a time; auto_unmount
    // removes the mount when the process ends.
    std::vector<std::string> fuseArguments = {argv[0], "-f", "-s", "-o", "auto_unmount", places[1]};
    std::vector<char*> fuseArgv;
    for (std::string& argument : fuseArguments)
        fuseArgv.push_back(argument.data());
    const fuse_operations ops = operations();
    return fuse_main(static_cast<int>(fuseArgv.size()), fuseArgv.data(), &ops, nullptr);
}
