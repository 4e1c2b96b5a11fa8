#pragma once
// EmptyListHint: the line that tells an empty list's purpose ("Nothing yet: visit the shop!"), shown
// only while the list has no row, so it never peeks out between rows or under a short one.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class EmptyListHint final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> list;  // its active children are the rows
    engine::Ref<engine::SceneObject> hint;

    void Update() override;
};

}  // namespace tumbleton
