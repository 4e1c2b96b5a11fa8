/*
 * Writes settings entries as text and reads them back, gathering errors instead of stopping at the
 * first. Escaping ties the two directions together: Format lets no raw tab or line break out of a
 * key or text, so Parse can split on those bytes first and unescape each field afterwards. Both
 * directions build the end line with the same function, and Parse compares it with the raw bytes
 * it has passed and the number of entry lines it accepted.
 */
#include "platform/device/SettingsFile.h"

#include <charconv>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/device/Checksum.h"

namespace engine {
namespace {

// The backslash is escaped as well, so a text holding a backslash followed by the letter t is
// written with two backslashes and does not come back as a tab.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps to the character after the backslash; a text that ends in a lone backslash is
        // refused.
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// Empty fields count: two tabs always give three fields, so an empty text value still parses. The
// views point into the line and live no longer than its buffer.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // With no tab left, the length is far past the end and substr clips it to the rest of the
        // line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// Reads one entry line into `entries`; false when the line is not in form.
bool ParseLine(std::string_view line, SettingsFile::Entries& entries) {
    const auto fields = Fields(line);
    std::string key;
    if (fields.size() != 3 || !Unescape(fields[1], key)) return false;
    if (fields[0] == "str") {
        std::string text;
        if (!Unescape(fields[2], text)) return false;
        // A repeated key takes the value of its later line, though both lines are counted towards
        // the end line.
        entries.insert_or_assign(std::move(key), std::move(text));
        return true;
    }
    if (fields[0] == "int") {
        int number = 0;
        const auto value = fields[2];
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must fill the whole field: "12x" stops at the x and is refused, as are an
        // empty field and a value too large for int.
        if (ec != std::errc() || end != value.data() + value.size()) return false;
        entries.insert_or_assign(std::move(key), number);
        return true;
    }
    return false;
}

constexpr std::string_view kEndMark = "# end ";

std::string EndLine(std::string_view above, size_t count) {
    return std::string(kEndMark) + std::to_string(count) + " " + ChecksumHex(above);
}

}  // namespace

std::string SettingsFile::Format(const Entries& entries) {
    std::string out = "# Tumbleton settings\n";
    for (const auto& [key, value] : entries) {
        const bool isInt = std::holds_alternative<int>(value);
        out += isInt ? "int\t" : "str\t";
        AppendEscaped(out, key);
        out += '\t';
        if (isInt)
            out += std::to_string(std::get<int>(value));
        else
            AppendEscaped(out, std::get<std::string>(value));
        out += '\n';
    }
    out += EndLine(out, entries.size()) + "\n";
    return out;
}

SettingsFile::Parsed SettingsFile::Parse(std::string_view text) {
    Parsed parsed;
    int lineNumber = 0;
    size_t count = 0;
    bool ended = false;
    const std::string_view all = text;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        const std::string where = "line " + std::to_string(lineNumber);
        if (end == std::string_view::npos) {
            parsed.errors.push_back(where + " is cut off: " + Log::Excerpt(text, 40));
            break;
        }
        std::string_view line = text.substr(0, end);
        // Taken before the prefix is removed: it is the offset in the whole text where this line
        // begins, and so the length of what the end line's checksum covers.
        const size_t lineStart = static_cast<size_t>(text.data() - all.data());
        text.remove_prefix(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (ended) {
            parsed.errors.push_back(where + " comes after the end line: " + Log::Excerpt(line, 40));
            continue;
        }
        // Has to come before the comment test below, because the end mark also starts with "#" and
        // would be skipped.
        if (line.starts_with(kEndMark)) {
            ended = true;
            if (line != EndLine(all.substr(0, lineStart), count))
                parsed.errors.push_back(where + " does not match the lines above it: the file is damaged");
            continue;
        }
        if (line.empty() || line.starts_with('#')) continue;
        if (ParseLine(line, parsed.entries))
            ++count;
        else
            parsed.errors.push_back(where + " is not a setting: " + Log::Excerpt(line, 40));
    }
    if (!ended)
        parsed.errors.push_back("the end line is missing: the file is cut short or was not written whole");
    parsed.whole = parsed.errors.empty();
    return parsed;
}

}  // namespace engine
