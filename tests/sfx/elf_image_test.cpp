/*
 * Tests elfImageEnd, which works out from the headers of the program image at the start of a
 * PackageFile the offset where that image ends; the module built for these tests serves as a whole
 * image.
 */
#include "sfx/elf_image.h"
#include "sfx/package_file.h"
#include "tests/sfx/package_fixture.h"
#include "tests/sfx/refusal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using sfx::elfImageEnd;
using sfx::PackageFile;
using testing_support::PackageFixture;
using testing_support::refusalOf;

namespace {

TEST(ElfImageEnd, IsTheModulesOwnSize)
{
    const std::string module = PackageFixture::modulePath();
    EXPECT_EQ(elfImageEnd(PackageFile(module)), std::filesystem::file_size(module));
}

TEST(ElfImageEnd, StaysWhereTheModuleEndsWhateverFollows)
{
    const PackageFixture fixture;
    const std::string tail = fixture.writeFile("tail", std::string(100'000, '\x7f') + ";!@Install@!UTF-8!");
    const std::string joined = fixture.join("joined", {PackageFixture::modulePath(), tail});
    // Whatever bytes are appended, the end stays at the module's size, so it comes from the
    // image's own headers and not from the length of the file.
    EXPECT_EQ(elfImageEnd(PackageFile(joined)), std::filesystem::file_size(PackageFixture::modulePath()));
}

TEST(ElfImageEnd, RefusesWhatIsNoWholeImage)
{
    const PackageFixture fixture;
    const std::string module = testing_support::bytesOf(PackageFixture::modulePath());
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "does not start with a program image"},
        {";!@Install@!UTF-8!\r\nRunProgram=\"a\"\r\n;!@InstallEnd@!\r\n", "does not start with a program image"},
        {module.substr(0, 40), "does not start with a program image"},
        {module.substr(0, module.size() - 1), "point past the end of the file"},
    };
    for (const auto& image : cases)
        EXPECT_THAT(refusalOf([&] { elfImageEnd(PackageFile(fixture.writeFile("image", image.bytes))); }),
                    testing::HasSubstr(image.message))
            << image.bytes.size() << " bytes";
}

}  // namespace
