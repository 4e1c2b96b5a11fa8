/*
 * Converts bytes to Base64 text and back, three bytes to four digits. Encode indexes the alphabet
 * directly, while Decode looks digits up in the inverse table built from that alphabet at compile
 * time. Decode checks the whole text before it unpacks a single byte, so malformed text yields
 * nullopt and not a partial result.
 */
#include "profile/utils/Base64.h"

#include <array>
#include <cstdint>

namespace Tessel::Utils {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> DecodeTable() {
    std::array<int, 256> table{};
    // -1 marks a character outside the alphabet; 0 cannot serve, as it is the value of "A".
    table.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Missing bytes count as zero so the digits stay aligned. The single byte "M" (77) gives
        // the digits 19 and 16, then two fillers as j exceeds n: "TQ==".
        for (size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (size_t j = 0; j < 4; ++j) out += j <= n ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    static constexpr auto table = DecodeTable();
    std::string digits;
    size_t padding = 0;
    for (char c : text) {
        if (IsSkipped(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0 || table[static_cast<unsigned char>(c)] < 0) return std::nullopt;  // data after "="
        digits += c;
    }
    // Filling is required: "TQ==" passes, "TQ" does not.
    if ((digits.size() + padding) % 4 != 0 || padding > 2 || (padding > 0 && digits.size() % 4 == 0))
        return std::nullopt;
    if (digits.size() % 4 == 1) return std::nullopt;
    std::string out;
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : digits) {
        group = group << 6 | static_cast<std::uint32_t>(table[static_cast<unsigned char>(c)]);
        bits += 6;
        // At most 12 bits are pending here; older ones shift out of the unsigned group harmlessly.
        // Bits left at the end are dropped, 4 of them for "TQ==".
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace Tessel::Utils
