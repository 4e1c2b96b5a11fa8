#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"

namespace {

using namespace engine;

struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
class Base : public Component {};
class Derived final : public Base {};
class Other final : public Component {};
// A second base first, so its Component part does not start the object: the cast has to move the pointer.
class Observing final : public Listener, public Base {};

template <int N>
class Many final : public Component {};

// ComponentCast must answer as dynamic_cast does, the first time and every time after.
template <class T>
void ExpectSameAsDynamicCast(const std::vector<std::unique_ptr<Component>>& all) {
    for (int round = 0; round < 2; ++round)
        for (const auto& c : all) {
            const Component& each = *c;  // typeid of a plain reference: no call inside it
            EXPECT_EQ(ComponentCast<T>(c.get()), dynamic_cast<T*>(c.get()))
                << typeid(T).name() << " of " << typeid(each).name();
            const Component* constant = c.get();
            EXPECT_EQ(ComponentCast<T>(constant), dynamic_cast<const T*>(constant));
        }
}

template <int... N>
void AddMany(std::vector<std::unique_ptr<Component>>& all, std::integer_sequence<int, N...>) {
    (all.push_back(std::make_unique<Many<N>>()), ...);
}

TEST(ComponentCastTest, AnswersAsDynamicCastDoesForBasesDerivedUnrelatedAndMovedParts) {
    std::vector<std::unique_ptr<Component>> all;
    all.push_back(std::make_unique<Base>());
    all.push_back(std::make_unique<Derived>());
    all.push_back(std::make_unique<Other>());
    all.push_back(std::make_unique<Observing>());
    // With the six targets below, more pairs than the table first has room for.
    AddMany(all, std::make_integer_sequence<int, 60>{});
    ExpectSameAsDynamicCast<Base>(all);
    ExpectSameAsDynamicCast<Derived>(all);
    ExpectSameAsDynamicCast<Other>(all);
    ExpectSameAsDynamicCast<Listener>(all);
    ExpectSameAsDynamicCast<Observing>(all);
    ExpectSameAsDynamicCast<Many<7>>(all);
    EXPECT_EQ(ComponentCast<Component>(all[1].get()), all[1].get());
    EXPECT_EQ(ComponentCast<Base>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
