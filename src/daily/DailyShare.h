#pragma once
// The daily farm's text for Invite and Share: the date, the score, the longest path, the best combo,
// the streak and a row of the kinds cleared as emoji, most cleared first; short enough for a message.
//
//   std::string text = DailyShare::Text(*DailyFarm::LastSettled(), RoundTally::Current(), TileEmoji);

#include <functional>
#include <string>

#include "board/BlockTypes.h"
#include "daily/DailyFarm.h"

namespace tumbleton {

struct RoundTally;

class DailyShare final {
public:
    using EmojiOf = std::function<std::string(BlockType)>;
    static std::string Text(const DailyFarm::Settled& round, const RoundTally& tally, const EmojiOf& emojiOf);
};

}  // namespace tumbleton
