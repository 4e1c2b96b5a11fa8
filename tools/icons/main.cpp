// tumbleton-icons DIR NAME: writes the game's icon as DIR/<N>x<N>/apps/<NAME>.png for every size of the
// icon theme, drawn from the game's own emoji art. The build runs it; the install copies DIR.
// tumbleton-icons --web DIR: writes the web page's icons, DIR/icon-192.png and DIR/icon-512.png (the web
// app manifest's) and DIR/favicon.png (32 pixels).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AppIcon.h"

namespace {

bool Write(const std::filesystem::path& path, int size) {
    const auto png = tumbleton::AppIcon::Png(size);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        std::fprintf(stderr, "tumbleton-icons: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: tumbleton-icons DIR NAME\n  writes DIR/<N>x<N>/apps/NAME.png\n"
                     "   or: tumbleton-icons --web DIR\n  writes DIR/icon-192.png, DIR/icon-512.png and "
                     "DIR/favicon.png\n");
        return 2;
    }
    std::vector<std::pair<std::filesystem::path, int>> icons;
    if (std::string_view(argv[1]) == "--web") {
        const std::filesystem::path dir = argv[2];
        icons = {{dir / "icon-192.png", 192}, {dir / "icon-512.png", 512}, {dir / "favicon.png", 32}};
    } else {
        const std::filesystem::path dir = argv[1];
        const std::string name = argv[2];
        for (int size : tumbleton::AppIcon::ThemeSizes) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            icons.emplace_back(dir / folder / "apps" / (name + ".png"), size);
        }
    }
    for (const auto& [path, size] : icons)
        if (!Write(path, size)) return 1;
    return 0;
}
