#pragma once
// One entry of the tiles' observer list. An observer that is a scene component (the state machine, the
// item handler) is held weakly and reads as gone once its object is destroyed; a plain observer made for
// one clear (an effect chain) is kept alive by the list until the list lets go of it.

#include <cassert>
#include <memory>

#include "board/BlockObserver.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace tumbleton {

class ObserverHandle final {
public:
    // A component observer; it must be an engine object, so its lifetime can be checked.
    explicit ObserverHandle(BlockObserver& observer)
        : observer_(&observer), lifetime_(dynamic_cast<engine::Object*>(&observer)) {
        assert(lifetime_ && "ObserverHandle: a non-component observer must be handed over as shared_ptr");
    }
    explicit ObserverHandle(std::shared_ptr<BlockObserver> observer)
        : observer_(observer.get()), owned_(std::move(observer)) {}

    // The observer, or nullptr once a component observer has been destroyed.
    BlockObserver* Get() const {
        if (owned_) return owned_.get();
        return lifetime_ ? observer_ : nullptr;
    }

private:
    BlockObserver* observer_ = nullptr;
    engine::Ref<engine::Object> lifetime_;
    std::shared_ptr<BlockObserver> owned_;
};

}  // namespace tumbleton
