/*
 * Turns UTF-8 into code points and back, one at a time, with no state kept between calls. Next
 * takes the length from the lead byte, gathers six bits from each continuation byte and only then
 * judges the value; Append picks the length from the value. Whatever Append writes, Next reads
 * back as one code point.
 */
#include "profile/utils/Utf8.h"

namespace Tessel::Utils {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& pos) {
    // Needs pos below text.size(): the lead byte is read before any length check.
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        ++pos;
        return Replacement;
    }
    // A sequence cut off by the end costs one byte, so the bytes after its lead are tried again as
    // leads.
    if (pos + length > text.size()) {
        ++pos;
        return Replacement;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return Replacement;
        }
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // smallest is indexed by length: C0 80 gives 0, below 0x80, so it is refused.
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || IsSurrogate(codePoint)) {
        ++pos;
        return Replacement;
    }
    pos += length;
    return codePoint;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    // Comes before the size tests, as a surrogate would otherwise fit the three-byte branch.
    if (IsSurrogate(codePoint) || codePoint > 0x10FFFF) codePoint = Replacement;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace Tessel::Utils
