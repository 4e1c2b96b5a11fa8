/*
 * Fades a price button by multiplying the alpha of its images and labels, once per change of
 * state, since repeated calls would otherwise compound.
 */
#include "shop/PriceDim.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tumbleton {

void PriceDim::Set(engine::Button* button, bool dim) {
    if (!button || dim == dimmed_) return;
    dimmed_ = dim;
    // An alpha of 0.8 fades to 0.36, and dividing by Faded restores it.
    const float factor = dim ? Faded : 1 / Faded;
    for (engine::Image* image : button->gameObject().GetComponentsInChildren<engine::Image>(true))
        image->color.a *= factor;
    for (engine::Label* label : button->gameObject().GetComponentsInChildren<engine::Label>(true))
        label->color.a *= factor;
}

}  // namespace tumbleton
