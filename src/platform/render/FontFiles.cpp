#include "platform/render/FontFiles.h"

#include <SDL_ttf.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#ifdef TUMBLETON_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"

namespace engine {
namespace {

struct FontState {
    bool ttfTried = false, ttfReady = false;
    std::filesystem::path emojiOverride;
#ifdef __EMSCRIPTEN__
    // A page's fonts, read once (FontFiles::Open) and found once (the page's files do not move).
    std::map<std::filesystem::path, std::vector<char>> files;
    std::optional<std::filesystem::path> text[2];
#endif
};

// Built on first use, so it does not depend on the order in which other files' statics are
// initialised.
FontState& S() {
    static FontState s;
    return s;
}

// One font the game may use: the file it ships under in the asset folder, the family fontconfig knows
// it by, and where Debian puts it.
struct Face {
    const char* file;
    const char* family;
    bool bold;
    const char* debianPath;
};

// Indexed by the bold flag, so the regular face must stay first and the bold one second; the same
// holds for DejaVu.
constexpr Face Quicksand[] = {
    {"Quicksand-Medium.ttf", "Quicksand", false, "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"},
    {"Quicksand-Bold.ttf", "Quicksand", true, "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"}};
constexpr Face DejaVu[] = {
    {"DejaVuSans.ttf", "DejaVu Sans", false, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVuSans-Bold.ttf", "DejaVu Sans", true, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}};
constexpr Face NotoEmoji{"NotoColorEmoji.ttf", "Noto Color Emoji", false,
                         "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};

// The error_code overload makes an unreadable or missing path answer false instead of throwing.
bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

#ifdef TUMBLETON_HAS_FONTCONFIG
// The file fontconfig has for exactly that family; nothing when it would only offer a substitute.
std::optional<std::filesystem::path> ByFontconfig(const Face& face) {
    // A static local, so fontconfig is initialised once and a failure holds for the rest of the
    // run.
    static const bool ready = FcInit() == FcTrue;
    if (!ready) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    // FcFontMatch expects both substitutions to have been applied to the pattern: this one adds
    // the configuration's rules, the next fills in the properties still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::optional<std::filesystem::path> found;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    // A match is normally returned even when the family is not installed, so the name is compared
    // before the file is accepted. Asking for Quicksand and being offered DejaVu Sans therefore
    // finds nothing here, and Locate moves on to the Debian path.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(face.family)) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        Exists(reinterpret_cast<char*>(file)))
        found = std::filesystem::path(reinterpret_cast<char*>(file));
    // The family and file strings belong to the match, so it is released only after the path has
    // been copied into found.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}
#else
std::optional<std::filesystem::path> ByFontconfig(const Face&) {
    return std::nullopt;
}
#endif

// A copy shipped with the game first (the Android and web builds carry theirs), then the system's: at
// Debian's path, where the package the game depends on puts it, and else wherever fontconfig knows of
// it. Debian's path comes before fontconfig because asking fontconfig first reads its whole setup
// (some ninety files and the caches of every font folder, about 7 ms) before the first frame, only to
// answer that same file.
std::optional<std::filesystem::path> Locate(const Face& face) {
    if (auto shipped = AssetFolder::Path() / "fonts" / face.file; Exists(shipped)) return shipped;
    if (Exists(face.debianPath)) return std::filesystem::path(face.debianPath);
    if (auto known = ByFontconfig(face)) return known;
    return std::nullopt;
}

}  // namespace

bool FontFiles::StartTtf() {
    FontState& s = S();
    if (!s.ttfTried) {
        s.ttfTried = true;
        // SDL_ttf may already have been started elsewhere, and then it is used as it is, without a
        // second TTF_Init.
        s.ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!s.ttfReady)
            Log::Problem("fonts", std::string("cannot start SDL_ttf (") + TTF_GetError() +
                                      "): the game shows no text or art");
    }
    return s.ttfReady;
}

std::optional<std::filesystem::path> FontFiles::Text(bool bold) {
#ifdef __EMSCRIPTEN__
    std::optional<std::filesystem::path>& known = S().text[bold];
    if (known) return known;
    if ((known = Locate(Quicksand[bold]))) return known;
    if ((known = Locate(DejaVu[bold]))) return known;
#else
    if (auto found = Locate(Quicksand[bold])) return found;
    if (auto found = Locate(DejaVu[bold])) return found;
#endif
    Log::Problem("text font",
                 "no text font found (Quicksand or DejaVu Sans; Debian: fonts-quicksand, fonts-dejavu-core): "
                 "the game shows no text");
    return std::nullopt;
}

std::optional<std::filesystem::path> FontFiles::Emoji() {
    // An override replaces the search entirely: when its file is missing the answer is nullopt,
    // even if Noto Color Emoji is installed.
    if (!S().emojiOverride.empty()) {
        if (Exists(S().emojiOverride)) return S().emojiOverride;
        Log::Problem("emoji font " + S().emojiOverride.string(),
                     "emoji font not found: " + S().emojiOverride.string() +
                         " (tiles are drawn as coloured shapes with letters)");
        return std::nullopt;
    }
    if (auto found = Locate(NotoEmoji)) return found;
    Log::Problem(
        "emoji font",
        "emoji font not found (Noto Color Emoji; Debian: fonts-noto-color-emoji): tiles are drawn as "
        "coloured shapes with letters");
    return std::nullopt;
}

TTF_Font* FontFiles::Open(const std::filesystem::path& file, int pointSize) {
#ifdef __EMSCRIPTEN__
    std::vector<char>& bytes = S().files[file];
    if (bytes.empty()) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (bytes.empty()) {
        TTF_SetError("cannot read %s", file.c_str());
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = memory ? TTF_OpenFontRW(memory, 1, pointSize) : nullptr;
    // A page draws its text at two pixels per CSS pixel and more, where the font's hinting program
    // changes little of the picture but was the largest part of making a new text mid-round.
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
#else
    return TTF_OpenFont(file.c_str(), pointSize);
#endif
}

// Takes effect at the next call to Emoji; a GlyphAtlas that has already opened its font keeps it
// until its Clear.
void FontFiles::SetEmojiPath(const std::filesystem::path& path) {
    S().emojiOverride = path;
}

}  // namespace engine
