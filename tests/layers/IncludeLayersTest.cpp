// Every #include of src/ and app/ goes down the layer table of cmake/TumbletonLayers.cmake (or stays in its
// own layer). A wrong one fails with the file and line of the include.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LayerTable.h"

namespace {

namespace fs = std::filesystem;

// Scans the C++ sources of two top folders and reports each include that reaches a layer the
// including file's own layer does not list. Table rows become layers with their lists split at
// whitespace; the file's path and each header's path are then mapped to layers by folder prefix
// and compared. The check takes a path, a text and a callback, so one test runs it over the real
// tree and the other over short strings. Layer pointers point into the table's vector, which must
// outlive them unchanged.
struct Layer {
    std::string name;
    std::vector<std::string> folders;  // under src/ (app/ for the executable)
    std::vector<std::string> uses;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::vector<Layer> Table() {
    std::vector<Layer> layers;
    for (const LayerRow& row : LayerRows) layers.push_back({row.name, Words(row.folders), Words(row.uses)});
    return layers;
}

bool Within(const std::string& path, const std::string& folder) {
    // The slash after the prefix is required: with the folder "platform", "platform/core/Log.h" is
    // inside but "platformer/X.h" is not. The size test comes first so that the index below stays
    // within the path.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// The layer whose folder holds `path` (relative to src/, or "app/..."); the deepest folder wins, so
// platform/sdl is not platform.
const Layer* LayerOf(const std::vector<Layer>& layers, const std::string& path) {
    const Layer* found = nullptr;
    size_t depth = 0;
    for (const Layer& layer : layers)
        for (const std::string& folder : layer.folders)
            if (Within(path, folder) && folder.size() > depth) {
                // Only a strictly longer folder replaces the match, so the order of nested folders
                // in the table does not matter: for "platform/sdl/SdlLoop.h", "platform" scores 8
                // and "platform/sdl" 12.
                found = &layer;
                depth = folder.size();
            }
    return found;
}

struct Violation {
    std::string file;
    int line;
    std::string message;
};

// The wrong includes of one file. `path` is relative to the source root ("src/board/Block.cpp",
// "app/App.cpp"); `sameFolder` tells whether a quoted include names a file beside the includer.
std::vector<Violation> Check(const std::vector<Layer>& layers, const std::string& path,
                             const std::string& text,
                             const std::function<bool(const std::string&)>& sameFolder) {
    // Headers are written relative to src/, so the prefix comes off here to let both go through
    // the same lookup. Paths under app/ keep theirs.
    const std::string inSrc = path.rfind("src/", 0) == 0 ? path.substr(4) : path;
    const Layer* own = LayerOf(layers, inSrc);
    if (!own) return {{path, 1, path + " lies in no layer of cmake/TumbletonLayers.cmake"}};
    // Group 1 is the opening delimiter, group 2 the header. The anchor lets only whitespace come
    // before the #, so an include behind // does not match.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Violation> found;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before any skip, so the number stays the line's 1-based place in the file.
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string header = m[2];
        // Compilers look for a quoted name beside the includer first, so such a header is not
        // looked up from src/. Names in angle brackets skip this test.
        if (m[1] == "\"" && sameFolder(header)) continue;
        const Layer* theirs = LayerOf(layers, header);
        if (!theirs || theirs == own) continue;  // the standard library, a third party, or its own layer
        bool allowed = false;
        // Only names listed directly count: if A uses B and B uses C, A still needs C in its own
        // list.
        for (const std::string& use : own->uses) allowed = allowed || use == theirs->name;
        if (!allowed)
            found.push_back(
                {path, number, own->name + " may not include " + header + " (" + theirs->name + ")"});
    }
    return found;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IncludeLayers, EveryIncludeOfTheGameGoesDownTheLayerTable) {
    const fs::path root = TUMBLETON_SOURCE_DIR;
    const std::vector<Layer> layers = Table();
    int files = 0;
    for (const char* top : {"src", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp"))
                continue;
            ++files;
            // The generic form has forward slashes on every platform, which the "src/" test and
            // the folder matching rely on.
            const std::string path = fs::relative(file, root).generic_string();
            const auto beside = [&](const std::string& header) {
                return fs::exists(file.parent_path() / header);
            };
            for (const Violation& v : Check(layers, path, Read(file), beside))
                ADD_FAILURE_AT((root / v.file).string().c_str(), v.line) << v.message;
        }
    }
    // With hardly any files the loop would find nothing wrong and pass, so the count guards
    // against an empty scan.
    EXPECT_GT(files, 100) << "the source tree was not found at " << root;
}

// The check itself, on a few made-up files.
TEST(IncludeLayers, AWrongIncludeIsNamedWithItsLineAndALawfulOneIsNot) {
    const std::vector<Layer> layers = Table();
    // Turns off the skip for neighbouring headers, so the cases depend on the table alone and not
    // on the disk.
    const auto nothingBeside = [](const std::string&) { return false; };
    struct Case {
        const char* path;
        const char* text;
        std::vector<int> wrongLines;
    };
    const std::vector<Case> cases = {
        {"src/platform/core/Time.h",
         "#pragma once\n#include <vector>\n#include \"round/GameManager.h\"\n",
         {3}},
        {"src/platform/core/Time.h",
         "#include \"platform/sdl/SdlLoop.h\"\n",
         {1}},  // the engine below its backends
        {"src/profile/Attributes.cpp",
         "#include \"sound/SoundManager.h\"\n#include \"platform/core/Log.h\"\n",
         {1}},
        {"src/board/Block.cpp",
         "#include \"scenes/SceneRegistry.h\"\n#include \"round/GameManager.h\"\n",
         {1}},
        {"src/menus/Popup.cpp", "  #  include <platform/sdl/SdlInput.h>\n", {1}},
        {"src/scenes/bot/AutoPlayer.cpp",
         "#include \"board/Block.h\"\n#include \"sound/SoundManager.h\"\n",
         {}},
        {"app/App.cpp", "#include \"platform/sdl/SdlLoop.h\"\n#include \"scenes/SceneRegistry.h\"\n", {}},
        {"src/board/Block.cpp", "// #include \"scenes/SceneRegistry.h\" is only a comment\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + ": " + c.text);
        std::vector<int> lines;
        for (const Violation& v : Check(layers, c.path, c.text, nothingBeside)) lines.push_back(v.line);
        EXPECT_EQ(lines, c.wrongLines);
    }
    const auto violations =
        Check(layers, "src/platform/core/Time.h", "#include \"round/GameManager.h\"\n", nothingBeside);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].message, "platform may not include round/GameManager.h (game)");
    // The layer lookup comes before the text is read, so even an empty file gives a violation.
    EXPECT_EQ(Check(layers, "src/elsewhere/X.h", "", nothingBeside).size(), 1u)
        << "a folder outside the table";
}

}  // namespace
