// The round's authored numbers ("round.json") on any file. Whatever the file says, a round must get
// usable numbers: a whole, positive round length of at most an hour, and positive steps of at most ten
// seconds, as float, the type the round runs on.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "round/RoundConfig.h"

using namespace tumbleton;

namespace {

void CheckSeconds(float seconds, float most, const char* what) {
    fuzz::Check(std::isfinite(seconds) && seconds > 0 && seconds <= most, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    static const auto file = fuzz::Scratch() / "round.json";
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const RoundConfig config = RoundConfig::Load(file);
    CheckSeconds(config.timePlay, 3600, "the round length is out of range");
    fuzz::Check(std::floor(config.timePlay) == config.timePlay, "the round length is not whole seconds");
    CheckSeconds(config.countdownStepSeconds, 10, "the countdown step is out of range");
    CheckSeconds(config.messageSeconds, 10, "the message time is out of range");
    CheckSeconds(config.endAnimationSeconds, 10, "the end animation time is out of range");
    return 0;
}
