#pragma once
// The string cipher of the enciphered save file: TripleDES (two-key, ECB, PKCS #7 padding) under the
// MD5 digest of a pass phrase, in Base64.
//
//   std::string file = Security::Encrypt(json, passPhrase);
//   std::string json = Security::Decrypt(file, passPhrase);   // "Wrong Input. ..." when it cannot
//
// Texts are taken as ASCII both ways: a character above 127 becomes "?" (one outside the basic plane
// "??", as two UTF-16 halves would). Failures never throw; they come back as "Wrong Input. " followed by
// the reason. Pure functions: a new cipher and digest on every call, nothing shared.

#include <string>
#include <string_view>

namespace Tessel::Utils {

class Security final {
public:
    static constexpr std::string_view ErrorPrefix = "Wrong Input. ";

    static std::string Encrypt(std::string_view strToEncrypt, std::string_view strKey);
    static std::string Decrypt(std::string_view strEncrypted, std::string_view strKey);

    static bool IsError(std::string_view result) { return result.starts_with(ErrorPrefix); }
};

}  // namespace Tessel::Utils
