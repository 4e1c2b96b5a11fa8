// The save file's JSON text: what the writer produces and what the reader accepts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonWriter.h"
#include "profile/utils/Utf8.h"

namespace {

using Tessel::Utils::JsonObject;
using Tessel::Utils::JsonReader;
using Tessel::Utils::JsonValue;
using Tessel::Utils::JsonWriter;

// Reports a failed read with the input and the reader's error, then hands back a default
// JsonValue. EXPECT does not stop the caller, so a caller that goes on to dereference a part of
// the value needs its own ASSERT first.
JsonValue ReadOk(std::string_view text) {
    auto result = JsonReader::Read(text);
    EXPECT_TRUE(result) << text << " -> " << result.error;
    return result ? *result.value : JsonValue();
}

// Passes the text as a bare top-level value, so the expected strings below are the quoted text
// alone, with no object around it.
std::string WriteText(std::string_view text) {
    return JsonWriter::Write(JsonValue(text));
}

TEST(JsonWriter, WritesTheStoreWithoutWhitespaceInMemberOrder) {
    JsonObject store;
    store.Set("current_avatar_intdata", 13);
    store.Set("purchased_avatars_int_list", JsonValue::IntList{3, 7});
    store.Set("current_high_score_intdata", 25000);
    store.Set("current_exp_intdata", 25);
    // The order of the Set calls above is the order expected in the text; nothing is sorted by
    // name. The two raw strings are joined by the compiler, so the comma that ends the first one
    // belongs to the JSON.
    EXPECT_EQ(JsonWriter::Write(store), R"({"current_avatar_intdata":13,"purchased_avatars_int_list":[3,7],)"
                                        R"("current_high_score_intdata":25000,"current_exp_intdata":25})");
}

TEST(JsonWriter, WritesEveryKindOfValue) {
    JsonObject nested;
    nested.Set("n", nullptr);
    JsonObject object;
    object.Set("t", true);
    object.Set("f", false);
    // Written as a subtraction because 2147483648 does not fit in an int: negating that literal
    // would give a wider type, and the smallest int would not be what is tested.
    object.Set("neg", -2147483647 - 1);
    // The magnitude is 2^53 + 1, which a double cannot hold. A writer that went through floating
    // point would end in 992 instead of 993.
    object.Set("big", std::int64_t{-9007199254740993});
    object.Set("empty_list", JsonValue::IntList{});
    object.Set("mixed", JsonValue::List{JsonValue(1), JsonValue("a"), JsonValue(JsonObject{})});
    object.Set("nested", nested);
    EXPECT_EQ(JsonWriter::Write(object),
              R"({"t":true,"f":false,"neg":-2147483648,"big":-9007199254740993,"empty_list":[],)"
              R"("mixed":[1,"a",{}],"nested":{"n":null}})");
}

TEST(JsonWriter, EscapesEverythingOutsidePrintableAscii) {
    // The text as bytes in memory, and the JSON expected for it with its quotes. Both are
    // std::string so that a zero byte can be part of the text.
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\v", R"("\u000b")"},
        {std::string("\0", 1), R"("\u0000")"},
        {"\x7f", R"("\u007f")"},
        {"caf\xC3\xA9", R"("caf\u00e9")"},
        {"\xE2\x98\x80", R"("\u2600")"},            // sun, one code unit
        {"\xF0\x9F\x8D\x8E", R"("\ud83c\udf4e")"},  // apple, outside the basic plane: two halves
        {"a/b ~", R"("a/b ~")"},                    // slash and the printable range stay as they are
        {"bad\xFFtail", R"("bad\ufffdtail")"},      // a byte that is no UTF-8 is not passed through
    };
    for (const auto& c : cases) EXPECT_EQ(WriteText(c.text), c.written) << c.written;
}

TEST(JsonWriter, FloatsAlwaysHaveAPointAndReadBackToTheSameFloat) {
    // The list holds both zeros, values with no exact binary form, and the ends of the float
    // range. 16777217 is 2^24 + 1, which a float cannot hold, so the value tested is really
    // 16777216.
    const float values[] = {0.0f,
                            -0.0f,
                            1.0f,
                            0.1f,
                            -2.5f,
                            3.14159274f,
                            1e-7f,
                            16777217.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            123456789.0f};
    for (float value : values) {
        const std::string text = JsonWriter::Write(JsonValue(value));
        // The point decides the kind on the way back: "1" would be read as a 64-bit integer, "1.0"
        // as a double. Without it the check for a double below would fail for whole numbers.
        EXPECT_NE(text.find('.'), std::string::npos) << text;
        // No exponent either, so the largest and the smallest floats must be written out in full
        // digits.
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        const JsonValue back = ReadOk(text);
        // Has to be an ASSERT: the lines below dereference As<double>(), which has nothing to
        // point to for another kind.
        ASSERT_TRUE(back.Is<double>()) << text;
        EXPECT_EQ(static_cast<float>(*back.As<double>()), value) << text;
        // The sign is compared apart because -0.0f == 0.0f holds, so the line above would not
        // notice a lost minus.
        EXPECT_EQ(std::signbit(static_cast<float>(*back.As<double>())), std::signbit(value)) << text;
    }
}

TEST(JsonWriter, NumbersWithoutAJsonFormAreWrittenAsNull) {
    // JSON has no notation for infinity or NaN. Writing null keeps the text readable, at the price
    // that the number does not come back.
    EXPECT_EQ(JsonWriter::Write(JsonValue(std::numeric_limits<float>::infinity())), "null");
    EXPECT_EQ(JsonWriter::Write(JsonValue(std::nan(""))), "null");
}

TEST(JsonReader, ReadsObjectsInMemberOrderWithTheReadersKinds) {
    // Spaces, a newline, a tab and a carriage return stand around the tokens, so all four kinds of
    // JSON whitespace are skipped in one input.
    const JsonValue value =
        ReadOk(" {\n\t\"a\" : 13 ,\r\"b\":[3,7], \"c\":1.5,\"d\":\"x\",\"e\":null,\"f\":{\"g\":false}} ");
    const auto* object = value.As<JsonObject>();
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->Size(), 6u);
    EXPECT_EQ(object->Members()[0].first, "a");
    // The expected values are built with the kinds the reader makes: whole numbers are
    // std::int64_t, and a list of them is a general List and not the IntList that the writer's
    // tests put in.
    EXPECT_EQ(*object->Find("a"), JsonValue(std::int64_t{13}));
    EXPECT_EQ(*object->Find("b"),
              JsonValue(JsonValue::List{JsonValue(std::int64_t{3}), JsonValue(std::int64_t{7})}));
    EXPECT_EQ(*object->Find("c"), JsonValue(1.5));
    EXPECT_EQ(*object->Find("d"), JsonValue("x"));
    EXPECT_TRUE(object->Find("e")->IsNull());
    EXPECT_EQ(*object->Find("f")->As<JsonObject>()->Find("g"), JsonValue(false));
}

TEST(JsonReader, IsLenientAboutCommasAndRepeatedNames) {
    // Three liberties in one list: a missing comma between 1 and 2, a doubled one before 3 and one
    // left over at the end. None of them adds an element or a null.
    EXPECT_EQ(ReadOk("[1 2,,3,]"), ReadOk("[1,2,3]"));
    // The same for objects, with a comma before the first member as well.
    EXPECT_EQ(ReadOk("{,\"a\":1 \"b\":2,}"), ReadOk("{\"a\":1,\"b\":2}"));
    // A repeated name keeps its last value, in the place where the name first stood.
    const JsonValue value = ReadOk(R"({"a":1,"b":2,"a":3})");
    const auto& members = value.As<JsonObject>()->Members();
    // Two members, not three: the second "a" replaces the value 1 with 3 and does not move behind
    // "b".
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].first, "a");
    EXPECT_EQ(members[0].second, JsonValue(std::int64_t{3}));
}

TEST(JsonReader, ReadsTextEscapes) {
    struct Case {
        std::string json;
        std::string text;
    };
    // Hexadecimal digits are taken in either case. A text without its closing quote is accepted up
    // to the end of the input, unlike an unclosed list or object, which fails in
    // FailsOnInputItCannotRead.
    const Case cases[] = {
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("caf\u00e9")", "caf\xC3\xA9"},
        {R"("\u00E9")", "\xC3\xA9"},
        {R"("\ud83c\udf4e")", "\xF0\x9F\x8D\x8E"},  // a surrogate pair joins into one character
        {R"("\ud83cx")", "\xEF\xBF\xBDx"},          // a lone half cannot stand in UTF-8
        {R"("a\qb")", "ab"},                        // an unknown escape drops both characters
        {R"("runs to the end)", "runs to the end"},
        {"\"raw caf\xC3\xA9\"", "raw caf\xC3\xA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadOk(c.json), JsonValue(c.text)) << c.json;
}

TEST(JsonReader, WhatTheWriterWritesReadsBack) {
    // One text with a character from each group the writer treats differently: control characters,
    // quote and backslash, plain printable ones, and characters of two, three and four UTF-8
    // bytes.
    std::string every;
    for (char32_t c : {U'\0', U'\x01', U'\x1f', U' ', U'"', U'\\', U'/', U'~', U'\x7f', U'\xe9', U'\x2600',
                       U'\xfffd', U'\x1f34e'})
        Tessel::Utils::Utf8::Append(every, c);
    JsonObject object;
    // Used as name and as value, so member names must go through the same escaping and reading as
    // texts do.
    object.Set(every, every);
    object.Set("list", JsonValue::IntList{-1, 0, 2147483647});
    const JsonValue back = ReadOk(JsonWriter::Write(object));
    const auto* read = back.As<JsonObject>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read->Find(every), JsonValue(every));
    // The texts are compared, not the objects: the list went in as an IntList and comes back as a
    // List, yet both must be written alike.
    EXPECT_EQ(JsonWriter::Write(*read), JsonWriter::Write(object));
}

// Numbers as RFC 8259 writes them: integers are 64-bit integers, a fraction or an exponent makes a
// 64-bit float, and an integer too long for 64 bits is a float rather than a failure that would cost the
// whole file.
TEST(JsonReader, ReadsNumbersByRfc8259) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        // The kind is part of the expectation: "1e5" is a whole number but gives a double because
        // of its exponent, and "-0" is an integer and so loses its sign.
        JsonValue value;
    } cases[] = {
        {"-7", std::int64_t{-7}},
        {"0", std::int64_t{0}},
        {"-0", std::int64_t{0}},
        {"9223372036854775807", std::int64_t{9223372036854775807}},
        {"2.5e3", 2500.0},
        {"-0.25", -0.25},
        {"1e5", 1e5},
        {"-1e30", -1e30},
        {"1e+2", 100.0},
        {"1E-2", 0.01},
        {"0.5E+1", 5.0},
        {"99999999999999999999", 1e20},
        {"-99999999999999999999", -1e20},
        {"1.0e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0.0},
        {"[12]", JsonValue::List{JsonValue(std::int64_t{12})}},
    };
    // Values beyond the range of a double are no failure either: 1.0e999 becomes infinity and
    // 1e-999 becomes zero.
    for (const auto& c : cases) EXPECT_EQ(ReadOk(c.text), c.value) << c.text;
    // The change from integer to double loses digits, so it has to leave a line in the log. The
    // offset is 0 because the number is the whole input.
    EXPECT_TRUE(engine::Log::Contains("an integer beyond 64 bits at offset 0 is read as a floating-point"));
}

TEST(JsonReader, IgnoresWhatFollowsTheTopLevelValue) {
    // Reading stops once the first value is complete. The space matters: "12abc" in the next test
    // fails, since letters that touch a number belong to its token.
    EXPECT_EQ(ReadOk("{\"a\":1} trailing ]]] garbage"), ReadOk("{\"a\":1}"));
    EXPECT_EQ(ReadOk("true false"), JsonValue(true));
}

TEST(JsonReader, FailsOnInputItCannotRead) {
    const char* bad[] = {
        "",                               // nothing at all
        "   ",                            //
        "{\"current_avatar_intdata\":1",  // truncated object
        "{\"a\":",                        //
        "[1,2",                           // truncated list
        "\"\\u12g4\"",                    // not a hexadecimal digit
        "\"\\u12",                        // escape cut short
        "01",                             // a leading zero
        "-01",                            //
        "4.",                             // a point needs digits after it
        ".5",                             // and before it
        "1.e5",                           //
        "1e",                             // an exponent needs digits
        "1e+",                            //
        "0x10",                           //
        "1.2.3",                          //
        "-",                              //
        "12abc",                          //
        "tru",                            //
        "nope",                           // a bare word
        "{1:2}",                          // a member name must be a text
        "{\"a\" 1}",                      // the colon is required
        "[:]",                            // a stray token
        "+5",                             //
    };
    for (const char* text : bad) {
        auto result = JsonReader::Read(text);
        // value_or covers a result without a value; the message is put together just when the
        // check fails, to show what was read by mistake.
        EXPECT_FALSE(result) << "'" << text << "' read as "
                             << JsonWriter::Write(result.value.value_or(JsonValue()));
        if (!result) {
            EXPECT_FALSE(result.error.empty());
        }
    }
}

TEST(JsonReader, FailureMessagesShowTheInputShortAndPrintable) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Offsets count bytes from 0: in {"a": the colon is at 4, so the stray byte is at 5. Bytes
    // outside printable ASCII appear as \x and two digits, é therefore as two of them. The token
    // of 42 characters is cut and ends in dots, so the x that spoils it is not seen. A bare word
    // is reported by its first character alone.
    const Case cases[] = {
        {"12abc", "JSON: invalid number '12abc' at offset 0"},
        {"[7\x01\xC3\xA9]", "JSON: invalid number '7\\x01\\xc3\\xa9' at offset 1"},
        {"-" + std::string(40, '9') + "x", "JSON: invalid number '-99999999999999999999999...' at offset 0"},
        {"{\"a\":\x7f}", "JSON: unexpected character '\\x7f' at offset 5"},
        {"nope", "JSON: unexpected character 'n' at offset 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonReader::Read(c.text).error, c.message) << c.message;
}

TEST(JsonReader, RefusesNestingDeeperThanItsLimit) {
    const int limit = JsonReader::MaxDepth;
    // Exactly the limit must still pass, so the bound is inclusive.
    EXPECT_TRUE(JsonReader::Read(std::string(limit, '[') + std::string(limit, ']')));
    const auto result = JsonReader::Read(std::string(100000, '['));
    EXPECT_FALSE(result);
    // The brackets are never closed, so the input would fail anyway as a truncated list. Looking
    // for "nesting" shows that it was refused for its depth and not for its missing end.
    EXPECT_NE(result.error.find("nesting"), std::string::npos) << result.error;
}

}  // namespace
