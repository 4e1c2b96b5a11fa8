/*
 * Turns avatars.json into the avatar catalogue and looks avatars up by id. CatalogueFile::Load
 * reads the array, checks the raw records against a list of required fields and passes each to
 * ReadAvatar; problems go to CatalogueProblems while loading carries on. Shared loads once and
 * keeps the result as a constant, so the pointers GetAvatarById gives out from it stay valid for
 * the rest of the run.
 */
#include "profile/Avatars.h"

#include <algorithm>

#include "platform/device/AssetFolder.h"
#include "profile/CatalogueFile.h"
#include "profile/CatalogueProblems.h"
#include "profile/Strings.h"

namespace tumbleton {

namespace {

// A field that is missing or of the wrong type comes back as 0 or empty text, which looks the same
// as an authored 0. The required list in Load is what reports it, so a new field belongs in both
// places.
Avatar ReadAvatar(const Tessel::Utils::JsonObject& record) {
    Avatar avatar;
    avatar.id = CatalogueFile::Int(record, "id");
    avatar.name = CatalogueFile::Text(record, "name");
    avatar.description = CatalogueFile::Text(record, "description");
    avatar.gold = CatalogueFile::Int(record, "gold");
    avatar.gem = CatalogueFile::Int(record, "gem");
    avatar.timeeffect = CatalogueFile::Int(record, "timeeffect");
    avatar.sprite = CatalogueFile::Text(record, "sprite");
    // Without a bonus object this is an empty one, so the reads below give 0 and need no check of
    // their own.
    const auto bonus = CatalogueFile::Object(record, "bonus");
    avatar.bonus.exp = CatalogueFile::Int(bonus, "exp");
    avatar.bonus.gold = CatalogueFile::Int(bonus, "gold");
    avatar.bonus.time = CatalogueFile::Int(bonus, "time");
    avatar.bonus.specicalBlock = CatalogueFile::Int(bonus, "specicalBlock");
    avatar.bonus.startScore = CatalogueFile::Int(bonus, "startScore");
    avatar.bonus.exludeBlock = CatalogueFile::Int(bonus, "exludeBlock");
    return avatar;
}

}  // namespace

const Avatar* Avatars::GetAvatarById(int id) const {
    auto it = std::find_if(avatars.begin(), avatars.end(), [id](const Avatar& a) { return a.id == id; });
    return it == avatars.end() ? nullptr : &*it;
}

const Avatars& Avatars::Shared() {
    static const Avatars shared = Load(engine::AssetFolder::Path() / "avatars.json");
    return shared;
}

Avatars Avatars::Load(const std::filesystem::path& file) {
    using enum CatalogueFile::Required::Kind;
    Avatars avatars{CatalogueFile::Load<Avatar>(file, "avatars", ReadAvatar,
                                                {{"id", Number},
                                                 {"name", Text},
                                                 {"description", Text},
                                                 {"gold", Number},
                                                 {"gem", Number},
                                                 {"timeeffect", Number},
                                                 {"sprite", Text},
                                                 {"bonus.exp", Number},
                                                 {"bonus.gold", Number},
                                                 {"bonus.time", Number},
                                                 {"bonus.specicalBlock", Number},
                                                 {"bonus.startScore", Number},
                                                 {"bonus.exludeBlock", Number}})};
    // An empty list has already been reported by CatalogueFile::Records, so a second complaint
    // about the default avatar is left out.
    if (!avatars.avatars.empty() && !avatars.GetAvatarById(Strings::DEFAULT_AVATAR))
        CatalogueProblems::Report("catalogue " + file.string() + " has no avatar " +
                                  std::to_string(Strings::DEFAULT_AVATAR) +
                                  ", the one every player starts with");
    return avatars;
}

}  // namespace tumbleton
