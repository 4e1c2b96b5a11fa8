#include "RunSummary.h"

#include <cmath>
#include <cstdio>

#include "profile/utils/JsonWriter.h"

namespace tumbleton {

void RunSummary::Put(std::string_view key, std::string json) {
    for (auto& [k, v] : fields_)
        if (k == key) {
            v = std::move(json);
            return;
        }
    fields_.emplace_back(std::string(key), std::move(json));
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
    std::snprintf(text, sizeof text, "%.2f", std::isfinite(number) ? number : 0.0);
    Put(key, text);
}
void RunSummary::Set(std::string_view key, bool flag) {
    Put(key, flag ? "true" : "false");
}

std::string RunSummary::ToJson() const {
    std::string out = "{";
    for (const auto& [k, v] : fields_) {
        if (out.size() > 1) out += ',';
        out += Quote(k) + ':' + v;
    }
    return out + '}';
}

std::string RunSummary::Quote(std::string_view text) {
    std::string out;
    Tessel::Utils::JsonWriter::AppendString(out, text);
    return out;
}

void RunSummary::Set(std::string_view key, const std::vector<std::string>& texts) {
    std::string list = "[";
    for (const std::string& text : texts) list += (list.size() > 1 ? "," : "") + Quote(text);
    Put(key, list + ']');
}

void RunSummary::Set(std::string_view key, const RunSummary& object) {
    Put(key, object.ToJson());
}

void RunSummary::Set(std::string_view key, const std::vector<RunSummary>& objects) {
    std::string list = "[";
    for (const RunSummary& object : objects) list += (list.size() > 1 ? "," : "") + object.ToJson();
    Put(key, list + ']');
}

void RunSummary::Set(std::string_view key, const std::vector<int>& numbers) {
    std::string list = "[";
    for (int n : numbers) list += (list.size() > 1 ? "," : "") + std::to_string(n);
    Put(key, list + ']');
}

}  // namespace tumbleton
