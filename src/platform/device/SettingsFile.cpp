#include "platform/device/SettingsFile.h"

#include <charconv>

namespace engine {
namespace {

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

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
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
        entries.insert_or_assign(std::move(key), std::move(text));
        return true;
    }
    if (fields[0] == "int") {
        int number = 0;
        const auto value = fields[2];
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (ec != std::errc() || end != value.data() + value.size()) return false;
        entries.insert_or_assign(std::move(key), number);
        return true;
    }
    return false;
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
    return out;
}

SettingsFile::Parsed SettingsFile::Parse(std::string_view text) {
    Parsed parsed;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        if (!ParseLine(line, parsed.entries))
            parsed.errors.push_back("line " + std::to_string(lineNumber) +
                                    " is not a setting: " + std::string(line));
    }
    return parsed;
}

}  // namespace engine
