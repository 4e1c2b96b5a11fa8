#include "profile/utils/JsonReader.h"

#include <charconv>
#include <limits>
#include <optional>

#include "platform/core/FloatText.h"
#include "platform/core/Log.h"
#include "profile/utils/Utf8.h"

namespace Tessel::Utils {
namespace {

struct ParseError {
    std::string message;
    std::string withoutInput;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool EndsNumber(char c) {
    return IsBlank(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A piece of the input as the failure's message shows it: short, and bytes outside printable ASCII as
// \xHH, so a binary or hand-mangled file gives a message that can be read and logged.
std::string Shown(std::string_view piece) {
    constexpr size_t kLongest = 24;
    return "'" + engine::Log::Excerpt(piece.substr(0, kLongest), kLongest) +
           (piece.size() > kLongest ? "...'" : "'");
}

bool IsHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

class Parser {
public:
    explicit Parser(std::string_view input) : text(input) {}

    JsonValue Top() {
        SkipBlanks();
        return Value(0);
    }

private:
    // `piece` is the offending input, shown in the message but kept out of `withoutInput`.
    [[noreturn]] void Fail(const std::string& what, std::string_view piece = {}) const {
        const std::string at = " at offset " + std::to_string(pos);
        throw ParseError{"JSON: " + what + (piece.empty() ? "" : " " + Shown(piece)) + at,
                         "JSON: " + what + at};
    }

    bool AtEnd() const { return pos >= text.size(); }

    char Peek() {
        if (AtEnd()) Fail("unexpected end of input");
        return text[pos];
    }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text[pos])) ++pos;
    }

    // Commas between members and elements carry no meaning here, so any number of them is fine.
    void SkipBlanksAndCommas() {
        while (!AtEnd() && (IsBlank(text[pos]) || text[pos] == ',')) ++pos;
    }

    JsonValue Value(int depth) {
        const char c = Peek();
        if (c == '{') return Object(depth + 1);
        if (c == '[') return Array(depth + 1);
        if (c == '"') return JsonValue(String());
        if (c == '-' || (c >= '0' && c <= '9')) return Number();
        return Word();
    }

    void Enter(int depth) {
        if (depth > JsonReader::MaxDepth) Fail("nesting deeper than " + std::to_string(JsonReader::MaxDepth));
        ++pos;  // the opening bracket
    }

    JsonValue Object(int depth) {
        Enter(depth);
        JsonObject object;
        for (;;) {
            SkipBlanksAndCommas();
            if (Peek() == '}') {
                ++pos;
                return object;
            }
            if (Peek() != '"') Fail("expected a member name");
            std::string name = String();
            SkipBlanks();
            if (Peek() != ':') Fail("expected ':' after member name");
            ++pos;
            SkipBlanks();
            object.Set(std::move(name), Value(depth));
        }
    }

    JsonValue Array(int depth) {
        Enter(depth);
        JsonValue::List list;
        for (;;) {
            SkipBlanksAndCommas();
            if (Peek() == ']') {
                ++pos;
                return list;
            }
            list.push_back(Value(depth));
        }
    }

    unsigned HexUnit() {
        if (pos + 4 > text.size()) Fail("unexpected end of input in \\u escape");
        unsigned unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(text[pos]);
            if (digit < 0) Fail("non-hexadecimal digit in \\u escape");
            unit = unit * 16 + static_cast<unsigned>(digit);
            ++pos;
        }
        return unit;
    }

    // After "\u" has been read: one code unit, or a surrogate pair written as two escapes.
    char32_t EscapedCodePoint() {
        const unsigned unit = HexUnit();
        if (IsHighSurrogate(unit) && text.substr(pos, 2) == "\\u") {
            const size_t mark = pos;
            pos += 2;
            const unsigned low = HexUnit();
            if (IsLowSurrogate(low)) return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            pos = mark;  // not a pair: the second escape stands on its own
        }
        return unit;  // a lone half comes out as the replacement character
    }

    // A text runs to the next unescaped quotation mark or to the end of the input. Bytes that are not
    // UTF-8 become U+FFFD here, as the writer writes them: kept raw, two names differing only in such
    // bytes would be two entries in memory but one in the file the game writes next.
    std::string String() {
        ++pos;  // the opening quotation mark
        std::string out;
        while (!AtEnd()) {
            if (static_cast<unsigned char>(text[pos]) >= 0x80) {
                Utf8::Append(out, Utf8::Next(text, pos));
                continue;
            }
            const char c = text[pos++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) break;
            switch (text[pos++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    Utf8::Append(out, EscapedCodePoint());
                    break;
                default:
                    break;  // an unknown escape drops both characters
            }
        }
        return out;
    }

    // A number as RFC 8259 has it: an optional minus, 0 or digits without a leading 0, then optionally a
    // "." with digits and an "e" with an optional sign and digits. With a fraction or an exponent it is
    // a 64-bit float (beyond the range, an infinity or 0, as strtod gives), else a 64-bit integer; an
    // integer beyond 64 bits is read as a float too, so a hand-edited save keeps its other entries.
    JsonValue Number() {
        const size_t start = pos;
        while (!AtEnd() && !EndsNumber(text[pos])) ++pos;
        const std::string_view token = text.substr(start, pos - start);
        const auto shape = Shape(token);
        if (!shape) {
            pos = start;
            Fail("invalid number", token);
        }
        const char* first = token.data();
        const char* last = first + token.size();
        if (!shape->floating) {
            std::int64_t value = 0;
            auto [end, ec] = std::from_chars(first, last, value);
            if (ec == std::errc() && end == last) return value;
            engine::Log::Error("JSON: an integer beyond 64 bits at offset " + std::to_string(start) +
                               " is read as a floating-point number");
        }
        double value = 0;
        auto [end, ec] = engine::FloatText::FromChars(first, last, value);
        if (ec == std::errc::result_out_of_range) {
            const double sign = token.starts_with('-') ? -1.0 : 1.0;
            return shape->negativeExponent ? sign * 0.0 : sign * std::numeric_limits<double>::infinity();
        }
        if (ec == std::errc() && end == last) return value;
        pos = start;
        Fail("invalid number", token);
    }

    struct NumberShape {
        bool floating = false;          // a fraction or an exponent
        bool negativeExponent = false;  // an exponent with "-"
    };

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    static std::optional<NumberShape> Shape(std::string_view token) {
        NumberShape shape;
        size_t i = 0;
        const auto digits = [&] {
            const size_t from = i;
            while (i < token.size() && IsDigit(token[i])) ++i;
            return i - from;
        };
        if (i < token.size() && token[i] == '-') ++i;
        if (i < token.size() && token[i] == '0')
            ++i;
        else if (digits() == 0)
            return std::nullopt;
        if (i < token.size() && token[i] == '.') {
            ++i;
            shape.floating = true;
            if (digits() == 0) return std::nullopt;
        }
        if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
            ++i;
            shape.floating = true;
            if (i < token.size() && (token[i] == '+' || token[i] == '-'))
                shape.negativeExponent = token[i++] == '-';
            if (digits() == 0) return std::nullopt;
        }
        if (i != token.size()) return std::nullopt;
        return shape;
    }

    JsonValue Word() {
        static const std::pair<std::string_view, JsonValue> words[] = {
            {"true", JsonValue(true)}, {"false", JsonValue(false)}, {"null", JsonValue(nullptr)}};
        const std::string_view rest = text.substr(pos);
        for (const auto& [word, value] : words) {
            if (rest.starts_with(word)) {
                pos += word.size();
                return value;
            }
            if (word.starts_with(rest)) Fail("unexpected end of input");
        }
        Fail("unexpected character", text.substr(pos, 1));
    }

    std::string_view text;
    size_t pos = 0;
};

}  // namespace

JsonReader::Result JsonReader::Read(std::string_view text) {
    try {
        return {Parser(text).Top(), {}, {}};
    } catch (const ParseError& error) {
        return {std::nullopt, error.message, error.withoutInput};
    }
}

}  // namespace Tessel::Utils
