#pragma once
// BackGroundPopup: one full-screen background (day, night, result) shown and hidden as a whole.

#include "platform/core/Component.h"

namespace tumbleton {

class BackGroundPopup final : public engine::Component {
public:
    void Open();
    void Close();
};

}  // namespace tumbleton
