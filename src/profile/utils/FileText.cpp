/*
 * Chooses a decoding from the leading bytes and returns UTF-8: text marked as UTF-16 goes through
 * FromUtf16, and anything else is copied out without a check that it is valid UTF-8.
 */
#include "profile/utils/FileText.h"

#include "profile/utils/Utf8.h"

namespace Tessel::Utils {
namespace {

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    auto unitAt = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    std::string out;
    // An odd last byte makes no unit and is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = static_cast<char32_t>(unitAt(i));
        // A pair is joined only when all four bytes are there: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600. A lone half goes to Utf8::Append as it is.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const auto low = static_cast<char32_t>(unitAt(i + 2));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        Utf8::Append(out, unit);
    }
    return out;
}

}  // namespace

std::string FileText::FromBytes(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    return std::string(bytes);
}

}  // namespace Tessel::Utils
