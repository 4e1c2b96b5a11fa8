/*
 * Builds the text by appending to one string that is passed down through the calls. Both Write
 * overloads start the walk, AppendValue picks the form for the kind a value holds, and lists and
 * objects call back into it for what they contain. Names and texts share AppendString, which
 * decodes UTF-8 and escapes one code point at a time. The forms are chosen to suit JsonReader,
 * which tells integers from floats by the "." alone.
 */
#include "profile/utils/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "platform/core/FloatText.h"
#include "profile/utils/Utf8.h"

namespace Tessel::Utils {
namespace {

// Declared ahead because AppendObject and AppendValue call each other for nested values.
void AppendValue(std::string& out, const JsonValue& value);

void AppendHexUnit(std::string& out, unsigned unit) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 0xF];
}

void AppendCodePoint(std::string& out, char32_t c) {
    // The short escapes come before the range test below, since the quotation mark and the
    // backslash are printable and would otherwise go out bare and break the string.
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (c >= 32 && c <= 126) {
        out += static_cast<char>(c);
    } else if (c <= 0xFFFF) {
        AppendHexUnit(out, static_cast<unsigned>(c));
    } else {
        const auto offset = static_cast<unsigned>(c - 0x10000);
        AppendHexUnit(out, 0xD800 + (offset >> 10));
        AppendHexUnit(out, 0xDC00 + (offset & 0x3FF));
    }
}

// The returned view points into the caller's buffer, so it lasts only as long as the buffer and
// until the next call that uses it.
template <class Number>
std::string_view Digits(char (&buffer)[512], Number value) {
    auto result = engine::FloatText::ToFixed(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}

// Plain decimals with a "." always present: the reader takes digits without one for an integer, and
// reads no exponent without one. Non-finite numbers have no JSON form; they are written as null rather
// than as text the reader would reject together with the whole file.
template <class Number>
void AppendFloating(std::string& out, Number value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[512];
    std::string_view text = Digits(buffer, value);
    if constexpr (std::is_same_v<Number, float>) {
        // The file is read back as a 64-bit float and narrowed; keep the shortest digits only when that
        // gives the same 32-bit value, else write the exact double.
        double back = 0;
        // For 0.1f the digits "0.1" read as a double narrow back to the same float, so they stay.
        // Otherwise the second Digits call overwrites the buffer, and the old view is replaced
        // with it.
        engine::FloatText::FromChars(text.data(), text.data() + text.size(), back);
        if (static_cast<float>(back) != value) text = Digits(buffer, static_cast<double>(value));
    }
    out += text;
    // A whole number such as 3 must go out as "3.0", or it would be read back as a 64-bit integer.
    if (text.find('.') == std::string_view::npos) out += ".0";
}

template <class Integer>
void AppendInteger(std::string& out, Integer value) {
    // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room. No terminator is written, hence the append by range.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// `each` writes one element and nothing else; the commas and brackets are added here, and an empty
// range gives "[]".
template <class Range, class Each>
void AppendList(std::string& out, const Range& range, Each each) {
    out += '[';
    bool first = true;
    for (const auto& element : range) {
        if (!first) out += ',';
        first = false;
        each(element);
    }
    out += ']';
}

void AppendObject(std::string& out, const JsonObject& object) {
    out += '{';
    bool first = true;
    for (const auto& [name, value] : object.Members()) {
        if (!first) out += ',';
        first = false;
        JsonWriter::AppendString(out, name);
        out += ':';
        AppendValue(out, value);
    }
    out += '}';
}

// The last branch takes whatever the tests above leave, which is JsonObject alone; a new kind in
// JsonValue::Storage needs its own branch before it.
void AppendValue(std::string& out, const JsonValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                AppendInteger(out, v);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                AppendFloating(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                JsonWriter::AppendString(out, v);
            } else if constexpr (std::is_same_v<T, JsonValue::IntList>) {
                AppendList(out, v, [&out](std::int32_t n) { AppendInteger(out, n); });
            } else if constexpr (std::is_same_v<T, JsonValue::List>) {
                AppendList(out, v, [&out](const JsonValue& element) { AppendValue(out, element); });
            } else {
                AppendObject(out, v);
            }
        },
        value.Get());
}

}  // namespace

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    // Utf8::Next moves pos past what it decoded, which is why the loop has no step of its own.
    for (size_t pos = 0; pos < text.size();) AppendCodePoint(out, Utf8::Next(text, pos));
    out += '"';
}

std::string JsonWriter::Write(const JsonValue& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

// Spares the caller the copy of the object that converting it to a JsonValue would make.
std::string JsonWriter::Write(const JsonObject& object) {
    std::string out;
    AppendObject(out, object);
    return out;
}

}  // namespace Tessel::Utils
