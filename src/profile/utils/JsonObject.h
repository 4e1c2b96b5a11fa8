#pragma once
// A JSON object whose members keep the order in which their names first appeared: the save file lists
// its keys in that order, and replacing a value keeps the member's place.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tessel::Utils {

class JsonValue;

class JsonObject final {
public:
    using Member = std::pair<std::string, JsonValue>;

    JsonObject();
    JsonObject(const JsonObject&);
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(const JsonObject&);
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    // nullptr when no member has that name.
    const JsonValue* Find(std::string_view name) const;
    JsonValue* Find(std::string_view name);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // Adds the member at the end, or replaces the value of an existing one in its place.
    void Set(std::string name, JsonValue value);
    // Drops the member, keeping the others in order. False when there was none.
    bool Remove(std::string_view name);
    void Clear();

    const std::vector<Member>& Members() const { return members; }
    // Defined where JsonValue is complete: clang instantiates the vector's constexpr members on sight.
    size_t Size() const;
    bool Empty() const;

    bool operator==(const JsonObject& other) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<Member> members;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index;  // name -> place in members
};

}  // namespace Tessel::Utils

// Members hold values, so users of an object need the value class complete as well.
#include "profile/utils/JsonValue.h"  // IWYU pragma: export
