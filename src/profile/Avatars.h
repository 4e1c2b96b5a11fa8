#pragma once
// The avatar catalogue asset: the avatars in their authored order, the default avatar (13) last, since
// the shop offers every record but the last. Authored in "avatars.json" in the asset folder.
//
//   const Avatar* avatar = avatars->GetAvatarById(Attributes::selectedAvatar);

#include <filesystem>
#include <vector>

#include "profile/Avatar.h"

namespace tumbleton {

class Avatars final {
public:
    std::vector<Avatar> avatars;

    // The first record with this id; nullptr when there is none.
    const Avatar* GetAvatarById(int id) const;

    // The one shared asset, read from the asset folder on first use; screens keep a pointer to it.
    static const Avatars& Shared();
    static Avatars Load(const std::filesystem::path& file);
};

}  // namespace tumbleton
