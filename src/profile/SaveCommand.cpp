/*
 * Carries out "tumbleton save": show prints a data folder's save, encrypt and decrypt convert one
 * text between plain JSON and its enciphered form. RunSaveCommand parses the words into Options,
 * then hands them with the three streams to Show or Convert. Show reads any unfinished journal
 * first, then the three store files with the journal's versions in front, and builds the profile
 * summary from the entries it collected. Convert settles the pass phrase, reads the input and goes
 * through Encrypt or Decrypt to WriteOutput. Reasons for failure go to the error stream, except
 * what show finds in the files, which is part of its output.
 */
#include "profile/SaveCommand.h"

#include <filesystem>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OptionTable.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/OutputFile.h"
#include "platform/device/SettingsFile.h"
#include "platform/device/SettingsStore.h"
#include "platform/device/WriteBatch.h"
#include "profile/Attributes.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "profile/Strings.h"
#include "profile/utils/DataManager.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonWriter.h"
#include "profile/utils/SecureDataManager.h"
#include "profile/utils/Security.h"

namespace tumbleton {

namespace fs = std::filesystem;
using namespace Tessel::Utils;

namespace {

// The results RunSaveCommand returns: kUsage when the words themselves are wrong, kFailed when
// they were understood but the work could not be done.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr std::string_view kUsageText =
    "usage: tumbleton save show [--data-dir DIR] [--key-file FILE]\n"
    "       tumbleton save encrypt [--key-file FILE] [FILE] [--out FILE]\n"
    "       tumbleton save decrypt [--key-file FILE] [FILE] [--out FILE]\n"
    "FILE defaults to standard input, --out to standard output. The pass phrase is the first line of\n"
    "--key-file, else TUMBLETON_SECURITY_KEY, else the configured one; --key K also works but shows K to\n"
    "every user of the machine (ps). Options take their value as the next word or after '='.\n";

// What the words asked for; nullopt means the option was not given. Table fills dataDir only for
// show, and input and output only for the other commands. Once ParseOptions has succeeded, at most
// one of key and keyFile is set.
struct Options {
    std::string command;
    std::optional<fs::path> dataDir;
    std::optional<std::string> key;
    std::optional<fs::path> keyFile;
    std::optional<fs::path> input;
    std::optional<fs::path> output;
};

// Passed by value, which copies only the references; the streams belong to the caller of
// RunSaveCommand.
struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Returns kUsage so that a caller can report the problem and end in one statement.
int Usage(std::ostream& err, const std::string& problem) {
    err << "tumbleton save: " << problem << "\n" << kUsageText;
    return kUsage;
}

// The returned function keeps a reference to the field, so the Options it belongs to must stay
// where it is until parsing is over. An empty string returned from a taker means the value was
// accepted.
engine::OptionTable::Taker Into(std::optional<std::string>& field) {
    return [&field](std::string_view value) {
        field = std::string(value);
        return std::string();
    };
}

engine::OptionTable::Taker Into(std::optional<fs::path>& field) {
    return [&field](std::string_view value) {
        field = fs::path(std::string(value));
        return std::string();
    };
}

// The game's own option rules (OptionTable), with the options each command knows.
engine::OptionTable Table(Options& options) {
    // A word other than show gets the options of encrypt and decrypt, even if it is no known
    // command; RunSaveCommand turns the unknown ones away after parsing.
    engine::OptionTable table;
    table.Value("--key", Into(options.key)).Value("--key-file", Into(options.keyFile));
    if (options.command == "show") {
        table.Value("--data-dir", Into(options.dataDir));
    } else {
        table.Value("--out", Into(options.output)).Positional([&options](std::string_view word) {
            // Only one input file is taken; a second plain word is answered with an error text,
            // which Parse hands back to ParseOptions.
            if (options.input) return "unexpected '" + std::string(word) + "'";
            options.input = fs::path(std::string(word));
            return std::string();
        });
    }
    return table;
}

// Reads the words after "save"; on a usage error says why on `err` and gives nullopt.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& words, std::ostream& err) {
    Options options;
    options.command = words.empty() ? "" : std::string(words[0]);
    // Drops the command word. The min keeps this valid for an empty list, where offset and length
    // are both 0; for "show --data-dir DIR" the offset is 1 and the length 2.
    const std::span<const std::string_view> rest(words.data() + std::min<size_t>(words.size(), 1),
                                                 words.size() - std::min<size_t>(words.size(), 1));
    // The table made here refers into options and is gone at the end of this condition, before
    // options is returned.
    if (const std::string error = Table(options).Parse(rest); !error.empty()) {
        Usage(err, error);
        return std::nullopt;
    }
    // Checked here because the table takes each option on its own and would let both through.
    if (options.key && options.keyFile) {
        Usage(err, "--key and --key-file both give the pass phrase; give one");
        return std::nullopt;
    }
    if (options.key)
        err << "tumbleton save: warning: --key shows the pass phrase to every user of this machine; "
               "use --key-file FILE or TUMBLETON_SECURITY_KEY\n";
    return options;
}

// The first line of the key file, without its line end.
std::optional<std::string> FromKeyFile(const fs::path& file, std::ostream& err) {
    const auto read = engine::AtomicFile::ReadFile(file);
    if (!read.ok()) {
        err << "tumbleton save: cannot read the key file " << file.string()
            << (read.problem.empty() ? std::string(": no such file") : ": " + read.problem) << "\n";
        return std::nullopt;
    }
    // Without a line feed, find gives npos and substr takes the whole file. For "abc\r\nnote" the
    // line feed is at 4, which leaves "abc\r", and the next step removes the carriage return.
    std::string key = read.bytes.substr(0, read.bytes.find('\n'));
    if (key.ends_with('\r')) key.pop_back();
    // An empty first line is refused instead of falling back to another source, so a key file that
    // was named is either used or stops the command.
    if (key.empty()) {
        err << "tumbleton save: the key file " << file.string()
            << " holds no pass phrase on its first line\n";
        return std::nullopt;
    }
    return key;
}

// The pass phrase in force; nullopt (and `failed` set, with the reason on `err`) when a key file was
// given and cannot be used, nullopt alone when none is configured.
std::optional<std::string> PassPhrase(const Options& options, std::ostream& err, bool& failed) {
    failed = false;
    if (options.keyFile) {
        auto key = FromKeyFile(*options.keyFile, err);
        failed = !key;
        return key;
    }
    // By now there is no key file, so --key comes first and the configured phrase is used only
    // without it.
    return options.key ? options.key : SecureDataManager::SECURITY_KEY();
}

// ---- show ----

void ShowEntries(std::ostream& out, const JsonObject& entries) {
    if (entries.Empty()) out << "  (no entries)\n";
    for (const auto& [key, value] : entries.Members())
        out << "  " << key << " = " << JsonWriter::Write(value) << "\n";
}

// The files of a save a stop or a failed write left unfinished, as the next start will write them.
using Journal = std::vector<engine::WriteBatch::Entry>;

// Reads the folder's journal, and says on `out` what it means; empty when there is none or it cannot
// be used (the next start keeps such a journal aside and the files stay as they are).
Journal ReadJournal(std::ostream& out, const fs::path& folder) {
    const auto file = folder / engine::WriteBatch::JournalName;
    const auto read = engine::AtomicFile::ReadFile(file);
    // No journal is the normal case and prints nothing.
    if (read.status == engine::FileRead::Status::Missing) return {};
    Journal entries;
    // An unusable journal changes only what is printed. It does not make show fail, and the empty
    // list returned makes OpenShown read the files from disk.
    if (!read.ok() || !engine::WriteBatch::ParseJournal(read.bytes, entries)) {
        out << "Unfinished save: " << file.filename().string()
            << " cannot be read; the next start keeps it aside and the files stay as shown\n";
        return {};
    }
    std::string names;
    for (const auto& entry : entries) names += (names.empty() ? "" : ", ") + entry.name;
    out << "Unfinished save: " << file.filename().string() << " holds " << names
        << "; the next start writes them, so they are shown as it will leave them\n";
    return entries;
}

// Prints the file's name and gives its bytes; without them it has said whether the file is missing (which
// is fine: `readable` stays true) or why it cannot be read.
std::optional<std::string> OpenShown(std::ostream& out, const fs::path& file, bool& readable,
                                     const Journal& journal) {
    // The line is left open on purpose: when bytes are returned, the caller finishes it with a
    // line end or with the reason the content cannot be used.
    out << file.filename().string() << ":";
    // A version in the journal takes the place of the file on disk, which is then not read at all.
    // Entries are matched by bare file name, without the folder.
    for (const auto& entry : journal)
        if (entry.name == file.filename().string()) {
            out << " (as the unfinished save leaves it)";
            return entry.bytes;
        }
    auto read = engine::AtomicFile::ReadFile(file);
    if (read.ok()) return std::move(read.bytes);
    // Only a missing file counts as readable here; any other failure makes show end with kFailed.
    readable = read.status == engine::FileRead::Status::Missing;
    if (readable)
        out << " no file\n";
    else
        out << " cannot be read: " << (read.status == engine::FileRead::Status::Damaged ? "it " : "")
            << read.problem << "\n";
    return std::nullopt;
}

// Prints one store's file and hands its entries to `shown`; false when it exists but cannot be read.
bool ShowStoreFile(std::ostream& out, const fs::path& file, const std::optional<std::string>& key,
                   bool enciphered, JsonObject& shown, const Journal& journal) {
    bool readable = true;
    const auto bytes = OpenShown(out, file, readable, journal);
    // With no bytes, shown keeps the empty state it came in with, so the profile falls back to
    // default values.
    if (!bytes) return readable;
    std::string json = FileText::FromBytes(*bytes);
    if (enciphered) {
        // A missing pass phrase matters only once the enciphered file is known to exist; a folder
        // without that file can be shown without one.
        if (!key) {
            out << " present, but no pass phrase is configured (give one with --key-file)\n";
            return false;
        }
        // The same string holds the enciphered text before this line and the JSON after it.
        // Decrypt reports failure through the text it returns, so IsError has to be asked before
        // the text is parsed.
        json = Security::Decrypt(json, *key);
        if (Security::IsError(json)) {
            out << " cannot be deciphered: " << json << "\n";
            return false;
        }
    }
    const auto result = JsonReader::Read(json);
    const auto* entries = result ? result.value->As<JsonObject>() : nullptr;
    if (!entries) {
        out << " not a save: " << (result ? std::string("not a JSON object") : result.error) << "\n";
        return false;
    }
    out << "\n";
    ShowEntries(out, *entries);
    // Copied, because entries points into result, which ends with this function.
    shown = *entries;
    return true;
}

// Prints the settings store's file and hands its entries to `shown`.
bool ShowSettings(std::ostream& out, const fs::path& file, engine::SettingsFile::Entries& shown,
                  const Journal& journal) {
    bool readable = true;
    const auto bytes = OpenShown(out, file, readable, journal);
    if (!bytes) return readable;
    const auto parsed = engine::SettingsFile::Parse(*bytes);
    // Handed over even when some of the file had errors, so the profile can use the entries that
    // were understood; the errors are listed below and turn the result to false.
    shown = parsed.entries;
    out << "\n";
    if (parsed.entries.empty()) out << "  (no entries)\n";
    for (const auto& [key, value] : parsed.entries) {
        std::string text;
        if (const int* number = std::get_if<int>(&value))
            text = std::to_string(*number);
        else
            JsonWriter::AppendString(text, std::get<std::string>(value));
        // AppendString gives the key escaped and in quotes, and the substr below takes the quotes
        // off again: gold becomes "gold" with 6 characters, of which 4 are kept starting at 1.
        // Special characters in a key stay escaped.
        std::string name;
        JsonWriter::AppendString(name, key);
        out << "  " << name.substr(1, name.size() - 2) << " = " << text << "\n";
    }
    for (const auto& error : parsed.errors) out << "  ! " << error << "\n";
    return parsed.errors.empty();
}

// ---- the profile, as the game reads it from the two stores' entries ----

class ProfileView {
public:
    // Keeps references only, so both sets of entries must outlive the view; Show holds them as
    // locals for the length of the call.
    ProfileView(const JsonObject& data, const engine::SettingsFile::Entries& settings)
        : data(data), settings(settings) {}

    // The key table decides which store a key is read from and which default applies, so the view
    // has no list of its own to keep in step. Nothing is loaded into Attributes and the running
    // stores are not touched.
    int Value(const char* key) const {
        for (const auto& entry : Attributes::KeyTable()) {
            // Compares the characters; comparing the two pointers would depend on where the
            // strings are stored.
            if (std::string_view(entry.key) != key) continue;
            // In the data store an int is kept under the key with DataManager::intPrefix added
            // after it, while the settings store uses the bare key.
            if (entry.store == Attributes::Store::Data)
                return DataManager::IntOf(data.Find(std::string(key) + std::string(DataManager::intPrefix)),
                                          entry.defaultValue);
            const auto it = settings.find(key);
            // A setting that is absent and one that holds text instead of a number both give the
            // default.
            const int* number = it == settings.end() ? nullptr : std::get_if<int>(&it->second);
            return number ? *number : entry.defaultValue;
        }
        // Reached only for a key that the table does not contain.
        return 0;
    }
    std::vector<std::int32_t> List(const char* key) const {
        return DataManager::IntListOf(data.Find(std::string(key) + std::string(DataManager::intListPrefix)));
    }

private:
    const JsonObject& data;
    const engine::SettingsFile::Entries& settings;
};

// "4 (Sheep)", or the id alone when the catalogue does not know it.
template <class Name>
std::string Named(int id, Name name) {
    const std::string text = name(id);
    return std::to_string(id) + (text.empty() ? "" : " (" + text + ")");
}

// The first call loads the shared catalogue from the asset folder. If that gives no records, the
// profile is still printed, with ids but no names.
std::string AvatarName(int id) {
    const Avatar* avatar = Avatars::Shared().GetAvatarById(id);
    return avatar ? avatar->name : "";
}

// Items fall back to their first record for an unknown id; the profile shows the id as it is.
std::string ItemName(int id) {
    const Item* item = Items::Shared().GetItemById(id);
    return item && item->id == id ? item->name : "";
}

// If 4 is named Sheep and 99 is not in the catalogue, the ids 4 and 99 give "4 (Sheep), 99".
template <class Name>
std::string NamedList(const std::vector<std::int32_t>& ids, Name name) {
    if (ids.empty()) return "none";
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ", ") + Named(id, name);
    return text;
}

// A value that is neither on nor off is shown as its number, so an odd entry in a save can be seen
// as it is.
std::string Switch(int value) {
    return value == Attributes::IS_ON ? "on" : value == Attributes::IS_OFF ? "off" : std::to_string(value);
}

std::string YesNo(int value) {
    return value != 0 ? "yes" : "no";
}

// The level is read ahead of the rest because it is needed twice: for itself and to work out the
// experience the next level takes.
void ShowProfile(std::ostream& out, const ProfileView& profile) {
    const int level = profile.Value(Strings::DATA_CURRENT_LEVEL);
    out << "Profile:\n"
        << "  level " << level << ", experience " << profile.Value(Strings::DATA_CURRENT_EXP) << " of "
        << Attributes::TotalExpToLevelUp(level) << "\n"
        << "  gold " << profile.Value(Strings::DATA_GOLD) << ", gems " << profile.Value(Strings::DATA_GEM)
        << ", high score " << profile.Value(Strings::DATA_CURRENT_HIGH_SCORE) << "\n"
        << "  avatar " << Named(profile.Value(Strings::DATA_CURRENT_AVATAR_ID), AvatarName) << ", item "
        << Named(profile.Value(Strings::DATA_CURRENT_ITEM_ID), ItemName) << "\n"
        << "  bought avatars: " << NamedList(profile.List(Strings::DATA_PURCHASED_AVATARS), AvatarName)
        << "\n"
        << "  bought items: " << NamedList(profile.List(Strings::DATA_PURCHASED_ITEMS), ItemName) << "\n"
        << "  music " << Switch(profile.Value(Strings::DATA_BACKGROUND_MUSIC)) << ", effects "
        << Switch(profile.Value(Strings::DATA_EFFECT)) << ", vibration "
        << Switch(profile.Value(Strings::DATA_VIBRATE)) << ", notifications "
        << Switch(profile.Value(Strings::DATA_NOTIFICATION)) << "\n"
        << "  intro seen: " << YesNo(profile.Value(Strings::DATA_IS_PLAYED))
        << ", Facebook: " << YesNo(profile.Value(Strings::DATA_LOGGED_FACEBOOK)) << "\n";
}

int Show(const Options& options, Streams streams) {
    fs::path folder;
    if (options.dataDir) {
        // With an error code the test does not throw; a path that cannot be examined is reported
        // like one that is not a folder.
        std::error_code ec;
        if (!fs::is_directory(*options.dataDir, ec)) {
            streams.err << "tumbleton save: no such folder: " << options.dataDir->string() << "\n";
            return kFailed;
        }
        folder = *options.dataDir;
    } else {
        folder = engine::DataFolder::Location();  // read only: no lock, no clean-up
    }
    bool keyFailed = false;
    const auto key = PassPhrase(options, streams.err, keyFailed);
    // A key file that was given but cannot be used ends the command before any store is read.
    // Having no pass phrase at all does not: the other files are still shown.
    if (keyFailed) return kFailed;
    // The profile is printed above the files but can be built only after they have been read, so
    // their text is collected here and written out afterwards.
    std::ostringstream files, unfinished;
    const Journal journal = ReadJournal(unfinished, folder);
    JsonObject data, secure;
    engine::SettingsFile::Entries settings;
    bool readable = ShowStoreFile(files, folder / DataManager::FileName, std::nullopt, false, data, journal);
    // The &= evaluates its right side even when readable is already false, so one bad file does
    // not keep the later ones from being shown; && would skip them.
    readable &= ShowStoreFile(files, folder / SecureDataManager::FileName, key, true, secure, journal);
    readable &= ShowSettings(files, folder / engine::SettingsStore::FileName, settings, journal);
    streams.out << "Data folder: " << folder.string() << "\n" << unfinished.str();
    // The view lives only for this call and refers to the locals above, which hold the values the
    // journal would leave.
    ShowProfile(streams.out, ProfileView(data, settings));
    streams.out << files.str();
    return readable ? kDone : kFailed;
}

// ---- encrypt and decrypt ----

std::optional<std::string> ReadInput(const Options& options, Streams streams) {
    // The stream iterators take every byte as it comes, including spaces and line ends, which
    // reading with >> would skip.
    if (!options.input || *options.input == "-")
        return std::string(std::istreambuf_iterator<char>(streams.in), std::istreambuf_iterator<char>());
    auto bytes = engine::AtomicFile::Read(*options.input);
    if (!bytes) streams.err << "tumbleton save: cannot read " << options.input->string() << "\n";
    return bytes;
}

// Deciphered text is the player's alone: its file is made 0600, whatever the umask. No output lands on
// a file of a data folder, but the enciphered save may be made anew where it lives.
int WriteOutput(const Options& options, Streams streams, const std::string& text, mode_t mode,
                std::string_view product = {}) {
    if (!options.output) {
        // Standard output gets a line end after the text; mode and product have no effect on this
        // path, since they concern files only.
        streams.out << text << "\n";
        return kDone;
    }
    std::string error;
    if (engine::OutputFile::Write(*options.output, text, error, mode, {}, product)) return kDone;
    streams.err << "tumbleton save: cannot write " << options.output->string() << ": " << error << "\n";
    return kFailed;
}

// The JSON is read and written again in the game's own form, so characters beyond ASCII travel as
// escapes instead of turning into "?" in the cipher's ASCII step.
int Encrypt(const std::string& text, const std::string& key, const Options& options, Streams streams) {
    const auto result = JsonReader::Read(FileText::FromBytes(text));
    const auto* entries = result ? result.value->As<JsonObject>() : nullptr;
    // Input that is not a JSON object stops here, before anything is enciphered or an output file
    // is opened.
    if (!entries) {
        streams.err << "tumbleton save: the input is not a JSON object"
                    << (result ? std::string() : ": " + result.error) << "\n";
        return kFailed;
    }
    const std::string cipher = Security::Encrypt(JsonWriter::Write(*entries), key);
    // As with Decrypt, failure arrives as the returned text, so it must be caught before
    // WriteOutput would store it as if it were the result.
    if (Security::IsError(cipher)) {
        streams.err << "tumbleton save: " << cipher << "\n";
        return kFailed;
    }
    return WriteOutput(options, streams, cipher, engine::OutputFile::Usual, SecureDataManager::FileName);
}

int Decrypt(const std::string& text, const std::string& key, const Options& options, Streams streams) {
    const std::string json = Security::Decrypt(FileText::FromBytes(text), key);
    if (Security::IsError(json)) {
        streams.err << "tumbleton save: " << json << "\n";
        return kFailed;
    }
    // The text goes out as it was deciphered; it is not parsed or rewritten, unlike the input of
    // Encrypt.
    return WriteOutput(options, streams, json, engine::OutputFile::Private);
}

int Convert(const Options& options, Streams streams) {
    bool keyFailed = false;
    const auto key = PassPhrase(options, streams.err, keyFailed);
    if (keyFailed) return kFailed;
    // Settled before the input is read, so a missing pass phrase is reported at once instead of
    // after waiting for standard input to end.
    if (!key) {
        streams.err << "tumbleton save: no pass phrase is configured; give one with --key-file\n";
        return kFailed;
    }
    const auto text = ReadInput(options, streams);
    if (!text) return kFailed;
    // RunSaveCommand lets only encrypt and decrypt come here, so anything but encrypt is decrypt.
    return options.command == "encrypt" ? Encrypt(*text, *key, options, streams)
                                        : Decrypt(*text, *key, options, streams);
}

}  // namespace

int RunSaveCommand(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    // Leaves out argv[0]; with argc 0 both ends are the same and the list is empty. The views
    // point into argv, so the words are not copied.
    const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
    // Help is recognised only as the first word. It is a normal result, so it goes to out with
    // kDone, while the same text after a mistake goes to err with kUsage.
    if (!words.empty() && (words[0] == "--help" || words[0] == "-h" || words[0] == "help")) {
        out << kUsageText;
        return kDone;
    }
    const auto options = ParseOptions(words, err);
    // ParseOptions has already written the reason.
    if (!options) return kUsage;
    const Streams streams{in, out, err};
    if (options->command == "show") return Show(*options, streams);
    if (options->command == "encrypt" || options->command == "decrypt") return Convert(*options, streams);
    // Comes last, so a mistake in the options is reported ahead of a missing or unknown command.
    return Usage(err, options->command.empty() ? "what should be done?"
                                               : "unknown command '" + options->command + "'");
}

}  // namespace tumbleton
