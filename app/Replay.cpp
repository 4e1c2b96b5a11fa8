/*
 * Keeps a run's input as a text tape and feeds a tape back in place of live input. Recording goes
 * through one callback that stamps each event with its tick; TapeText turns the kept events into
 * lines under a head of facts, and Load reads the same lines back in the same order, refusing
 * whatever does not fit. Play then hands out the events by tick. All of it shares the one Tapes
 * object behind T(), so Save and SaveSide must run before the events they write are cleared.
 */
#include "Replay.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "daily/DailyDate.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/OutputFile.h"
#include "profile/Attributes.h"

namespace tumbleton {

namespace {

using Kind = engine::InputEvent::Kind;
// 512 * 1,048,576 = 536,870,912 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t LargestTape = std::uintmax_t{512} << 20;

// The main and the side recording each have their own flag, events and tick count, so a side tape
// begun in the middle of a run starts again at tick 0 while the main one counts on.
struct Tapes {
    bool recording = false;
    std::vector<Replay::Event> recorded;
    long recordTick = 0;
    bool side = false;
    std::vector<Replay::Event> sideEvents;
    long sideTick = 0;
    Replay::Tape playing;
    size_t next = 0;  // the first event of the tape not yet played
    long playTick = 0;
};

Tapes& T() {
    static Tapes t;
    return t;
}

// Exactly the float written: nine significant digits bring every float back.
std::string Number(float value) {
    char text[32];
    // For example 0.1f is written as 0.100000001, which reads back as the same float.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

using engine::KeyName;

// The inverse of KeyName, by trying each key in turn. A name that belongs to none gives nullopt,
// and ParseEvent then refuses the line.
std::optional<engine::Key> KeyNamed(const std::string& name) {
    for (engine::Key key : engine::AllKeys)
        if (name == KeyName(key)) return key;
    return std::nullopt;
}

// A press at (3.5, 4) in tick 12 becomes "12 down 3.5 4". The words here are the ones ParseEvent
// compares with, so the two change together. TapeText adds the line break.
std::string Line(const Replay::Event& e) {
    const engine::InputEvent& in = e.input;
    std::string out = std::to_string(e.tick) + ' ';
    switch (in.kind) {
        case Kind::Down:
            return out + "down " + Number(in.point.x) + ' ' + Number(in.point.y);
        case Kind::Move:
            return out + "move " + Number(in.point.x) + ' ' + Number(in.point.y);
        case Kind::Up:
            return out + "up " + Number(in.point.x) + ' ' + Number(in.point.y);
        case Kind::Key:
            return out + "key " + KeyName(in.key);
        case Kind::KeyUp:
            return out + "keyup " + KeyName(in.key);
        case Kind::Wheel:
            return out + "wheel " + Number(in.notches);
        case Kind::Focus:
            return out + "focus " + (in.focused ? "1" : "0");
    }
    return out;
}

// One event line; false when it is not one.
bool ParseEvent(const std::string& line, long lastTick, Replay::Event& e) {
    std::istringstream in(line);
    std::string word;
    // An equal tick is allowed, since one tick can hold several events; only a step back is
    // refused. Load starts lastTick at 0, so a negative tick fails here too.
    if (!(in >> e.tick >> word) || e.tick < lastTick) return false;
    engine::InputEvent& input = e.input;
    input = {};
    if (word == "down" || word == "move" || word == "up") {
        input.kind = word == "down" ? Kind::Down : word == "move" ? Kind::Move : Kind::Up;
        if (!(in >> input.point.x >> input.point.y)) return false;
    } else if (word == "key" || word == "keyup") {
        std::string name;
        if (!(in >> name)) return false;
        const auto key = KeyNamed(name);
        if (!key) return false;
        input.kind = word == "key" ? Kind::Key : Kind::KeyUp;
        input.key = *key;
    } else if (word == "wheel") {
        input.kind = Kind::Wheel;
        if (!(in >> input.notches)) return false;
    } else if (word == "focus") {
        int focused = 0;
        if (!(in >> focused) || (focused != 0 && focused != 1)) return false;
        input.kind = Kind::Focus;
        input.focused = focused == 1;
    } else {
        return false;
    }
    // A word left over spoils the line: "5 wheel 1 2" is refused for its 2.
    std::string rest;
    return !(in >> rest);
}

// "adverts on SECONDS" or "adverts off"; nullopt for anything else.
std::optional<Replay::Adverts> ParseAdverts(const std::string& line) {
    std::istringstream in(line);
    std::string word, state, rest;
    Replay::Adverts adverts;
    if (!(in >> word >> state) || word != "adverts") return std::nullopt;
    if (state == "off") {
        adverts.on = false;
    } else if (state != "on" || !(in >> adverts.loadSeconds) || !(adverts.loadSeconds >= 0)) {
        // Reached for a state other than "on" or "off", and for "on" without a number or with a
        // negative one. The test is written as a negated >= so that NaN, which compares false,
        // would be refused as well.
        return std::nullopt;
    }
    if (in >> rest) return std::nullopt;
    return adverts;
}

// "name value" lines of the head; false when the line is not the one expected.
template <class T>
bool Fact(const std::string& line, const char* name, T& value) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word != name) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        in >> std::ws;
        // Text takes the whole rest of the line, so a value with spaces survives. With nothing
        // after the name, the value stays as it was and the line still counts; Load checks for an
        // empty scene itself.
        std::getline(in, value);
        return true;
    } else {
        return static_cast<bool>(in >> value);
    }
}

// One recorder feeds both tapes.
void InstallRecorder() {
    // The callback captures nothing and looks at both flags on each call, so Record and BeginSide
    // can both install it without disturbing the other's tape.
    engine::Input::SetRecorder([](const std::vector<engine::InputEvent>& tick) {
        Tapes& t = T();
        if (t.recording) {
            for (const engine::InputEvent& e : tick) t.recorded.push_back({t.recordTick, e});
            // Counted even when the tick brought no event: events in the first and third calls get
            // ticks 0 and 2.
            ++t.recordTick;
        }
        if (t.side) {
            for (const engine::InputEvent& e : tick) t.sideEvents.push_back({t.sideTick, e});
            ++t.sideTick;
        }
    });
}

// The order of the lines is part of the format: Load expects the five facts right after the
// header, then adverts, then daily, then the events. The events come from the second argument;
// those inside `facts` are not written.
std::string TapeText(const Replay::Tape& facts, const std::vector<Replay::Event>& events) {
    std::string text = std::string(Replay::Header) + '\n';
    text += "seed " + std::to_string(facts.seed) + '\n';
    text += "hour " + std::to_string(facts.hour) + '\n';
    text += "scene " + facts.scene + '\n';
    text += "profile " + facts.profile + '\n';
    text += "frames " + std::to_string(facts.frames) + '\n';
    if (facts.adverts)
        text +=
            facts.adverts->on ? "adverts on " + Number(facts.adverts->loadSeconds) + '\n' : "adverts off\n";
    if (facts.daily) text += "daily " + *facts.daily + '\n';
    for (const Replay::Event& e : events) text += Line(e) + '\n';
    // Lets Load tell a whole tape from one that was cut short.
    text += "end\n";
    return text;
}

}  // namespace

void Replay::Record() {
    T().recorded.clear();
    T().recordTick = 0;
    T().recording = true;
    InstallRecorder();
}

void Replay::BeginSide() {
    T().sideEvents.clear();
    T().sideTick = 0;
    T().side = true;
    InstallRecorder();
}

void Replay::EndSide() {
    T().side = false;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // The tick count stays, so SideTicks still answers after this.
    std::vector<Event>().swap(T().sideEvents);
}

long Replay::SideTicks() {
    return T().sideTick;
}

bool Replay::SaveSide(const std::filesystem::path& file, Tape facts, std::string& error) {
    std::string why;
    // The daily farm's recording is one of the data folder's own files: this write may make that one
    // (and no save).
    const std::string name = file.filename().string();
    const bool daily = engine::DataFolder::OwnPatterns[0].Matches(name);
    if (engine::OutputFile::Write(file, TapeText(facts, T().sideEvents), why, engine::OutputFile::Usual, {},
                                  daily ? name : std::string()))
        return true;
    error = "cannot write the recording '" + file.string() + "': " + why;
    return false;
}

// Neither ends nor empties the recording. Stop leaves the kept events alone, so saving after it
// works too.
bool Replay::Save(const std::filesystem::path& file, Tape facts, std::string& error) {
    const std::string text = TapeText(facts, T().recorded);
    std::string why;
    if (engine::OutputFile::Write(file, text, why)) return true;
    error = "cannot write the recording '" + file.string() + "': " + why;
    return false;
}

std::optional<Replay::Tape> Replay::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file);
    // The error is looked at before the size, because file_size answers the largest possible
    // number when it fails and the tape would be called too large.
    if (ec || !in) {
        error = "cannot read the recording '" + file.string() + "'";
        return std::nullopt;
    }
    const auto bad = [&](const std::string& why) {
        error = "'" + file.string() + "' is not a recording this game can play: " + why;
        return std::nullopt;
    };
    if (size > LargestTape) return bad("it is larger than 512 MiB");
    Tape tape;
    std::string line;
    if (!std::getline(in, line) || line != Header)
        return bad("its first line is not \"" + std::string(Header) + "\"");
    const bool head = std::getline(in, line) && Fact(line, "seed", tape.seed) && std::getline(in, line) &&
                      Fact(line, "hour", tape.hour) && std::getline(in, line) &&
                      Fact(line, "scene", tape.scene) && std::getline(in, line) &&
                      Fact(line, "profile", tape.profile) && std::getline(in, line) &&
                      Fact(line, "frames", tape.frames);
    if (!head) return bad("its head (seed, hour, scene, profile, frames) is incomplete");
    // The scene is checked here because Fact accepts a line with no text after its name.
    if (tape.hour < 0 || tape.hour > 23 || tape.frames < 1 || tape.scene.empty())
        return bad("its hour, frames or scene is out of range");
    long lastTick = 0;
    long number = 6;
    while (std::getline(in, line)) {
        ++number;
        if (line == "end") return tape;
        if (number == 7 && line.rfind("adverts ", 0) == 0) {
            tape.adverts = ParseAdverts(line);
            if (!tape.adverts) return bad("line 7 is neither \"adverts on SECONDS\" nor \"adverts off\"");
            continue;
        }
        if (tape.events.empty() && !tape.daily && line.rfind("daily ", 0) == 0) {
            tape.daily = line.substr(6);
            if (!tumbleton::DailyDate::Parse(*tape.daily))
                return bad("line " + std::to_string(number) + " is not \"daily YYYY-MM-DD\"");
            continue;
        }
        Event e;
        // Ticks run from 0 to frames - 1: with 600 frames an event at tick 599 is taken and one at
        // 600 refused.
        if (!ParseEvent(line, lastTick, e) || e.tick >= tape.frames)
            return bad("line " + std::to_string(number) + " is not an input event in tick order");
        lastTick = e.tick;
        tape.events.push_back(e);
    }
    return bad("it ends before its \"end\" line (cut short?)");
}

void Replay::Play(Tape tape) {
    T().playing = std::move(tape);
    T().next = 0;
    T().playTick = 0;
    engine::Input::SetPlayer([](std::vector<engine::InputEvent>& tick) {
        Tapes& t = T();
        const std::vector<Event>& events = t.playing.events;
        // Testing for the exact tick is enough because Load let through only events in tick order;
        // one with a tick already past would hold back all that follow it.
        while (t.next < events.size() && events[t.next].tick == t.playTick)
            tick.push_back(events[t.next++].input);
        ++t.playTick;
    });
}

// Only the flags and callbacks go; the recorded events stay until the next Record or BeginSide.
void Replay::Stop() {
    T().recording = false;
    T().side = false;
    engine::Input::SetRecorder({});
    engine::Input::SetPlayer({});
}

// Written as "key=value;" pairs, then the two lists: items 3 and 5 give "items=3,5;", and an empty
// list gives "items=;". The ids keep the order of the list, so the same purchases in another order
// make another fingerprint.
std::string Replay::Fingerprint() {
    std::string out;
    for (const Attributes::StoredField& entry : Attributes::KeyTable())
        out += std::string(entry.key) + '=' + std::to_string(static_cast<int>(*entry.field)) + ';';
    const auto list = [&out](const char* name, const std::vector<int>& ids) {
        out += name;
        out += '=';
        for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
        out += ';';
    };
    list("avatars", Attributes::GetPurchasedAvatarsId());
    list("items", Attributes::GetPurchasedItemsId());
    return out;
}

}  // namespace tumbleton
