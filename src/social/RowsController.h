#pragma once
// RowsController: what the leaderboard and the friends tab have in common (TopController,
// FriendController): the rows they build under their container from the made-up data of
// RandomDataFacebook, once per scene, when the tab first becomes active. Switching tabs and reopening the
// popup show the rows already built.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "social/UserInfo.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

class Avatars;
class RandomDataFacebook;

class RowsController : public engine::Component {
public:
    const Avatars* avatars = nullptr;               // the shared catalogue; the rows carry their own
    engine::Ref<engine::SceneObject> topContainer;  // the rows go under it, in order of adding
    engine::Template menuTop;                       // a row
    UserRows list;                                  // the rows shown; empty until built
    std::shared_ptr<UserInfo> me = std::make_shared<UserInfo>();  // a blank row until built
    engine::Ref<RandomDataFacebook> random;
    // Shown while the tab has no rows to show (real social data selected); may be unset.
    engine::Ref<engine::SceneObject> emptyNotice;

protected:
    // The row template made under the container at scale 1; nullptr without a template or container.
    engine::SceneObject* MakeRow();
    // Logs that real data is meant to be used and shows the empty notice.
    void NothingMadeUp();
};

}  // namespace tumbleton
