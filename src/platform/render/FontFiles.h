#pragma once
// FontFiles: where the two fonts of the game are found, and SDL_ttf started on first need (so start-up
// to the first frame never waits for fonts). The text font is the rounded Quicksand Bold, else DejaVu
// Sans Bold; the art is Noto Color Emoji. Each is looked for in the asset folder's "fonts" (the Android
// and web packages carry their own copies), then at the path where Debian's package puts it, then
// through fontconfig by its family name. A missing font is a problem the player is told about.

#include <filesystem>
#include <optional>

typedef struct _TTF_Font TTF_Font;  // SDL_ttf's

namespace engine {

class FontFiles final {
public:
    // Starts SDL_ttf once; false (logged once) when it cannot start.
    static bool StartTtf();

    // The text font's file; nullopt (a problem, said once) when neither family is found.
    static std::optional<std::filesystem::path> Text(bool bold);
    // The colour emoji font's file, or nullopt (a problem, said once).
    static std::optional<std::filesystem::path> Emoji();

    // Opens the font of `file` at `pointSize`: TTF_OpenFont, nullptr with TTF_GetError's reason. In a
    // browser the file is read once into memory and its fonts are opened from there, because FreeType
    // reads a file's font as it lays out each glyph, and a page's round must not touch its file system.
    static TTF_Font* Open(const std::filesystem::path& file, int pointSize);

    // Points the emoji font at another file (a test shows the fallback with a path that does not exist);
    // an empty path goes back to the usual places.
    static void SetEmojiPath(const std::filesystem::path& path);

    // Noto Color Emoji is a bitmap font with one strike: it opens at exactly this size.
    static constexpr int EmojiPointSize = 109;
};

}  // namespace engine
