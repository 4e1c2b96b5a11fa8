#pragma once
// One value of the keyed data store and of its JSON file.
//
// Values written during a run keep the kind they were written with (32-bit integer, 32-bit float,
// boolean, text, list of 32-bit integers); values read back from the file come in the reader's kinds
// (64-bit integer, 64-bit float, boolean, text, null, list of values, nested object).
//
//   JsonValue v = 13;                     // a 32-bit integer
//   if (auto* n = v.As<std::int32_t>()) ...

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "profile/utils/JsonObject.h"

namespace Tessel::Utils {

class JsonValue final {
public:
    using IntList = std::vector<std::int32_t>;
    using List = std::vector<JsonValue>;
    using Storage = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float, double, std::string,
                                 IntList, List, JsonObject>;

    JsonValue() : storage(nullptr) {}
    JsonValue(std::nullptr_t) : storage(nullptr) {}
    JsonValue(bool value) : storage(value) {}
    JsonValue(std::int32_t value) : storage(value) {}
    JsonValue(std::int64_t value) : storage(value) {}
    JsonValue(float value) : storage(value) {}
    JsonValue(double value) : storage(value) {}
    JsonValue(std::string value) : storage(std::move(value)) {}
    JsonValue(std::string_view value) : storage(std::string(value)) {}
    JsonValue(const char* value) : storage(std::string(value)) {}
    JsonValue(IntList value) : storage(std::move(value)) {}
    JsonValue(List value) : storage(std::move(value)) {}
    JsonValue(JsonObject value) : storage(std::move(value)) {}

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(storage);
    }
    // The value as kind T, or nullptr when it holds another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&storage);
    }
    bool IsNull() const { return Is<std::nullptr_t>(); }

    const Storage& Get() const { return storage; }

    bool operator==(const JsonValue& other) const { return storage == other.storage; }

private:
    Storage storage;
};

}  // namespace Tessel::Utils
