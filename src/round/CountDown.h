#pragma once
// CountDown: the pictures before play ("Ready?", "3", "2", "1", "Go!") with the voices three, two, one
// and start. Its creation puts the round into STARTGAMEPLAY; its authored clip calls Count (the
// animation event "Count") once per step, and the step after the last picture starts play and removes
// the countdown.
//
// The pictures are drawn as large outlined text, so `image` is the label that shows them.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Label;
}

namespace tumbleton {

class CountDown final : public engine::Component {
public:
    engine::Ref<engine::Label> image;  // shows the current picture
    std::vector<std::string> sprites;  // the pictures in order

    // One countdown step.
    void Count();
    int steps() const { return count; }

    void Awake() override;

private:
    int count = 0;
};

}  // namespace tumbleton
