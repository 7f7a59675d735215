/*
 * Turns archive names into checked component lists. isAbsolute refuses leading separators and
 * drive letters. forEachComponent splits at either separator and drops empty and "." parts, for
 * entry paths and link targets alike. For links, linkDestination resolves ".." against the link's
 * folder on the names alone and records every folder stepped out of, so those folders can be
 * checked on disk.
 */
#include "sfx/entry_path.h"

#include "sfx/package_error.h"

namespace sfx {
namespace {

bool startsWithDrive(std::string_view path)
{
    // Only ASCII letters count as drives, and no separator is needed after the colon: "c:x" is
    // absolute.
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Calls step(component) for every non-empty component between the separators "/" and "\".
template <typename Step>
void forEachComponent(std::string_view path, Step step)
{
    while (!path.empty()) {
        const std::size_t separator = path.find_first_of("/\\");
        const std::string_view component = path.substr(0, separator);
        // With no separator left, the rest is the last component and the loop ends; "a//b/" yields
        // "a" and "b".
        path = separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
        if (!component.empty() && component != ".")
            step(component);
    }
}

bool isAbsolute(std::string_view path)
{
    return path.starts_with('/') || path.starts_with('\\') || startsWithDrive(path);
}

}  // namespace

std::vector<std::string> entryPathComponents(std::string_view path, std::string_view what)
{
    const std::string shown = std::string(what) + " \"" + std::string(path) + "\"";
    if (isAbsolute(path))
        throw PackageError(shown + " is absolute");
    std::vector<std::string> components;
    forEachComponent(path, [&](std::string_view component) {
        if (component == "..")
            throw PackageError(shown + " leads out of the extraction folder");
        components.emplace_back(component);
    });
    if (components.empty())
        throw PackageError(shown + " names no file");
    return components;
}

LinkDestination linkDestination(const std::vector<std::string>& linkPath, std::string_view target)
{
    const auto refuse = [&] {
        throw PackageError("the link \"" + joinedPath(linkPath) + "\" leads out of the extraction folder (to \"" +
                           std::string(target) + "\")");
    };
    if (isAbsolute(target))
        refuse();
    LinkDestination destination;
    // Resolution starts in the link's own folder: for the link a/b/l this is a/b. It relies on
    // linkPath being non-empty for end() - 1, which entryPathComponents guarantees.
    destination.components.assign(linkPath.begin(), linkPath.end() - 1);
    forEachComponent(target, [&](std::string_view component) {
        if (component != "..") {
            destination.components.emplace_back(component);
            return;
        }
        // For a link a/l with the target ../../x, the first ".." leaves a with no components left,
        // and the second finds nothing to leave and refuses.
        if (destination.components.empty())
            refuse();
        // The folder is recorded before the pop so its full path is kept: for a/b/l with the
        // target ../x this records a/b, and the destination becomes a/x.
        destination.foldersSteppedOutOf.push_back(destination.components);
        destination.components.pop_back();
    });
    return destination;
}

std::string joinedPath(const std::vector<std::string>& components)
{
    std::string path;
    for (const std::string& component : components)
        path += (path.empty() ? "" : "/") + component;
    return path;
}

}  // namespace sfx
