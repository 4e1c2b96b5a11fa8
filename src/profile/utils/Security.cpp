#include "profile/utils/Security.h"

// OpenSSL's block functions for DES and MD5 rather than its EVP layer: the same bytes, and in the web
// build some twenty kilobytes of code instead of the 1.4 MB the EVP layer's providers bring along.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>
#include <openssl/md5.h>

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "profile/utils/Base64.h"
#include "profile/utils/Utf8.h"

namespace Tessel::Utils {
namespace {

constexpr int kBlock = 8;

struct CipherFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ToAscii(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = Utf8::Next(text, pos);
        out += c < 128 ? std::string(1, static_cast<char>(c)) : c > 0xFFFF ? "??" : "?";
    }
    return out;
}

std::string FromAscii(std::string bytes) {
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    return bytes;
}

// The TripleDES key: the 16-byte MD5 digest of the pass phrase's ASCII bytes; bytes 0-7 serve as the
// first and third DES key, bytes 8-15 as the second.
std::array<unsigned char, 16> DeriveKey(std::string_view strKey) {
    const std::string ascii = ToAscii(strKey);
    std::array<unsigned char, 16> key{};
    MD5(reinterpret_cast<const unsigned char*>(ascii.data()), ascii.size(), key.data());
    return key;
}

// Two-key TripleDES in ECB with PKCS #7 padding: encrypting adds 1 to 8 bytes of padding, decrypting
// checks and removes them.
std::string RunCipher(std::string_view input, std::string_view strKey, bool encrypt) {
    const auto key = DeriveKey(strKey);
    DES_cblock first, second;
    std::memcpy(first, key.data(), kBlock);
    std::memcpy(second, key.data() + kBlock, kBlock);
    DES_key_schedule k1, k2;
    DES_set_key_unchecked(&first, &k1);
    DES_set_key_unchecked(&second, &k2);
    std::string bytes(input);
    if (encrypt)
        bytes.append(kBlock - bytes.size() % kBlock, static_cast<char>(kBlock - bytes.size() % kBlock));
    for (size_t at = 0; at < bytes.size(); at += kBlock) {
        auto* block = reinterpret_cast<DES_cblock*>(bytes.data() + at);
        DES_ecb2_encrypt(block, block, &k1, &k2, encrypt ? DES_ENCRYPT : DES_DECRYPT);
    }
    if (encrypt) return bytes;
    const auto pad = static_cast<unsigned char>(bytes.back());
    if (pad < 1 || pad > kBlock ||
        bytes.find_first_not_of(static_cast<char>(pad), bytes.size() - pad) != std::string::npos)
        throw CipherFailure("Padding is invalid and cannot be removed.");
    bytes.resize(bytes.size() - pad);
    return bytes;
}

std::string Failed(const std::exception& failure) {
    return std::string(Security::ErrorPrefix) + failure.what();
}

}  // namespace

std::string Security::Encrypt(std::string_view strToEncrypt, std::string_view strKey) {
    try {
        return Base64::Encode(RunCipher(ToAscii(strToEncrypt), strKey, true));
    } catch (const std::exception& failure) {
        return Failed(failure);
    }
}

std::string Security::Decrypt(std::string_view strEncrypted, std::string_view strKey) {
    try {
        const auto bytes = Base64::Decode(strEncrypted);
        if (!bytes) throw CipherFailure("The input is not a valid Base64 text.");
        if (bytes->empty() || bytes->size() % kBlock != 0)
            throw CipherFailure("Length of the data to decrypt is invalid.");
        return FromAscii(RunCipher(*bytes, strKey, false));
    } catch (const std::exception& failure) {
        return Failed(failure);
    }
}

}  // namespace Tessel::Utils
