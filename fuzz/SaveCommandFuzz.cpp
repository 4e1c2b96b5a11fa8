// `tumbleton save ...` on any words and any standard input. The input is "WORDS\nSTDIN": the words after
// "save", split at blanks. Words that would name files are made harmless first: "--out" and "--data-dir"
// are dropped and every other file name becomes "-", standard input. For "show" the standard input is
// also the content of the three save files in the (scratch) data folder.
// The command must end with one of its exit codes; "encrypt" must write what deciphers to the game's own
// text of the input's object, "decrypt" exactly the deciphered input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SettingsStore.h"
#include "profile/SaveCommand.h"
#include "profile/utils/DataManager.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonWriter.h"
#include "profile/utils/SecureDataManager.h"
#include "profile/utils/Security.h"

using namespace tumbleton;

using namespace Tessel::Utils;

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words{"save"};
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\0') {  // no word of a command line holds a NUL
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// No word may name a file to read or write. Only "--key" is left to take a value, which is kept as it is.
std::vector<std::string> Harmless(const std::vector<std::string>& words) {
    std::vector<std::string> kept;
    bool isValue = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (i < 2 || isValue) {  // "save", the command, a pass phrase
            kept.push_back(word);
            isValue = false;
            continue;
        }
        if (word == "--out" || word == "--data-dir") continue;
        isValue = word == "--key";
        kept.push_back(word.starts_with("-") ? word : "-");
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::unsetenv("TUMBLETON_SECURITY_KEY");
    const auto assets = fuzz::Scratch() / "assets";  // no "secure.json": only --key names a pass phrase
    std::filesystem::create_directories(assets);
    engine::AssetFolder::Set(assets);
    engine::DataFolder::Set(fuzz::Scratch() / "data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    const std::string_view line = input.substr(0, split);
    const std::string stdinText(split == std::string_view::npos ? std::string_view()
                                                                : input.substr(split + 1));

    std::vector<std::string> words = Harmless(Words(line));
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    const auto folder = engine::DataFolder::Path();
    const bool show = argc > 1 && words[1] == "show";
    for (std::string_view name :
         {DataManager::FileName, SecureDataManager::FileName, engine::SettingsStore::FileName}) {
        if (show)
            fuzz::WriteFile(folder / name, stdinText);
        else
            fuzz::RemoveFile(folder / name);
    }
    SecureDataManager::SetSecurityKey(std::nullopt);
    SecureDataManager::ForgetInstance();

    std::istringstream in(stdinText);
    std::ostringstream out, err;
    const int code = RunSaveCommand(argc, argv.data(), in, out, err);
    fuzz::Check(code == 0 || code == 1 || code == 2, "an exit code the command does not have");
    if (code == 2)
        fuzz::Check(err.str().find("usage:") != std::string::npos, "a usage error without the usage");

    // The pass phrase in force, found as the command finds it: the last "--key" value.
    std::optional<std::string> key;
    for (size_t i = 2; i + 1 < words.size(); ++i)
        if (words[i] == "--key") key = words[++i];
    if (code != 0 || !key || argc < 2) return 0;
    if (words[1] == "encrypt") {
        const std::string text = out.str();
        fuzz::Check(text.ends_with('\n'), "the cipher text does not end its line");
        const std::string json = Security::Decrypt(std::string_view(text).substr(0, text.size() - 1), *key);
        const auto read = JsonReader::Read(FileText::FromBytes(stdinText));
        const auto* object = read ? read.value->As<JsonObject>() : nullptr;
        fuzz::Check(object != nullptr, "encrypt accepted an input that is no JSON object");
        fuzz::Check(json == JsonWriter::Write(*object), "encrypt did not encipher the input's object");
    } else if (words[1] == "decrypt") {
        const std::string json = Security::Decrypt(FileText::FromBytes(stdinText), *key);
        fuzz::Check(!Security::IsError(json) && out.str() == json + "\n", "decrypt wrote another text");
    }
    return 0;
}
