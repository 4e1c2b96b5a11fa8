#pragma once
// The string cipher again under the game's other name for it; exactly Security's two functions.

#include <string>
#include <string_view>

namespace Tessel::Utils {

class Utils final {
public:
    static std::string Encrypt(std::string_view strToEncrypt, std::string_view strKey);
    static std::string Decrypt(std::string_view strEncrypted, std::string_view strKey);
};

}  // namespace Tessel::Utils
