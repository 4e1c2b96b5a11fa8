/*
 * Collects named values and prints them as one JSON object. Each Set turns its value into JSON
 * text at once and passes it to Put, which keeps the fields in order; a JsonList is the exception,
 * held by pointer and read only when Write runs.
 */
#include "RunSummary.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "JsonList.h"
#include "profile/utils/JsonWriter.h"

namespace tumbleton {

// Both the text and the pointer are replaced, so a key that held a list and is set to a number
// prints the number, in its old place.
void RunSummary::Put(std::string_view key, std::string json, const JsonList* list) {
    for (Field& field : fields_)
        if (field.key == key) {
            field.json = std::move(json);
            field.list = list;
            return;
        }
    fields_.push_back({std::string(key), std::move(json), list});
}

void RunSummary::Set(std::string_view key, std::string_view text) {
    Put(key, Quote(text));
}
void RunSummary::Set(std::string_view key, int64_t number) {
    Put(key, std::to_string(number));
}
void RunSummary::Set(std::string_view key, uint64_t number) {
    Put(key, std::to_string(number));
}
void RunSummary::Set(std::string_view key, double number) {
    char text[32];
    // JSON has no NaN or infinity, so those become 0.00; 12.5 is written as 12.50.
    std::snprintf(text, sizeof text, "%.2f", std::isfinite(number) ? number : 0.0);
    Put(key, text);
}
void RunSummary::Set(std::string_view key, bool flag) {
    Put(key, flag ? "true" : "false");
}

bool RunSummary::Write(std::ostream& out) const {
    out << '{';
    bool first = true;
    for (const Field& field : fields_) {
        if (!first) out << ',';
        first = false;
        out << Quote(field.key) << ':';
        if (field.list)
            field.list->WriteTo(out);
        else
            out << field.json;
    }
    out << '}';
    return static_cast<bool>(out);
}

std::string RunSummary::ToJson() const {
    std::ostringstream out;
    Write(out);
    return out.str();
}

std::string RunSummary::Quote(std::string_view text) {
    std::string out;
    Tessel::Utils::JsonWriter::AppendString(out, text);
    return out;
}

void RunSummary::Set(std::string_view key, const std::vector<std::string>& texts) {
    std::string list = "[";
    // The text holds just "[" before the first entry, so a size above 1 means a comma is due.
    for (const std::string& text : texts) list += (list.size() > 1 ? "," : "") + Quote(text);
    Put(key, list + ']');
}

void RunSummary::Set(std::string_view key, const RunSummary& object) {
    // The object is copied as text now; changes made to it later do not show.
    Put(key, object.ToJson());
}

void RunSummary::Set(std::string_view key, const std::vector<RunSummary>& objects) {
    std::string list = "[";
    for (const RunSummary& object : objects) list += (list.size() > 1 ? "," : "") + object.ToJson();
    Put(key, list + ']');
}

void RunSummary::Set(std::string_view key, const JsonList& list) {
    // Only the address is kept, so entries added before Write are printed too.
    Put(key, {}, &list);
}

void RunSummary::Set(std::string_view key, const std::vector<int>& numbers) {
    std::string list = "[";
    for (int n : numbers) list += (list.size() > 1 ? "," : "") + std::to_string(n);
    Put(key, list + ']');
}

}  // namespace tumbleton
