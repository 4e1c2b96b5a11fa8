// tumbleton_rounds: plays many seeded rounds with random pauses and prints how many ended as they must.
//
//   build/tools/rounds/tumbleton_rounds [ROUNDS [FIRST_SEED]]     (default 300 rounds from seed 1)
//
// Each round is played by the bot through the pointer with the back key, Continue and lost focus at
// random moments of every phase, the equipped item going round the four items and none. A round counts
// as good when it reaches its result, its board rests on its cells whenever it is PLAYING, and the back
// key on the result screen changes nothing. Exit status 1 when any round is not good.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness/RoundRun.h"

using namespace tumbleton;

namespace {

long Number(const char* text, long fallback) {
    if (!text) return fallback;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    return end && *end == '\0' && n > 0 ? n : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long rounds = Number(argc > 1 ? argv[1] : nullptr, 300);
    const long first = Number(argc > 2 ? argv[2] : nullptr, 1);
    if (rounds < 0 || first < 0 || argc > 3) {
        std::fprintf(stderr, "usage: tumbleton_rounds [ROUNDS [FIRST_SEED]]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::array<long, PausablePhases> pausedIn{};
    std::vector<std::string> faults;
    long good = 0, frames = 0, longest = 0;
    for (long i = 0; i < rounds; ++i) {
        const auto seed = static_cast<uint64_t>(first + i);
        const int item = static_cast<int>(seed % 5) + 1;
        const harness::RoundRunResult run = harness::PlaySeededRound(seed, item);
        frames += run.frames;
        longest = std::max(longest, run.frames);
        for (int p = 0; p < PausablePhases; ++p)
            pausedIn[static_cast<size_t>(p)] += run.pausedIn[static_cast<size_t>(p)];
        if (run.fault.empty() && run.reachedResult)
            ++good;
        else
            faults.push_back("seed " + std::to_string(seed) + " (item " + std::to_string(item) +
                             "): " + (run.fault.empty() ? "no result" : run.fault));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld of %ld rounds (seeds %ld to %ld) reached their result with the board at rest in play\n",
                good, rounds, first, first + rounds - 1);
    std::printf("pauses by phase:");
    long pauses = 0;
    for (int p = 0; p < PausablePhases; ++p) {
        std::printf("%s %s %ld", p ? "," : "", ToString(static_cast<RoundPhase>(p)),
                    pausedIn[static_cast<size_t>(p)]);
        pauses += pausedIn[static_cast<size_t>(p)];
    }
    std::printf(" (%ld in all)\n", pauses);
    std::printf("frames per round: %ld on average, %ld at most; %.1f s in all\n",
                rounds ? frames / rounds : 0, longest, seconds);
    for (const std::string& fault : faults) std::printf("  %s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}
