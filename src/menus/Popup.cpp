/*
 * Fills the panel's slots, switches its object on and then runs the stored action. The overloads
 * that take an action store it first and hand over to the plain ones.
 */
#include "menus/Popup.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sound/SoundManager.h"

namespace tumbleton {

void Popup::Open(const std::vector<std::string>& textContent, const std::vector<engine::Sprite>& sprites) {
    // The shorter list ends the loop: two strings for three labels set labels 0 and 1, and label 2
    // keeps its earlier text.
    for (size_t i = 0; i < textContent.size() && i < texts.size(); ++i)
        if (texts[i]) texts[i]->SetText(textContent[i]);
    for (size_t i = 0; i < sprites.size() && i < images.size(); ++i)
        if (images[i]) images[i]->sprite = sprites[i];
    gameObject().SetActive(true);
    // A copy: the action may give the popup a new open event while it runs.
    if (auto action = onOpenEvent) action();
    if (SoundManager::instance) SoundManager::instance->PlaySFX(SFX::OPEN_DIALOG);
}

void Popup::Open(std::function<void()> action, const std::vector<std::string>& textContent,
                 const std::vector<engine::Sprite>& sprites) {
    onOpenEvent = std::move(action);
    Open(textContent, sprites);
}

void Popup::Close() {
    gameObject().SetActive(false);
    // Run from a copy, so an action that assigns onCloseEvent does not destroy the function being
    // run.
    if (auto action = onCloseEvent) action();
}

void Popup::Close(std::function<void()> action) {
    onCloseEvent = std::move(action);
    Close();
}

bool Popup::IsOpen() const {
    return gameObject().activeSelf();
}

}  // namespace tumbleton
