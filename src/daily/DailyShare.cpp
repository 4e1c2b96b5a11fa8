#include "daily/DailyShare.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "round/RoundTally.h"

namespace tumbleton {

std::string DailyShare::Text(const DailyFarm::Settled& round, const RoundTally& tally,
                             const EmojiOf& emojiOf) {
    // How many tiles of each kind the round cleared (a clear of several kinds, the Sun's, counts for each).
    // By kind, so a kind only the board's data has is counted too.
    std::map<BlockType, int> cleared;
    for (const ClearRecord& clear : tally.clears)
        for (BlockType kind : clear.kinds) cleared[kind] += clear.tiles;
    std::vector<std::pair<BlockType, int>> order(cleared.begin(), cleared.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string row;
    for (const auto& [kind, tiles] : order)
        if (tiles > 0 && emojiOf) row += emojiOf(kind);
    std::string text = "Tumbleton daily farm " + round.date.ToString() + ": " + std::to_string(round.score) +
                       " points, longest path " + std::to_string(tally.longestPath) + ", best combo x" +
                       std::to_string(tally.bestMultiplier);
    if (round.streak > 1) text += ", " + std::to_string(round.streak) + " days in a row";
    if (!row.empty()) text += "\n" + row;
    return text;
}

}  // namespace tumbleton
