#pragma once
// FlashingTextScript: the blinking "Tab to continue!!" prompt on the label of its own object. Blank for
// the first half second, then shown and blank by turns every half second; the label's authored text is
// never seen. Switching the object off ends the blinking for good.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Label;
}

namespace tumbleton {

class FlashingTextScript final : public engine::Component {
public:
    engine::Ref<engine::Label> flashingText;  // taken from the object at start

    void Start() override;

private:
    engine::Routine Flash();
};

}  // namespace tumbleton
