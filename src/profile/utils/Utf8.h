#pragma once
// UTF-8 walking shared by the save file's writer, its reader and the cipher's ASCII step.

#include <cstddef>
#include <string>
#include <string_view>

namespace Tessel::Utils {

class Utf8 final {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // Decodes the code point at `pos` and advances `pos` past it. A malformed or truncated sequence
    // yields Replacement and advances one byte, so every input is walked to its end.
    static char32_t Next(std::string_view text, size_t& pos);
    // Appends `codePoint` in UTF-8; surrogates and values past U+10FFFF become Replacement.
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace Tessel::Utils
