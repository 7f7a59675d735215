/*
 * Tests the path rules for extracted entries. entryPathComponents splits an entry path at slashes
 * or backslashes, drops empty and dot components, and refuses paths that are absolute, climb with
 * .., or name nothing. linkDestination resolves a link target from the folder that holds the link,
 * records each folder left by a .. step, and refuses targets that end up outside the extraction
 * folder.
 */
#include "sfx/entry_path.h"
#include "tests/sfx/refusal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using sfx::entryPathComponents;
using sfx::linkDestination;
using testing_support::refusalOf;
using Components = std::vector<std::string>;

namespace {

struct AcceptedCase {
    const char* name;
    const char* path;
    Components components;
};

void PrintTo(const AcceptedCase& c, std::ostream* out)
{
    *out << c.name;
}

class EntryPathAccepted : public testing::TestWithParam<AcceptedCase> {};

TEST_P(EntryPathAccepted, GivesTheComponents)
{
    EXPECT_EQ(entryPathComponents(GetParam().path), GetParam().components);
}

// A colon makes a drive only right after a single first letter, and dots matter only as whole
// components.
INSTANTIATE_TEST_SUITE_P(
    Paths, EntryPathAccepted,
    testing::Values(AcceptedCase{"Plain", "newcar/maps/paint.bmp", {"newcar", "maps", "paint.bmp"}},
                    AcceptedCase{"WindowsSeparators", R"(newcar\maps\paint.bmp)", {"newcar", "maps", "paint.bmp"}},
                    AcceptedCase{"EmptyAndDotComponents", "./newcar//./setup.exe/", {"newcar", "setup.exe"}},
                    AcceptedCase{"DotsInsideNames", "..car/a..b/...", {"..car", "a..b", "..."}},
                    AcceptedCase{"ColonAfterTheFirstLetter", "ab:c", {"ab:c"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* path;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class EntryPathRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(EntryPathRefused, SaysWhy)
{
    EXPECT_THAT(refusalOf([] { entryPathComponents(GetParam().path); }), testing::HasSubstr(GetParam().message));
}

// Every .. is refused, even in newcar/../x, which would stay inside; a leading slash or backslash,
// or a letter followed by a colon, makes a path absolute.
INSTANTIATE_TEST_SUITE_P(
    Paths, EntryPathRefused,
    testing::Values(RefusedCase{"Parent", "../x", "the entry \"../x\" leads out of the extraction folder"},
                    RefusedCase{"ParentLaterOn", "newcar/../../x", "leads out"},
                    RefusedCase{"ParentThatStaysInside", "newcar/../x", "leads out"},
                    RefusedCase{"WindowsParent", R"(newcar\..\x)", "leads out"},
                    RefusedCase{"Absolute", "/tmp/x", "the entry \"/tmp/x\" is absolute"},
                    RefusedCase{"WindowsAbsolute", R"(\tmp\x)", "is absolute"},
                    RefusedCase{"Drive", "C:x", "is absolute"},
                    RefusedCase{"Empty", "", "names no file"},
                    RefusedCase{"OnlyDots", "./.", "names no file"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
    const char* name;
    Components link;
    const char* target;
    Components destination;
    std::vector<Components> foldersSteppedOutOf;
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

class LinkDestination : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkDestination, FollowsTheNames)
{
    // foldersSteppedOutOf lists, in step order, each folder that a .. leaves, with one entry per
    // step.
    const sfx::LinkDestination destination = linkDestination(GetParam().link, GetParam().target);
    EXPECT_EQ(destination.components, GetParam().destination);
    EXPECT_EQ(destination.foldersSteppedOutOf, GetParam().foldersSteppedOutOf);
}

// Resolution starts in the link's folder: for link a/l and target b/c/../../d it enters a/b/c,
// leaves a/b/c and then a/b, and ends at a/d; .. from the top level gives an empty destination,
// which is the extraction folder itself.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkDestination,
    testing::Values(LinkCase{"Sibling", {"newcar", "maps"}, "models", {"newcar", "models"}, {}},
                    LinkCase{"Itself", {"newcar", "here"}, ".", {"newcar"}, {}},
                    LinkCase{"Upwards",
                             {"newcar", "maps", "paint.bmp"},
                             "../models/./car.4ds",
                             {"newcar", "models", "car.4ds"},
                             {{"newcar", "maps"}}},
                    LinkCase{"DownAndUp", {"a", "l"}, "b/c/../../d", {"a", "d"}, {{"a", "b", "c"}, {"a", "b"}}},
                    LinkCase{"ToTheTop", {"a", "l"}, R"(..\b)", {"b"}, {{"a"}}},
                    LinkCase{"TheFolderItself", {"newcar", "l"}, "..", {}, {{"newcar"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinkDestination, RefusesTargetsOutsideTheFolder)
{
    // From newcar/l one .. reaches the top, so a second one leaves the folder, as in ../../x,
    // ../.. and a/../../..; absolute and drive targets are refused as well.
    for (const char* target : {"/etc", R"(\etc)", "C:/x", "../../x", "../..", "a/../../..", R"(..\..\x)"})
        EXPECT_THAT(refusalOf([&] { linkDestination({"newcar", "l"}, target); }),
                    testing::HasSubstr("the link \"newcar/l\" leads out of the extraction folder"))
            << target;
}

}  // namespace
