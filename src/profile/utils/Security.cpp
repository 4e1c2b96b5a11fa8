#include "profile/utils/Security.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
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

// The most recent OpenSSL reason, for the error text.
std::string OpenSslReason(const char* step) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return std::string(step) + " failed.";
    std::array<char, 256> text{};
    ERR_error_string_n(code, text.data(), text.size());
    return std::string(step) + " failed: " + text.data();
}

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
    unsigned int length = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), key.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != key.size())
        throw CipherFailure(OpenSslReason("MD5"));
    return key;
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string RunCipher(std::string_view input, std::string_view strKey, bool encrypt) {
    const auto key = DeriveKey(strKey);
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt) != 1)
        throw CipherFailure(OpenSslReason("TripleDES set-up"));
    std::string out(input.size() + kBlock, '\0');
    int written = 0;
    int finished = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(context.get(), outBytes, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        throw CipherFailure(OpenSslReason("TripleDES"));
    if (EVP_CipherFinal_ex(context.get(), outBytes + written, &finished) != 1) {
        ERR_clear_error();
        throw CipherFailure(encrypt ? "TripleDES failed." : "Padding is invalid and cannot be removed.");
    }
    out.resize(static_cast<size_t>(written + finished));
    return out;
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
