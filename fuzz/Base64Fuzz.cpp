// Base64 decoding of any text (the enciphered save's outer form). A text it accepts must be a whole
// number of four-digit groups once blanks are skipped, and what it gives must encode and decode back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "profile/utils/Base64.h"

using namespace tumbleton;

using Tessel::Utils::Base64;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bytes = Base64::Decode(text);
    if (!bytes) return 0;
    std::string digits;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') digits += c;
    const std::string encoded = Base64::Encode(*bytes);
    fuzz::Check(encoded.size() == digits.size(), "an accepted text is not as long as its bytes' encoding");
    const auto back = Base64::Decode(encoded);
    fuzz::Check(back && *back == *bytes, "the encoding of decoded bytes does not decode to them");
    return 0;
}
