// The string cipher: MD5-derived two-key TripleDES in ECB with PKCS #7 padding, in Base64.
// The expected texts were made outside the game with the openssl and md5sum tools (three-key EDE with
// the first key repeated, which is the same cipher), so they pin the bytes, not just a round trip.

#include <gtest/gtest.h>

#include "profile/utils/Base64.h"
#include "profile/utils/Security.h"
#include "profile/utils/Utils.h"

namespace {

using Tessel::Utils::Base64;
using Tessel::Utils::Security;

constexpr const char* kKey = "Qz7rTk2WpX";

TEST(Security, EnciphersToTheKnownBytes) {
    struct Case {
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"", "XUjg8WXzSNc="},                      // no bytes: one block of padding, 12 characters
        {"12345678", "nQzgEpzu7addSODxZfNI1w=="},  // one full block: a second block of padding, 24 characters
        {R"({"current_avatar_intdata":13})", "dH/QWPNQ3nWw4g2MVz4W818lGzSAMdDWsb51J6cYA8k="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Security::Encrypt(c.plain, kKey), c.cipher) << c.plain;
        EXPECT_EQ(Security::Decrypt(c.cipher, kKey), c.plain) << c.cipher;
        EXPECT_EQ(Tessel::Utils::Utils::Encrypt(c.plain, kKey), c.cipher) << c.plain;
        EXPECT_EQ(Tessel::Utils::Utils::Decrypt(c.cipher, kKey), c.plain) << c.cipher;
    }
    EXPECT_EQ(Security::Encrypt(R"({"current_avatar_intdata":13})", "other-key"),
              "ph7VFAhm9tfTNANYanfuOOUtEb2hPvI92TswPzgMQYU=");
}

TEST(Security, TextIsTakenAsAscii) {
    EXPECT_EQ(Security::Encrypt("Hello\xC3\xA9", kKey), "uXgGHoQza3E=");  // the same as "Hello?"
    EXPECT_EQ(Security::Decrypt(Security::Encrypt("Hello\xC3\xA9", kKey), kKey), "Hello?");
    EXPECT_EQ(Security::Decrypt(Security::Encrypt("a\xF0\x9F\x8D\x8E", kKey), kKey), "a??");  // two halves
    EXPECT_EQ(Security::Decrypt("/tmWjKp1MPo=", kKey), "caf??");  // enciphered UTF-8 bytes of "café"
}

TEST(Security, FailuresComeBackAsTheErrorText) {
    const char* bad[] = {
        "not base64!",
        "MTIzNDU=",      // 5 bytes: not a whole block
        "",              // no block at all
        "bmlWJHBo4xo=",  // one block whose padding does not check out
    };
    for (const char* text : bad) {
        const std::string result = Security::Decrypt(text, kKey);
        EXPECT_TRUE(result.starts_with("Wrong Input. ")) << text << " -> " << result;
        EXPECT_GT(result.size(), std::string_view("Wrong Input. ").size()) << "the reason follows";
    }
    // Under another pass phrase the padding almost never checks out; when it does, the text is noise.
    const std::string other = Security::Decrypt("dH/QWPNQ3nWw4g2MVz4W818lGzSAMdDWsb51J6cYA8k=", "other-key");
    EXPECT_NE(other, R"({"current_avatar_intdata":13})");
}

TEST(Base64, EncodesAndDecodesTheStandardAlphabet) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n"), "foobar");  // a file with line breaks still reads
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    for (const char* text : {"Zg=", "Zg===", "Z", "Zm9v!", "Zg==Zg==", "=Zg=", "Zm9vY", "===="})
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

}  // namespace
