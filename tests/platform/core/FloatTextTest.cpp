// Numbers in save files: the portable text conversions (those of the web build) give exactly the bytes
// and readings of the standard library's to_chars and from_chars. Under a library without them (the
// web build's) the library column is the portable one itself, so these checks run natively.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/core/FloatText.h"

namespace {

using namespace engine;

// The same bits as another type (std::bit_cast, which the web build's library lacks).
template <class To, class From>
To As(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

template <class Number>
std::string Library(Number value) {
    char buffer[512];
    auto [end, ec] = FloatText::ToFixed(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "error";
}

template <class Number>
std::string Portable(Number value) {
    char buffer[512];
    auto [end, ec] = FloatText::Portable::ToFixed(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "error";
}

// Compares a batch and reports the first few mismatches only, so a broken branch does not flood.
template <class Number, class Values>
void ExpectSameText(const Values& values) {
    int mismatches = 0;
    for (Number v : values)
        if (Library(v) != Portable(v) && ++mismatches <= 5)
            ADD_FAILURE() << std::hexfloat << v << ": library " << Library(v) << ", portable " << Portable(v);
    EXPECT_EQ(mismatches, 0);
}

TEST(FloatText, WritesTheShortestPlainDecimal) {
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"},
        {-0.0, "-0"},
        {4.35, "4.35"},
        {1e-7, "0.0000001"},
        {2.0 / 3, "0.6666666666666666"},
        {1e22, "10000000000000000000000"},
        {1e23, "99999999999999991611392"},  // too large for exact integers: its exact value
        {9007199254740993.0, "9007199254740992"},
    };
    for (const auto& [value, text] : doubles) EXPECT_EQ(Portable(value), text);
    EXPECT_EQ(Portable(0.1f), "0.1");
    EXPECT_EQ(Portable(16777217.0f), "16777216");
    EXPECT_EQ(Portable(3.4e38f), "339999995214436424907732413799364296704");
    EXPECT_EQ(Portable(std::numeric_limits<double>::infinity()), "inf");
}

TEST(FloatText, PortableTextMatchesTheLibraryForDoubles) {
    std::vector<double> values = {std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  0.3,
                                  1e21,
                                  123456789012345678.0};
    // Next to a power of two the gap below is half the gap above: the hard case for shortest digits.
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
    std::mt19937_64 bits(20260101);
    for (int i = 0; i < 20000; ++i) {
        const double any = As<double>(bits());
        if (std::isfinite(any)) values.push_back(any);
    }
    // What the game writes: a few digits, around the sizes of scores and volumes.
    std::uniform_real_distribution<double> play(0, 100000);
    for (int i = 0; i < 5000; ++i) values.push_back(std::round(play(bits)) / 100);
    ExpectSameText<double>(values);
}

TEST(FloatText, PortableTextMatchesTheLibraryForFloats) {
    std::vector<float> values = {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                                 0.1f, 1e10f, 0.94428575f};
    for (int e = -149; e <= 127; ++e) values.push_back(std::ldexp(1.0f, e));
    std::mt19937 bits(7);
    for (int i = 0; i < 20000; ++i) {
        const float any = As<float>(static_cast<uint32_t>(bits()));
        if (std::isfinite(any)) values.push_back(any);
    }
    ExpectSameText<float>(values);
}

TEST(FloatText, PortableReadingMatchesTheLibrary) {
    const char* inputs[] = {
        "12.5",    "00012.50",  "-0",       ".5",
        "1.",      "1E5",       "1.5e3x",   "1e",
        "1e+",     "0x10",      "4.9e-324",
        "1e-310",                                                       // subnormal: read, not out of range
        "1e-400",  "1e400",     "-1e400",   "2.4703282292062327e-324",  // out of range
        "+1",      " 1",        ".",        "-",
        "e5",      "",  // no number
        "inf",     "-INFINITY", "infin",    "nan",
        "nan(12)", "nan(",
    };
    for (const char* text : inputs) {
        const char* last = text + std::strlen(text);
        double library = -7, portable = -7;
        const auto a = FloatText::FromChars(text, last, library);
        const auto b = FloatText::Portable::FromChars(text, last, portable);
        EXPECT_EQ(a.ptr - text, b.ptr - text) << '"' << text << '"';
        EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
        if (!std::isnan(library))
            EXPECT_EQ(As<uint64_t>(library), As<uint64_t>(portable)) << '"' << text << '"';
        else
            EXPECT_TRUE(std::isnan(portable)) << text;
    }
}

TEST(FloatText, WrittenTextReadsBackAsTheSameNumber) {
    std::mt19937_64 bits(99);
    for (int i = 0; i < 5000; ++i) {
        const double value = As<double>(bits());
        if (!std::isfinite(value)) continue;
        const std::string text = Portable(value);
        double back = 0;
        const auto [end, ec] = FloatText::Portable::FromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(ec, std::errc()) << text;
        ASSERT_EQ(end, text.data() + text.size()) << text;
        ASSERT_EQ(back, value) << text;
    }
}

TEST(FloatText, RefusesABufferTooSmall) {
    char buffer[4];
    EXPECT_EQ(FloatText::Portable::ToFixed(buffer, buffer + sizeof buffer, 12345.5).ec,
              std::errc::value_too_large);
    EXPECT_EQ(FloatText::ToFixed(buffer, buffer + sizeof buffer, 12345.5).ec, std::errc::value_too_large);
}

}  // namespace
