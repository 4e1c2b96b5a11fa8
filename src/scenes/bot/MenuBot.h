#pragma once
// MenuBot: the bot between rounds, in the main menu, as a player goes through it. It greets the menu
// (the start overlay's button); once the round budget is spent it ends the run; otherwise, between two
// rounds, it spends its gold and gems as its strategy says (BotShop: by default the cheapest avatar it
// can afford and does not own, and the cheapest such item; a collector or a saver also buys the farm's
// decorations once the collection has all been played), each avatar and item equipped at once in the
// inventory, and nothing new while a bought one is still equipped for its round; then it presses Play.
// Every step is a tap through the input queue at its pace.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace tumbleton {

class MenuBot final : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine Trip();
    engine::Routine Shop();
    engine::Routine Equip(int avatarId, int itemId);
    engine::Routine Decorate();
    engine::Routine TapNamed(const char* name);
};

}  // namespace tumbleton
