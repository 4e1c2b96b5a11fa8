#pragma once
// PriceDim: a price button that the balance cannot pay looks so (faded), and stays tappable, so that
// its tap still says how much is missing. Kept by a shop row; Set is cheap when nothing changes.

namespace engine {
class Button;
}

namespace tumbleton {

class PriceDim final {
public:
    static constexpr float Faded = 0.45f;  // the share of its own opacity a price keeps while unaffordable

    // Fades the button's pictures and texts, or brings them back, when `dim` differs from last time.
    void Set(engine::Button* button, bool dim);
    bool dimmed() const { return dimmed_; }

private:
    bool dimmed_ = false;
};

}  // namespace tumbleton
