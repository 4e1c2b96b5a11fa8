// The lists in the docs that name parts of the tree, read against the tree: docs/ARCHITECTURE.md's
// folder list and its scripts/ entry, and the fuzz tables of README.md and docs/RELIABILITY.md against
// the fuzzers fuzz/CMakeLists.txt builds. A failure names what is missing or extra and where.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

const fs::path Root = TUMBLETON_SOURCE_DIR;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "a, b and c" as a list of names; what is in parentheses is a comment, not a name.
Names ListedNames(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\([^)]*\))"), "");
    text = std::regex_replace(text, std::regex(R"(\s+and\s+)"), ",");
    Names names;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        part = std::regex_replace(part, std::regex(R"(^\s+|\s+$)"), "");
        if (!part.empty()) names.insert(part);
    }
    return names;
}

// What `listed` misses of `actual`, and what it has that `actual` has not, as lines for a failure.
std::string Differences(const Names& listed, const Names& actual, const std::string& list,
                        const std::string& tree) {
    std::string out;
    for (const std::string& name : actual)
        if (!listed.contains(name)) out += list + " misses " + name + " (" + tree + " has it)\n";
    for (const std::string& name : listed)
        if (!actual.contains(name)) out += list + " names " + name + ", which " + tree + " has not\n";
    return out;
}

// The entries of ARCHITECTURE's folder list: the first word of each line of the first code block that
// does not start with a blank (a line starting with blanks goes on with the entry above it), with the
// text of each entry.
std::map<std::string, std::string> ArchitectureFolders() {
    const std::string doc = Read(Root / "docs/ARCHITECTURE.md");
    const size_t heading = doc.find("\n## Folders\n");
    const size_t open = doc.find("```\n", heading);
    const size_t close = doc.find("```", open + 4);
    if (heading == std::string::npos || open == std::string::npos || close == std::string::npos) return {};
    std::map<std::string, std::string> entries;
    std::istringstream lines(doc.substr(open + 4, close - open - 4));
    std::string current;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (line[0] != ' ') {
            const size_t end = line.find(' ');
            current = line.substr(0, end);
            entries[current] = end == std::string::npos ? "" : line.substr(end);
        } else if (!current.empty()) {
            entries[current] += " " + line;
        }
    }
    return entries;
}

bool Listable(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_directory() && name[0] != '.' && name.rfind("build", 0) != 0 && name != "out";
}

// The folders the list must name: each top-level folder but src/, each folder of src/ but
// src/platform/, and each folder of src/platform/.
Names TreeFolders() {
    Names names;
    for (const auto& entry : fs::directory_iterator(Root))
        if (Listable(entry) && entry.path().filename() != "src")
            names.insert(entry.path().filename().string() + "/");
    for (const auto& entry : fs::directory_iterator(Root / "src"))
        if (Listable(entry) && entry.path().filename() != "platform")
            names.insert("src/" + entry.path().filename().string() + "/");
    for (const auto& entry : fs::directory_iterator(Root / "src/platform"))
        if (Listable(entry)) names.insert("src/platform/" + entry.path().filename().string() + "/");
    return names;
}

TEST(ArchitectureDoc, TheFolderListNamesEveryFolderOfTheTreeAndNoOther) {
    const auto entries = ArchitectureFolders();
    ASSERT_FALSE(entries.empty()) << "docs/ARCHITECTURE.md has no code block under '## Folders'";
    Names listed;
    for (const auto& [folder, text] : entries) listed.insert(folder);
    const std::string wrong =
        Differences(listed, TreeFolders(), "docs/ARCHITECTURE.md's folder list", "the tree");
    EXPECT_TRUE(wrong.empty()) << wrong;
}

TEST(ArchitectureDoc, TheScriptsEntryNamesEveryScriptAndNoOther) {
    const auto entries = ArchitectureFolders();
    ASSERT_TRUE(entries.contains("scripts/")) << "docs/ARCHITECTURE.md's folder list has no scripts/ entry";
    Names scripts;
    for (const auto& entry : fs::directory_iterator(Root / "scripts"))
        if (entry.is_regular_file()) scripts.insert(entry.path().filename().string());
    const std::string wrong = Differences(ListedNames(entries.at("scripts/")), scripts,
                                          "docs/ARCHITECTURE.md's scripts/ entry", "scripts/");
    EXPECT_TRUE(wrong.empty()) << wrong;
}

// The fuzzers fuzz/CMakeLists.txt builds, from its list of name:source pairs, as "fuzz_<name>".
Names Fuzzers() {
    const std::string text = Read(Root / "fuzz/CMakeLists.txt");
    std::smatch list;
    if (!std::regex_search(text, list, std::regex(R"(set\(TUMBLETON_FUZZERS([^)]*)\))"))) return {};
    Names names;
    const std::string body = list[1];
    const std::regex pair(R"((\w+):\w+\.cpp)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), pair); it != std::sregex_iterator(); ++it)
        names.insert("fuzz_" + (*it)[1].str());
    return names;
}

// The targets a doc's fuzz table names: each table row that starts with a `fuzz_...` cell.
Names FuzzTableOf(const std::string& doc) {
    const std::string text = Read(Root / doc);
    const std::regex row(R"((^|\n)\| `(fuzz_\w+)` \|)");
    Names names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        names.insert((*it)[2].str());
    return names;
}

class FuzzTable : public ::testing::TestWithParam<const char*> {};

TEST_P(FuzzTable, NamesEveryFuzzerAndNoOther) {
    const Names fuzzers = Fuzzers();
    ASSERT_FALSE(fuzzers.empty()) << "fuzz/CMakeLists.txt has no set(TUMBLETON_FUZZERS name:File.cpp ...)";
    const std::string doc = GetParam();
    const std::string wrong =
        Differences(FuzzTableOf(doc), fuzzers, doc + "'s fuzz table", "fuzz/CMakeLists.txt");
    EXPECT_TRUE(wrong.empty()) << wrong;
}

INSTANTIATE_TEST_SUITE_P(Docs, FuzzTable, ::testing::Values("README.md", "docs/RELIABILITY.md"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param).find("README") != std::string::npos
                                        ? std::string("Readme")
                                        : std::string("Reliability");
                         });

}  // namespace
