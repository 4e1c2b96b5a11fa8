/*
 * Reads the settings file into a SocialConfig that starts out filled with its defaults. Load
 * parses the bytes and passes the top object to one small reader per kind of value. A reader
 * writes its target only when the value has the right type and range; otherwise the default stays,
 * and most readers report the problem. One bad setting therefore never stops the others from being
 * read. Shared keeps a single loaded copy for the whole process.
 */
#include "social/SocialConfig.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/AtomicFile.h"
#include "profile/CatalogueProblems.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonValue.h"

namespace tumbleton {

using Tessel::Utils::JsonObject;
using Tessel::Utils::JsonValue;

namespace {

constexpr const char* File = "social.json";

// Reports carry only the setting's own name, so a bad value inside "ads" is named without its
// parent.
void OutOfForm(std::string_view name) {
    CatalogueProblems::Report(std::string(File) + ": \"" + std::string(name) + "\" is out of form");
}

// Every setting is written in the file: none is left to a default the shipped file does not show.
void Missing(std::string_view name) {
    CatalogueProblems::Report(std::string(File) + ": no \"" + std::string(name) + "\"");
}

// Reports an absent setting itself, so callers just return on nullptr and do not report it a
// second time.
const JsonValue* Setting(const JsonObject& top, std::string_view name) {
    const JsonValue* value = top.Find(name);
    if (!value) Missing(name);
    return value;
}

// Only web addresses and store links: the address is handed to the system's opener.
bool IsAddress(std::string_view text) {
    for (std::string_view scheme : {"https://", "http://", "market://"})
        if (text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme) return true;
    return false;
}

// An empty string counts as out of form, like a value of another type. With `address` set, the
// text must also pass IsAddress.
void ReadText(const JsonObject& top, std::string_view name, std::string& target, bool address = false) {
    const JsonValue* value = Setting(top, name);
    if (!value) return;
    const auto* text = value->As<std::string>();
    if (text && !text->empty() && (!address || IsAddress(*text)))
        target = *text;
    else
        OutOfForm(name);
}

void ReadBool(const JsonObject& top, std::string_view name, bool& target) {
    const JsonValue* value = Setting(top, name);
    if (!value) return;
    if (const auto* flag = value->As<bool>())
        target = *flag;
    else
        OutOfForm(name);
}

void ReadNetwork(const JsonObject& top, std::optional<bool>& target) {
    const JsonValue* value = Setting(top, "network");
    if (!value) return;
    const auto* text = value->As<std::string>();
    // "device" clears the optional, since an empty value means asking the device; the other two
    // words fix the answer.
    if (text && *text == "device")
        target.reset();
    else if (text && *text == "online")
        target = true;
    else if (text && *text == "offline")
        target = false;
    else
        OutOfForm("network");
}

// A whole number in [low, high], or a number at all when `real` (seconds).
bool ReadNumber(const JsonObject& top, std::string_view name, double low, double high, bool real,
                double& target) {
    // Looked up directly and not through Setting: an absent name gives false without a report, and
    // the caller's value stays.
    const JsonValue* value = top.Find(name);
    if (!value) return false;
    const auto* whole = value->As<std::int64_t>();
    const auto* fraction = real ? value->As<double>() : nullptr;
    // A value of the wrong type becomes low - 1, which fails the range test below and is reported
    // like any other bad number. With low 0 and `real` false, 1.5 is not a whole number, so n is
    // -1.
    const double n = whole ? static_cast<double>(*whole) : fraction ? *fraction : low - 1;
    if (n >= low && n <= high) {
        target = n;
        return true;
    }
    OutOfForm(name);
    return false;
}

void ReadFrequency(const JsonObject& ads, engine::AdFrequency& caps) {
    double n = 0;
    // n is used only after a true return, so a rejected cap leaves its field as it was. The upper
    // bounds keep the casts to int within range.
    if (ReadNumber(ads, "noInterstitialRounds", 0, 1000, false, n)) caps.quietRounds = static_cast<int>(n);
    if (ReadNumber(ads, "interstitialsPerRound", 0, 100, false, n)) caps.perRound = static_cast<int>(n);
    if (ReadNumber(ads, "secondsBetweenInterstitials", 0, 86400, true, n))
        caps.secondsBetween = static_cast<float>(n);
}

void ReadAds(const JsonObject& top, AdsConfig& ads) {
    const JsonValue* value = Setting(top, "ads");
    if (!value) return;
    const auto* object = value->As<JsonObject>();
    // Without an object there is nothing to look the nested names up in, so one report stands for
    // the whole section and all its defaults stay.
    if (!object) {
        OutOfForm("ads");
        return;
    }
    ReadBool(*object, "enabled", ads.enabled);
    ReadText(*object, "bannerAdId", ads.bannerAdId);
    ReadText(*object, "interstitialAdId", ads.interstitialAdId);
    ReadFrequency(*object, ads.frequency);
    if (const JsonValue* seconds = Setting(*object, "interstitialLoadSeconds")) {
        const auto* whole = seconds->As<std::int64_t>();
        const auto* real = seconds->As<double>();
        // Whole numbers are tried first so that both 2 and 2.5 are accepted; -1 marks any other
        // type and falls outside 0 to 60.
        const double n = whole ? static_cast<double>(*whole) : real ? *real : -1;
        if (n >= 0 && n <= 60)
            ads.interstitialLoadSeconds = static_cast<float>(n);
        else
            OutOfForm("interstitialLoadSeconds");
    }
    if (const JsonValue* type = Setting(*object, "bannerAdType")) {
        const auto* n = type->As<std::int64_t>();
        // The range is checked on the 64-bit value, before the cast to int could cut it short.
        if (n && *n >= 0 && *n <= 4)
            ads.bannerAdType = static_cast<int>(*n);
        else
            OutOfForm("bannerAdType");
    }
    if (const JsonValue* where = Setting(*object, "bannerAdLayoutType")) {
        static constexpr std::array<std::pair<std::string_view, engine::AdPosition>, 7> positions{{
            {"Top", engine::AdPosition::Top},
            {"Bottom", engine::AdPosition::Bottom},
            {"TopLeft", engine::AdPosition::TopLeft},
            {"TopRight", engine::AdPosition::TopRight},
            {"BottomLeft", engine::AdPosition::BottomLeft},
            {"BottomRight", engine::AdPosition::BottomRight},
            {"Center", engine::AdPosition::Center},
        }};
        const auto* text = where->As<std::string>();
        bool found = false;
        // The names must match exactly, case included, and are distinct, so at most one entry sets
        // the position. Text that matches none, or a value that is not text, keeps the default and
        // is reported.
        for (const auto& [name, position] : positions)
            if (text && *text == name) {
                ads.bannerAdLayoutType = position;
                found = true;
            }
        if (!found) OutOfForm("bannerAdLayoutType");
    }
}

}  // namespace

SocialConfig SocialConfig::Load(const std::filesystem::path& file) {
    SocialConfig config;
    const auto bytes = engine::AtomicFile::Read(file);
    if (!bytes) {
        CatalogueProblems::Report(std::string(File) + " cannot be read at " + file.string());
        return config;
    }
    const auto result = Tessel::Utils::JsonReader::Read(Tessel::Utils::FileText::FromBytes(*bytes));
    // top points into result, which must stay alive until the last reader below has run. A parse
    // failure and valid JSON whose top is not an object both end in nullptr and share one report.
    const JsonObject* top = result ? result.value->As<JsonObject>() : nullptr;
    if (!top) {
        CatalogueProblems::Report(std::string(File) + " is not a JSON object");
        return config;
    }
    ReadText(*top, "storePage", config.storePage, true);
    ReadText(*top, "developerPage", config.developerPage, true);
    ReadText(*top, "sharePlugin", config.sharePlugin);
    ReadNetwork(*top, config.reachable);
    ReadAds(*top, config.ads);
    return config;
}

const SocialConfig& SocialConfig::Shared() {
    // Loaded once, on the first call, which is also when its problems are reported. Later changes
    // to the file are not seen by the running game.
    static const SocialConfig config = Load(engine::AssetFolder::Path() / File);
    return config;
}

}  // namespace tumbleton
