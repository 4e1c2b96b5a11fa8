// The string cipher on any input: "PASS PHRASE\nTEXT" (no line break: an empty pass phrase). Deciphering
// either fails with the error text or gives ASCII that enciphers and deciphers back to itself; enciphering
// never fails and deciphers back to the text as ASCII.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "profile/utils/Security.h"

using namespace tumbleton;

using Tessel::Utils::Security;

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    const std::string_view key =
        split == std::string_view::npos ? std::string_view() : input.substr(0, split);
    const std::string_view text = split == std::string_view::npos ? input : input.substr(split + 1);

    const std::string plain = Security::Decrypt(text, key);
    if (!Security::IsError(plain)) {
        fuzz::Check(IsAscii(plain), "deciphered text is not ASCII");
        const std::string cipher = Security::Encrypt(plain, key);
        fuzz::Check(!Security::IsError(cipher), "deciphered text cannot be enciphered again");
        fuzz::Check(Security::Decrypt(cipher, key) == plain,
                    "deciphered text does not travel back and forth");
    }

    const std::string cipher = Security::Encrypt(text, key);
    fuzz::Check(!Security::IsError(cipher), "enciphering failed");
    const std::string back = Security::Decrypt(cipher, key);
    // A text that itself begins like the error text cannot be told from a failure: the cipher's callers
    // decipher JSON, which never does.
    if (text.starts_with(Security::ErrorPrefix)) return 0;
    fuzz::Check(!Security::IsError(back) && IsAscii(back), "an enciphered text does not decipher to ASCII");
    if (IsAscii(text)) fuzz::Check(back == text, "an ASCII text does not decipher to itself");
    return 0;
}
