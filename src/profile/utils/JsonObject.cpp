/*
 * Keeps two structures in step: a vector with the members in order, and a hash map from a name to
 * its place in that vector. Lookups go through the map, so a change to the vector's layout must
 * update the map as well, or Find would return the wrong member.
 */
#include "profile/utils/JsonObject.h"

#include "profile/utils/JsonValue.h"

namespace Tessel::Utils {

JsonObject::JsonObject() = default;
JsonObject::JsonObject(const JsonObject&) = default;
JsonObject::JsonObject(JsonObject&&) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject&) = default;
JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
JsonObject::~JsonObject() = default;

const JsonValue* JsonObject::Find(std::string_view name) const {
    auto it = index.find(name);
    return it == index.end() ? nullptr : &members[it->second].second;
}

JsonValue* JsonObject::Find(std::string_view name) {
    auto it = index.find(name);
    return it == index.end() ? nullptr : &members[it->second].second;
}

void JsonObject::Set(std::string name, JsonValue value) {
    if (JsonValue* existing = Find(name)) {
        *existing = std::move(value);
        return;
    }
    // The place is the size before the append, and the map copies the name before the next line
    // moves it away.
    index.emplace(name, members.size());
    members.emplace_back(std::move(name), std::move(value));
}

bool JsonObject::Remove(std::string_view name) {
    auto it = index.find(name);
    if (it == index.end()) return false;
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(it->second));
    index.erase(it);
    // Members behind the gap moved down by one: removing place 1 of 3 turns the last one's 2 into
    // 1.
    for (size_t i = 0; i < members.size(); ++i) index[members[i].first] = i;
    return true;
}

size_t JsonObject::Size() const {
    return members.size();
}

bool JsonObject::Empty() const {
    return members.empty();
}

void JsonObject::Clear() {
    members.clear();
    index.clear();
}

// Order counts: the same members in another order compare unequal.
bool JsonObject::operator==(const JsonObject& other) const {
    return members == other.members;
}

}  // namespace Tessel::Utils
