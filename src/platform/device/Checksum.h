#pragma once
// The checksum our own files carry to tell a whole file from a damaged one (not a defence against
// anyone who means harm): 64-bit FNV-1a, as lowercase hexadecimal.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline std::string ChecksumHex(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char text[17];
    const auto result = std::to_chars(text, text + sizeof text, hash, 16);
    return std::string(text, result.ptr);
}

}  // namespace engine
