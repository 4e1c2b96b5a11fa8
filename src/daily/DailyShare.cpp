#include "daily/DailyShare.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "round/RoundTally.h"

namespace tumbleton {

std::string DailyShare::Text(const DailyFarm::Settled& round, const RoundTally& tally,
                             const EmojiOf& emojiOf) {
    // How many tiles of each kind the round cleared (a clear of several kinds, the Sun's, counts for each).
    std::array<int, RoundTally::Kinds> cleared{};
    for (const ClearRecord& clear : tally.clears)
        for (BlockType kind : clear.kinds) cleared[static_cast<size_t>(kind)] += clear.tiles;
    std::array<size_t, RoundTally::Kinds> order{};
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cleared[a] > cleared[b]; });
    std::string row;
    for (size_t kind : order)
        if (cleared[kind] > 0 && emojiOf) row += emojiOf(static_cast<BlockType>(kind));
    std::string text = "Tumbleton daily farm " + round.date.ToString() + ": " + std::to_string(round.score) +
                       " points, longest path " + std::to_string(tally.longestPath) + ", best combo x" +
                       std::to_string(tally.bestMultiplier);
    if (round.streak > 1) text += ", " + std::to_string(round.streak) + " days in a row";
    if (!row.empty()) text += "\n" + row;
    return text;
}

}  // namespace tumbleton
