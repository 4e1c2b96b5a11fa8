/*
 * Wraps text greedily, filling each line with whole words until the next would not fit, and
 * replays an object's first animation state.
 */
#include "round/RoundArt.h"

#include <sstream>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

namespace {
// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t Characters(const std::string& text) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx, so a two-byte "é" counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

std::string RoundArt::WrapWords(const std::string& text, size_t lineLength) {
    if (lineLength == 0) return text;
    std::string out, line, word;
    const auto endLine = [&] {
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    std::istringstream words(text);
    // Extraction splits at any whitespace, so once wrapping is on, line breaks and repeated blanks
    // in the text are lost.
    while (words >> word) {
        // The 1 is the joining blank: "hello" and "world" need 11, so a limit of 10 breaks between
        // them.
        if (!line.empty() && Characters(line) + 1 + Characters(word) > lineLength) endLine();
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) endLine();
    return out;
}

void RoundArt::RestartAnimation(engine::SceneObject& object) {
    auto* animator = object.GetComponent<engine::Animator>();
    if (animator && animator->controller && !animator->controller->states.empty())
        animator->Play(animator->controller->states.front().name);
}

}  // namespace tumbleton
