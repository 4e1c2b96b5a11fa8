/*
 * Puts a message on the banner and restarts the clip, whose event, bound in Awake, leads back to
 * Hide.
 */
#include "round/RoundNotice.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "round/RoundArt.h"

namespace tumbleton {

void RoundNotice::Awake() {
    BindEvent("HideNotice", [this] { Hide(); });
}

void RoundNotice::Show(const std::string& message) {
    if (text) text->SetText(message);
    if (banner) banner->SetActive(true);
    RoundArt::RestartAnimation(gameObject());
}

void RoundNotice::Hide() {
    if (banner) banner->SetActive(false);
}

std::string RoundNotice::Shown() const {
    // Hiding leaves the label's text in place, so the banner's active flag decides whether it
    // counts.
    if (!banner || !banner->activeSelf() || !text) return {};
    return text->text();
}

}  // namespace tumbleton
