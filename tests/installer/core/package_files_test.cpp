/*
 * Checks that the names read from a package subfolder are plain files only, with no name that
 * holds a path part, sorted without regard to case. It also checks that the model and variant
 * paths join the package folder, the subfolder and the name with a backslash.
 */
#include "installer/core/package_files.h"

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

TEST(PackageFileNames, ArePlainFilesSortedWithoutCaseThoseWithALeadingDotTooAndNeverAPath)
{
    testing_support::TempFolder package;
    for (const char* name : {"Racing Green", "bordeaux", ".green", "sub\\..\\..\\evil", "C:evil", "Azure"})
        package.writeFile(std::string("color/") + name, "paint");
    std::filesystem::create_directories(package.path() + "color/folder");
    // The folder is found even though it is asked for as "COLOR". The backslash name, "C:evil" and
    // the subfolder "folder" are left out, and ".green" sorts before "Azure".
    EXPECT_THAT(installer::packageFileNames(package.path() + "COLOR"), ElementsAre(".green", "Azure", "bordeaux", "Racing Green"));
    // A subfolder that does not exist gives an empty list, not a failure.
    EXPECT_THAT(installer::packageFileNames(package.path() + "cars"), ElementsAre());
}

TEST(PackagePaths, JoinThePackageFolderAndItsSubFolder)
{
    // The package folder is used as given, with its own trailing separator, and only the subfolder
    // is followed by a backslash.
    EXPECT_EQ(installer::packageModelPath("/tmp/pkg/", "car.4ds"), "/tmp/pkg/models\\car.4ds");
    EXPECT_EQ(installer::packageVariantPath("/tmp/pkg/", "Hardtop"), "/tmp/pkg/cars\\Hardtop");
}

}  // namespace
