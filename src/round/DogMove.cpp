#include "round/DogMove.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace tumbleton {

namespace {
constexpr float MarkerOffset = 25;  // half the marker's width, so it stands on the bar's filled end
}

void DogMove::Start() {
    if (bar) {
        barWidth = bar->size.x;
        barImage = bar->gameObject().GetComponent<engine::Image>();
    }
    Place();
}

void DogMove::Update() {
    Place();
}

void DogMove::Place() {
    if (!barImage) return;
    // Full bar: the left end; empty bar: the right end. As time runs out the dog runs right.
    gameObject().localPosition.x = (0.5f - barImage->fillAmount) * barWidth - MarkerOffset;
}

}  // namespace tumbleton
