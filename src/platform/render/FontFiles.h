#pragma once
// FontFiles: where the two fonts of the game are found, and SDL_ttf started on first need (so start-up
// to the first frame never waits for fonts). The text font is the rounded Quicksand Bold, else DejaVu
// Sans Bold; the art is Noto Color Emoji. A font shipped in the asset folder's "fonts" comes first
// (the Android package will carry its own copies).

#include <filesystem>
#include <optional>

namespace engine {

class FontFiles final {
public:
    // Starts SDL_ttf once; false (logged once) when it cannot start.
    static bool StartTtf();

    // The first text font that exists; nullopt (logged once with every path tried) when none does.
    static std::optional<std::filesystem::path> Text(bool bold);
    // The colour emoji font, or nullopt (logged once with the path that was not found).
    static std::optional<std::filesystem::path> Emoji();

    // Points the emoji font at another file (a test shows the fallback with a path that does not exist);
    // an empty path goes back to the usual places.
    static void SetEmojiPath(const std::filesystem::path& path);

    // Noto Color Emoji is a bitmap font with one strike: it opens at exactly this size.
    static constexpr int EmojiPointSize = 109;
};

}  // namespace engine
