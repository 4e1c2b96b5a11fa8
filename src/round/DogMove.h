#pragma once
// DogMove: the dog marker running along the time bar. It derives from LoadTime for its fields only:
// its own start and frame steps replace the clock's, and it never takes LoadTime::instance.

#include "round/LoadTime.h"

namespace engine {
class UiElement;
}

namespace tumbleton {

class DogMove final : public LoadTime {
public:
    engine::Ref<engine::UiElement> bar;   // the time bar's rectangle
    float barWidth = 0;                   // measured at start
    engine::Ref<engine::Image> barImage;  // the filled image on `bar`, found at start

    void Awake() override {}
    void Start() override;
    void Update() override;
    void OnDestroy() override {}

private:
    void Place();
};

}  // namespace tumbleton
