#pragma once
// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" filling), on one line without breaks.

#include <optional>
#include <string>
#include <string_view>

namespace Tessel::Utils {

class Base64 final {
public:
    static std::string Encode(std::string_view bytes);
    // nullopt for text that is not Base64. Line breaks, blanks and tabs are skipped, so a file that an
    // editor has wrapped or ended with a new line still decodes.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Tessel::Utils
