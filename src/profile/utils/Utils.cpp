/*
 * Passes both calls on to Security unchanged, so a failure comes back as text starting with
 * Security::ErrorPrefix.
 */
#include "profile/utils/Utils.h"

#include "profile/utils/Security.h"

namespace Tessel::Utils {

std::string Utils::Encrypt(std::string_view strToEncrypt, std::string_view strKey) {
    return Security::Encrypt(strToEncrypt, strKey);
}

std::string Utils::Decrypt(std::string_view strEncrypted, std::string_view strKey) {
    return Security::Decrypt(strEncrypted, strKey);
}

}  // namespace Tessel::Utils
