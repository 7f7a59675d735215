// Makes a package folder to try the installer on, laid out as a setup package's self-extractor
// leaves it (the installer itself, "setup.exe", is placed beside it by the run command): the
// package description, a readme in four languages, a picture and the car's files.
#include "platform/text_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& file, const std::string& content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void appendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i, value >>= 8)
        bytes += static_cast<char>(value & 0xFF);
}

// A 24-bit bitmap of the wizard's picture size: a dusk sky over a dark road.
std::string packagePicture()
{
    constexpr int width = 164;
    constexpr int height = 314;
    constexpr int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string bytes = "BM";
    appendLittleEndian(bytes, 54 + rowBytes * height, 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, 54, 4);
    appendLittleEndian(bytes, 40, 4);
    appendLittleEndian(bytes, width, 4);
    appendLittleEndian(bytes, height, 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, 24, 2);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, rowBytes * height, 4);
    for (int i = 0; i < 4; ++i)
        appendLittleEndian(bytes, 0, 4);
    for (int row = 0; row < height; ++row) {  // bottom row first
        const int y = height - 1 - row;
        std::string line;
        for (int x = 0; x < width; ++x) {
            const bool road = y > 220 && std::abs(x - width / 2) < (y - 200) / 2;
            const int red = road ? 40 : 110 + y / 3;
            const int green = road ? 40 : 40 + y / 5;
            const int blue = road ? 45 : 60 + y / 8;
            line += static_cast<char>(blue);
            line += static_cast<char>(green);
            line += static_cast<char>(red);
        }
        line.resize(rowBytes, '\0');
        bytes += line;
    }
    return bytes;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_demo_package <folder>\n";
        return 2;
    }
    const fs::path package = argv[1];
    fs::create_directories(package);
    platform::saveLines((package / "setup.ini").string(),
                        {"Roadster 1932, Demo Modder, demo.modder@example.org", "roadster00.4ds", "roadster_damage.4ds",
                         "roadster_paint.bmp", "roadster_interior.tga"});
    const std::string blank = "\u00A0";  // how the builder stores a blank readme line
    platform::saveLines((package / "readme.txt").string(),
                        {"[deutsch]", "1=Ein offener Roadster von 1932.", "2=" + blank,
                         "3=Viel Spa\u00DF beim Fahren durch Lost Heaven!",
                         "[english]", "1=An open roadster of 1932.", "2=" + blank, "3=Enjoy driving through Lost Heaven!",
                         "[cesky]", "1=Otev\u0159en\u00FD roadster z roku 1932.", "[francais]",
                         "1=Un roadster d\u00E9capotable de 1932."});
    writeFile(package / "setup.bmp", packagePicture());
    writeFile(package / "models" / "roadster00.4ds", "demo car model\n");
    writeFile(package / "models" / "roadster_damage.4ds", "demo damage model\n");
    writeFile(package / "maps" / "roadster_paint.bmp", "demo paint\n");
    writeFile(package / "maps" / "roadster_interior.tga", "demo interior\n");
    writeFile(package / "color" / "Bordeaux", "demo paint, bordeaux\n");
    writeFile(package / "color" / "Racing Green", "demo paint, racing green\n");
    writeFile(package / "cars" / "Roadster hardtop", "demo car model with a hardtop\n");
    std::cout << "Demo package folder: " << fs::absolute(package).string() << "\n";
    return 0;
}
