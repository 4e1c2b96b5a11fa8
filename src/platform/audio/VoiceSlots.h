#pragma once
// The numbering of a device's voices: closed numbers are handed out again before new ones, so a scene
// that creates and destroys sources all day keeps a small, stable set of voices (mixer channels).

#include <algorithm>
#include <vector>

namespace engine {

class VoiceSlots final {
public:
    // A free voice number; `grown` tells the caller that the number is new (the set got larger).
    int Acquire(bool& grown) {
        for (size_t i = 0; i < inUse_.size(); ++i) {
            if (!inUse_[i]) {
                inUse_[i] = true;
                grown = false;
                return static_cast<int>(i);
            }
        }
        inUse_.push_back(true);
        grown = true;
        return static_cast<int>(inUse_.size()) - 1;
    }
    void Release(int voice) {
        if (Valid(voice)) inUse_[voice] = false;
    }
    bool Valid(int voice) const { return voice >= 0 && voice < size() && inUse_[voice]; }
    int size() const { return static_cast<int>(inUse_.size()); }
    int inUse() const { return static_cast<int>(std::count(inUse_.begin(), inUse_.end(), true)); }

private:
    std::vector<bool> inUse_;
};

}  // namespace engine
