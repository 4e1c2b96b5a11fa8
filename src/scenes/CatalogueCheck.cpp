#include "scenes/CatalogueCheck.h"

#include <algorithm>
#include <filesystem>

#include "board/BoardAssets.h"
#include "effects/ItemPowers.h"
#include "farm/FarmTable.h"
#include "goals/GoalTable.h"
#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "profile/Avatars.h"
#include "profile/CatalogueProblems.h"
#include "profile/Items.h"
#include "profile/utils/SecureDataManager.h"
#include "round/RoundConfig.h"
#include "social/SocialConfig.h"

namespace tumbleton {
namespace {
// More lines than this on a screen or a terminal hide the first, which matters most.
constexpr size_t LinesShown = 8;

void CheckPowers(const Items& items) {
    for (const Item& item : items.items)
        if (!ItemPowers::Known(item.power))
            CatalogueProblems::Report("items.json: item " + std::to_string(item.id) + " has the power \"" +
                                      engine::Log::Excerpt(item.power, 40) +
                                      "\", which the game does not have");
}
}  // namespace

std::vector<std::string> CatalogueCheck::Run() {
    const std::filesystem::path folder = engine::AssetFolder::Path();
    // No folder at all is one fault, not one for each file.
    if (std::error_code ec; !std::filesystem::is_directory(folder, ec)) return {"there is no folder there"};
    const CatalogueProblems problems;
    BoardAssets::Forget();
    BoardAssets::Shared();
    Avatars::Load(folder / "avatars.json");
    CheckPowers(Items::Load(folder / "items.json"));
    RoundConfig::Load(folder / "round.json");
    SocialConfig::Load(folder / "social.json");
    GoalTable::Load(folder / GoalTable::FileName);
    FarmTable::Load(folder / FarmTable::FileName);
    // The pass phrase may come from the environment instead; without either, the gold and gems would
    // never be saved. Looked up afresh: nothing of the store is loaded before the check.
    Tessel::Utils::SecureDataManager::ForgetInstance();
    if (!Tessel::Utils::SecureDataManager::SECURITY_KEY())
        CatalogueProblems::Report(std::string(Tessel::Utils::SecureDataManager::ConfigFileName) +
                                  " gives no \"security_key\" (and TUMBLETON_SECURITY_KEY is not set) at " +
                                  (folder / Tessel::Utils::SecureDataManager::ConfigFileName).string());
    return problems.lines();
}

std::string CatalogueCheck::Message(const std::vector<std::string>& problems) {
    std::string text = "the game's data in " + engine::AssetFolder::Path().string() + " cannot be used:\n";
    for (size_t i = 0; i < std::min(problems.size(), LinesShown); ++i) text += "  " + problems[i] + "\n";
    if (problems.size() > LinesShown)
        text += "  ... and " + std::to_string(problems.size() - LinesShown) + " more (see the log)\n";
    return text + "Reinstall Tumbleton, or set TUMBLETON_ASSETS to the folder that holds its data.";
}

}  // namespace tumbleton
