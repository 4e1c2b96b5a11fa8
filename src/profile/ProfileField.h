#pragma once

namespace tumbleton {

// One integer field of the player profile. It reads and assigns like an int; the first read or write
// loads the whole profile from storage, so the fields are valid from the first use of the class on,
// whichever field or operation comes first.
//
//   if (Attributes::effect == Attributes::IS_ON) ...
//   Attributes::selectedAvatar = 4;   // memory only: the profile's setters are what write through

class ProfileField final {
public:
    constexpr ProfileField() = default;
    ProfileField(const ProfileField& other) : value(static_cast<int>(other)) {}
    ProfileField& operator=(const ProfileField& other) { return *this = static_cast<int>(other); }

    operator int() const;
    ProfileField& operator=(int newValue);
    ProfileField& operator+=(int amount) { return *this = static_cast<int>(*this) + amount; }
    ProfileField& operator-=(int amount) { return *this = static_cast<int>(*this) - amount; }

private:
    friend class Attributes;  // the loader fills the fields without loading again
    int value = 0;
};

}  // namespace tumbleton
