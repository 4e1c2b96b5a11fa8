#pragma once
// What the catalogue readers (board.json, avatars.json, items.json, round.json, social.json, secure.json)
// found wrong with their files. Every complaint is an error line in the log; while a CatalogueProblems
// is alive it is kept there too, so the start check can read every file and refuse to play on a bad one.
//
//   CatalogueProblems problems;
//   RoundConfig::Load(folder / "round.json");
//   if (!problems.empty()) ...;  // problems.lines(): "round.json: \"timePlay\" is out of form", ...
//
// Scopes nest: each one open keeps the lines reported while it is (main thread only).

#include <string>
#include <string_view>
#include <vector>

namespace tumbleton {

class CatalogueProblems final {
public:
    CatalogueProblems();
    ~CatalogueProblems();
    CatalogueProblems(const CatalogueProblems&) = delete;
    CatalogueProblems& operator=(const CatalogueProblems&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

    // A reader's complaint, a whole line that names its file: logged as an error and kept by every open
    // scope.
    static void Report(std::string_view line);

private:
    std::vector<std::string> lines_;
    CatalogueProblems* outer_ = nullptr;
};

}  // namespace tumbleton
