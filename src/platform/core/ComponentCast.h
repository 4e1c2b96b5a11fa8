#pragma once
// ComponentCast<T>(component): dynamic_cast from a Component to T, answered from a table after the first
// time. Where a component may be cast to depends only on its dynamic type: the offset from its Component
// part to its T part (or that it has none) is the same for every object of that type. So the answer is
// worked out once per (dynamic type, T) with dynamic_cast and looked up by the type's identity after,
// without dynamic_cast's walk of the class hierarchy and its string compares. Main thread only.
//
//   if (const Label* label = ComponentCast<Label>(component)) ...

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

inline constexpr std::ptrdiff_t NoCast = PTRDIFF_MIN;

// Open addressing with linear probing, doubled when half full: a lookup of a known pair allocates nothing.
struct CastTable {
    struct Entry {
        const std::type_info* dynamic = nullptr;
        const void* target = nullptr;
        std::ptrdiff_t offset = 0;
    };
    std::vector<Entry> slots = std::vector<Entry>(512);
    size_t used = 0;

    static size_t SlotOf(const std::type_info* dynamic, const void* target, size_t mask) {
        const auto a = reinterpret_cast<uintptr_t>(dynamic), b = reinterpret_cast<uintptr_t>(target);
        return static_cast<size_t>(((a >> 4) * 0x9e3779b97f4a7c15ull) ^ ((b >> 3) * 0xc2b2ae3d27d4eb4full)) &
               mask;
    }
};
CastTable& Casts();
// Adds a pair not in the table yet with the offset dynamic_cast found; returns the offset.
std::ptrdiff_t AddCast(const std::type_info* dynamic, const void* target, std::ptrdiff_t offset);

template <class T>
inline constexpr char castKey = 0;  // one address per target type

template <class T, class C>
std::ptrdiff_t CastOffset(const C& component) {
    const std::type_info* dynamic = &typeid(component);
    const void* target = &castKey<T>;
    CastTable& table = Casts();
    const size_t mask = table.slots.size() - 1;
    for (size_t i = CastTable::SlotOf(dynamic, target, mask);; i = (i + 1) & mask) {
        const CastTable::Entry& entry = table.slots[i];
        if (entry.dynamic == dynamic && entry.target == target) return entry.offset;
        if (!entry.dynamic) break;
    }
    const T* t = dynamic_cast<const T*>(&component);
    return AddCast(dynamic, target,
                   t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&component) : NoCast);
}

}  // namespace detail

template <class T, class C = Component>
const T* ComponentCast(const C* component) {
    if (!component) return nullptr;
    if constexpr (std::is_base_of_v<T, C>) {
        return component;
    } else {
        const std::ptrdiff_t offset = detail::CastOffset<T, C>(*component);
        if (offset == detail::NoCast) return nullptr;
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(component) + offset);
    }
}

template <class T, class C = Component>
T* ComponentCast(C* component) {
    return const_cast<T*>(ComponentCast<T, C>(static_cast<const C*>(component)));
}

}  // namespace engine
