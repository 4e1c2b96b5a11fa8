#include "platform/core/Log.h"

#include <deque>

namespace engine {
namespace {

std::deque<std::string>& Ring() {
    static std::deque<std::string> ring;
    return ring;
}

std::FILE*& Sink() {
    static std::FILE* sink = nullptr;
    return sink;
}

void Append(std::string line) {
    if (std::FILE* sink = Sink()) {
        std::fprintf(sink, "%s\n", line.c_str());
        std::fflush(sink);
    }
    auto& ring = Ring();
    if (ring.size() == Log::Capacity) ring.pop_front();
    ring.push_back(std::move(line));
}

}  // namespace

void Log::Debug(std::string_view line) {
    Append(std::string(line));
}

void Log::Error(std::string_view line) {
    Append("error: " + std::string(line));
}

std::vector<std::string> Log::Lines() {
    return {Ring().begin(), Ring().end()};
}

bool Log::Contains(std::string_view text) {
    for (const auto& line : Ring())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int Log::Count(std::string_view text) {
    int n = 0;
    for (const auto& line : Ring())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    Ring().clear();
}

void Log::SetSink(std::FILE* sink) {
    Sink() = sink;
}

}  // namespace engine
