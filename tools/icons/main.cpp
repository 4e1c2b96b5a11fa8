// tumbleton-icons DIR: writes the game's icon as DIR/<N>x<N>/apps/<name>.png for every size of the
// icon theme, drawn from the game's own emoji art. The build runs it; the install copies DIR.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppIcon.h"

using namespace tumbleton;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tumbleton-icons DIR NAME\n  writes DIR/<N>x<N>/apps/NAME.png\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string name = argv[2];
    for (int size : AppIcon::ThemeSizes) {
        const auto png = AppIcon::Png(size);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path path = dir / folder / "apps" / (name + ".png");
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (png.empty() || !out) {
            std::fprintf(stderr, "tumbleton-icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
