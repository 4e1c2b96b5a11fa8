#include "platform/render/FontFiles.h"

#include <SDL_ttf.h>

#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"

namespace engine {
namespace {

struct FontState {
    bool ttfTried = false, ttfReady = false;
    bool textMissingLogged = false, emojiMissingLogged = false;
    std::filesystem::path emojiOverride;
};

FontState& S() {
    static FontState s;
    return s;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::optional<std::filesystem::path> FirstExisting(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& p : candidates)
        if (Exists(p)) return p;
    return std::nullopt;
}

std::string Joined(const std::vector<std::filesystem::path>& paths) {
    std::string all;
    for (const auto& p : paths) all += (all.empty() ? "" : ", ") + p.string();
    return all;
}

}  // namespace

bool FontFiles::StartTtf() {
    FontState& s = S();
    if (!s.ttfTried) {
        s.ttfTried = true;
        s.ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!s.ttfReady) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    return s.ttfReady;
}

std::optional<std::filesystem::path> FontFiles::Text(bool bold) {
    const std::filesystem::path assets = AssetFolder::Path() / "fonts";
    const std::vector<std::filesystem::path> candidates =
        bold
            ? std::vector<std::filesystem::path>{assets / "Quicksand-Bold.ttf",
                                                 "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                                 assets / "DejaVuSans-Bold.ttf",
                                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}
            : std::vector<std::filesystem::path>{
                  assets / "Quicksand-Medium.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                  assets / "DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    auto found = FirstExisting(candidates);
    if (!found && !S().textMissingLogged) {
        S().textMissingLogged = true;
        Log::Error("text font not found (tried " + Joined(candidates) + "): labels are not drawn");
    }
    return found;
}

std::optional<std::filesystem::path> FontFiles::Emoji() {
    const std::vector<std::filesystem::path> candidates =
        S().emojiOverride.empty()
            ? std::vector<std::filesystem::path>{AssetFolder::Path() / "fonts" / "NotoColorEmoji.ttf",
                                                 "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}
            : std::vector<std::filesystem::path>{S().emojiOverride};
    auto found = FirstExisting(candidates);
    if (!found && !S().emojiMissingLogged) {
        S().emojiMissingLogged = true;
        Log::Error("emoji font not found: " + candidates.back().string() +
                   " (tiles are drawn as coloured shapes with letters)");
    }
    return found;
}

void FontFiles::SetEmojiPath(const std::filesystem::path& path) {
    S().emojiOverride = path;
    S().emojiMissingLogged = false;
}

}  // namespace engine
