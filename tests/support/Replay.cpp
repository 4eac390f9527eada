/*
 * Reads and writes the key scripts that drive headless games, makes random ones for the soak, and
 * plays a script through the game on a FakeServices. ReplayCommand parses the command line and the
 * script, and PrintReplay hands the script to a ScriptPlayer. Its SetUp sets the game's controls
 * from the settings and installs hooks on the fake: each poll may tap the script's next key and
 * moves the clock, each round-loop event pump reports a tick, and each message box marks the
 * round's end. Play then clicks the start button round after round until the game ends or is given
 * up, reporting every event to its observer.
 */
#include "Replay.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "core/BoardText.h"

namespace zz {

namespace {

// New taps Escape just as Escape does, but OnPoll also marks the game to be given up, so the pause
// it brings ends the game instead of resuming it.
const std::map<std::string, int> kKeys = {
    {"Left", vk::Left},     {"Up", vk::Up},      {"Right", vk::Right}, {"Down", vk::Down},
    {"Q", vk::Q},           {"Z", vk::Z},        {"D", vk::D},         {"S", vk::S},
    {"Escape", vk::Escape}, {"New", vk::Escape},
};
const std::map<std::string, Ctl> kLevels = {
    {"easy", Ctl::mnudubic}, {"hard", Ctl::mnuhard}, {"odd", Ctl::mnuzarbi}};
constexpr Ctl kTerrains[] = {Ctl::mnuterrain0, Ctl::mnuterrain1, Ctl::mnuterrain2,
                             Ctl::mnuterrain3};

// The words of a line, comments and blanks dropped.
std::vector<std::string> Words(std::string line)
{
    // Everything from the first # onward is a comment.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A whole number from lo to hi, or nothing.
std::optional<long> Number(const std::string& word, long lo, long hi)
{
    long v = 0;
    const char* end = word.data() + word.size();
    // from_chars must consume the whole word, so "12x", an empty word or a leading "+" all fail,
    // as does any value outside lo to hi.
    const auto [at, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc{} || at != end || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<int> Period(const std::string& word)
{
    // Only the three periods the menus offer are accepted, and off reads as 0.
    if (word == "off") return 0;
    if (word == "5" || word == "10" || word == "15") return std::stoi(word);
    return std::nullopt;
}

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }

// Reads one setting into the script; returns what is wrong, or "".
std::string ReadSetting(const std::string& name, const std::string& value, KeyScript& k)
{
    if (name == "players") {
        const auto n = Number(value, 1, 2);
        if (!n) return "players must be 1 or 2, not " + Quoted(value);
        k.players = static_cast<int>(*n);
    } else if (name == "terrain") {
        const auto n = Number(value, 0, 3);
        if (!n) return "terrain must be 0, 1, 2 or 3, not " + Quoted(value);
        k.terrain = static_cast<int>(*n);
    } else if (name == "level") {
        if (!kLevels.count(value)) return "level must be easy, hard or odd, not " + Quoted(value);
        k.level = value;
    } else if (name == "inversion" || name == "walls" || name == "fire") {
        const auto p = Period(value);
        if (!p) return name + " must be off, 5, 10 or 15, not " + Quoted(value);
        (name == "inversion" ? k.inversion : name == "walls" ? k.walls : k.fire) = *p;
    } else if (name == "shift") {
        if (value != "random" && value != "regular")
            return "shift must be random or regular, not " + Quoted(value);
        k.wallsRandom = value == "random";
    } else if (name == "speed") {
        const auto n = Number(value, 1, kScrollMax);
        if (!n) return "speed must be a whole number from 1 to 30000, not " + Quoted(value);
        k.speed = static_cast<int>(*n);
    } else if (name == "clock") {
        const auto n = Number(value, 0, 10 * kTicksPerSecond);
        if (!n) return "clock must be a whole number from 0 to 100000, not " + Quoted(value);
        k.clock = *n;
    } else if (name == "limit") {
        const auto n = Number(value, 1, 100'000'000);
        if (!n) return "limit must be a tick number from 1 to 100000000, not " + Quoted(value);
        k.limit = *n;
    } else {
        return "unknown setting " + Quoted(name);
    }
    return "";
}

// Reads one key line; returns what is wrong, or "".
std::string ReadKey(const std::vector<std::string>& words, KeyScript& k, long& keysInTick)
{
    // A line whose first word does not start with a letter must be a key line.
    const auto tick = Number(words[0], 1, 100'000'000);
    if (!tick) return Quoted(words[0]) + " is neither a setting nor a tick number from 1";
    if (words.size() != 2) return "a key line is a tick and one key";
    if (!kKeys.count(words[1]))
        return "unknown key " + Quoted(words[1]) +
               " (Left, Up, Right, Down, Q, Z, D, S, Escape or New)";
    // Ticks may repeat but may not go back. keysInTick counts the keys in the current tick, so
    // with speed 3, four keys at tick 5 fail on the fourth, because OnPoll plays at most one key
    // per poll. The speed is final by now, since settings cannot follow keys.
    const long last = k.keys.empty() ? 0 : k.keys.back().tick;
    if (*tick < last) return "tick " + words[0] + " comes after tick " + std::to_string(last);
    keysInTick = *tick == last ? keysInTick + 1 : 1;
    if (keysInTick > k.speed)
        return "more keys in tick " + words[0] + " than the " + std::to_string(k.speed) +
               " polls of a tick";
    k.keys.push_back({*tick, words[1]});
    return "";
}

}  // namespace

std::optional<KeyScript> ParseKeyScript(std::istream& in, std::string& error)
{
    KeyScript k;
    std::set<std::string> given;
    long keysInTick = 0;
    int n = 0;
    // n counts every line, blank and comment lines included, so errors name the file's own line
    // numbers.
    for (std::string line; std::getline(in, line);) {
        ++n;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        std::string why;
        // A line is a setting when its first word starts with a letter; each setting may appear
        // only once and must come before all keys, and settings not given keep KeyScript's initial
        // values.
        const bool setting =
            !words[0].empty() && std::isalpha(static_cast<unsigned char>(words[0][0]));
        if (setting && words.size() != 2)
            why = "a setting is a name and one value";
        else if (setting && !k.keys.empty())
            why = "setting " + Quoted(words[0]) + " after the keys";
        else if (setting && !given.insert(words[0]).second)
            why = "setting " + Quoted(words[0]) + " given twice";
        else if (setting)
            why = ReadSetting(words[0], words[1], k);
        else
            why = ReadKey(words, k, keysInTick);
        if (!why.empty()) {
            error = "line " + std::to_string(n) + ": " + why;
            return std::nullopt;
        }
    }
    // bad() tells a failed read apart from the normal end of input that stops getline.
    if (in.bad()) {
        error = "the script could not be read to its end";
        return std::nullopt;
    }
    return k;
}

std::string WriteKeyScript(const KeyScript& k)
{
    // Writes every setting and then the keys, in the form that ParseKeyScript reads back.
    const auto period = [](int p) { return p == 0 ? std::string("off") : std::to_string(p); };
    std::ostringstream out;
    out << "players " << k.players << "\nterrain " << k.terrain << "\nlevel " << k.level
        << "\ninversion " << period(k.inversion) << "\nwalls " << period(k.walls) << "\nshift "
        << (k.wallsRandom ? "random" : "regular") << "\nfire " << period(k.fire) << "\nspeed "
        << k.speed << "\nclock " << k.clock << "\nlimit " << k.limit << "\n";
    for (const KeyPress& p : k.keys) out << p.tick << " " << p.key << "\n";
    return out.str();
}

KeyScript SoakScript(unsigned seed)
{
    // Its own stream, apart from the game's random numbers of the same seed.
    std::seed_seq seq{seed, 0x5eedu};
    // The seed sequence mixes the seed with a fixed constant, so this stream differs from the
    // game's generator of the same seed. The draws below happen in a fixed order, so adding or
    // moving one changes the script of every seed.
    std::mt19937 rng(seq);
    const auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(rng) < p; };
    const auto pick = [&](int n) { return std::uniform_int_distribution<>(0, n - 1)(rng); };
    const int periods[] = {5, 10, 15};
    const char* levels[] = {"easy", "hard", "odd"};
    const char* keys[] = {"Left", "Up", "Right", "Down", "Q", "Z", "D", "S"};

    KeyScript k;
    k.players = chance(0.3) ? 2 : 1;
    k.terrain = pick(4);
    k.level = levels[pick(3)];
    // Each mode is on 60% of the time, at a period picked from 5, 10 and 15.
    for (int* mode : {&k.inversion, &k.walls, &k.fire}) *mode = chance(0.6) ? periods[pick(3)] : 0;
    k.wallsRandom = chance(0.5);
    // Few polls a tick: the fake's polls take no time, and the clock moves
    // on at each so that a tick lasts about a quarter second.
    k.speed = 2 + pick(6);
    // With speed 4 the clock moves 625 per poll, so a four-poll tick moves it 2500; integer
    // division can trim that, as with speed 7, where 7 × 357 = 2499.
    k.clock = 2500 / k.speed;
    k.limit = 3000;
    for (long t = 1; t <= k.limit; ++t)
        for (int poll = 0; poll < k.speed; ++poll) {
            // There is at most one key per poll, so no tick holds more keys than it has polls, as
            // ReadKey demands. Each poll has a 0.05% chance of Escape (New a tenth of those
            // times), and otherwise a 2% chance of an ordinary key.
            if (chance(0.0005))
                k.keys.push_back({t, chance(0.1) ? "New" : "Escape"});
            else if (chance(0.02))
                k.keys.push_back({t, keys[pick(8)]});
        }
    return k;
}

ScriptPlayer::ScriptPlayer(const KeyScript& script, unsigned seed) : script_(script), seed_(seed) {}

// Polls divided by speed, rounded up: with speed 3, polls 1 to 3 are tick 1, poll 4 starts tick 2,
// and before any poll the tick is 0.
long ScriptPlayer::Tick() const { return (polls_ + script_.speed - 1) / script_.speed; }

void ScriptPlayer::SetUp()
{
    // Seeding before Form_Load makes the fake's Rnd, once its scripted numbers run out, follow
    // from the seed.
    fake.rng.seed(seed_);
    game.Form_Load();
    const auto click = [this](Ctl c) { game.Click(c); };
    // Option buttons and check boxes get their value first and are then clicked, as a player's
    // change would be.
    const auto set = [this](Ctl c, int v) {
        fake.SetValue(c, v);
        game.Click(c);
    };
    set(script_.players == 1 ? Ctl::Option1 : Ctl::Option2, 1);
    click(kTerrains[script_.terrain]);
    click(kLevels.at(script_.level));
    const std::pair<Ctl, int> modes[] = {{Ctl::Check1, script_.inversion},
                                         {Ctl::Check2, script_.walls},
                                         {Ctl::Check3, script_.fire}};
    for (auto [box, period] : modes) set(box, period != 0);
    const Ctl inversion[] = {Ctl::mnufive, Ctl::mnuten, Ctl::mnufifteen};
    const Ctl walls[] = {Ctl::mnu5w, Ctl::mnu10w, Ctl::mnu15w};
    const Ctl fire[] = {Ctl::mnuf5f, Ctl::mnuf10f, Ctl::mnuf15f};
    // Periods 5, 10 and 15 pick menu entries 0, 1 and 2.
    if (script_.inversion) click(inversion[script_.inversion / 5 - 1]);
    if (script_.walls) click(walls[script_.walls / 5 - 1]);
    if (script_.fire) click(fire[script_.fire / 5 - 1]);
    click(script_.wallsRandom ? Ctl::mnuchangealea : Ctl::mnuchangeregular);
    // The speed scroll bar is set without a click.
    fake.SetValue(Ctl::HScroll1, script_.speed);
    fake.clockStepPerPoll = script_.clock;

    fake.onPoll = [this](FakeServices&) { OnPoll(); };
    fake.onDoEvents = [this](FakeServices& f) {
        // Only the round loop's pumps end a tick: the set-up's come while
        // the button is still enabled.
        if (f.Enabled(Ctl::Command1)) return;
        observe_({PlayEvent::Tick, Tick(), ""});
    };
    // The first box after a round starts marks that round over; Yes/No boxes are answered No and
    // OK boxes OK.
    fake.onBox = [this](const ShownBox& box) {
        if (!roundOverSeen_) observe_({PlayEvent::RoundOver, Tick(), ""});
        roundOverSeen_ = true;
        observe_({PlayEvent::Box, Tick(), box.title + " " + box.text});
        return box.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
    };
}

void ScriptPlayer::OnPoll()
{
    ++polls_;
    // Key n of a tick comes right after the tick's n-th poll: a tick takes
    // no more keys than it polls, so no key is ever late.
    const long tick = Tick();
    // Key n of a tick is tapped at that tick's n-th poll, and the tap is then read once by
    // GetAsyncKeyState.
    if (next_ < script_.keys.size() && script_.keys[next_].tick == tick) {
        const KeyPress& p = script_.keys[next_++];
        fake.keysTapped.insert(kKeys.at(p.key));
        if (p.key == "New") giveUp_ = true;
        ++figures_.keysPlayed;
    }
    // From the limit tick on, every poll taps Escape and asks to give up, so the next pause ends
    // the game.
    if (tick >= script_.limit) {
        fake.keysTapped.insert(vk::Escape);
        giveUp_ = true;
    }
}

PlayFigures ScriptPlayer::Play(const std::function<void(const PlayEvent&)>& observe)
{
    observe_ = observe;
    SetUp();
    const auto end = [this](const std::string& how) {
        figures_.ticks = Tick();
        // The script's keys that were never tapped before the game ended.
        figures_.keysLeft = static_cast<long>(script_.keys.size() - next_);
        figures_.end = how;
        observe_({PlayEvent::GameOver, Tick(), how});
        return figures_;
    };
    for (;;) {
        // A game always offers the button between its rounds.
        if (!fake.Enabled(Ctl::Command1)) return end("stuck: the button is locked");
        ++figures_.rounds;
        roundOverSeen_ = false;
        game.Click(Ctl::Command1);
        // Each Command1 click starts or resumes a round and returns at its end or at a pause. A
        // pause is resumed unless the game is being given up, in which case a new game is chosen
        // and the play ends.
        while (game.s.PauseAsked) {
            ++figures_.pauses;
            observe_({PlayEvent::Paused, Tick(), ""});
            if (giveUp_) {
                game.Click(Ctl::mnunewgame);
                return end(kGivenUp);
            }
            game.Click(Ctl::Command1);
        }
        // Option1 enabled again after a round is taken as the end of the game.
        if (fake.Enabled(Ctl::Option1)) return end(kGameOver);
    }
}

}  // namespace zz

namespace zz {

namespace {

constexpr const char* kUsage =
    "usage: zz_replay [--every N] SEED SCRIPT (SCRIPT a file, or - for standard input) | "
    "zz_replay --soak-script SEED";

// Prints the settings, plays the script, and prints the board every `every` ticks (never when
// every is 0), at each round's end and at each pause, then prints the totals.
void PrintReplay(const KeyScript& k, unsigned seed, long every, std::ostream& out)
{
    const auto period = [](int p) { return p == 0 ? std::string("off") : std::to_string(p); };
    out << "seed " << seed << ": players " << k.players << ", terrain " << k.terrain << ", level "
        << k.level << ", inversion " << period(k.inversion) << ", walls " << period(k.walls) << " ("
        << (k.wallsRandom ? "random" : "regular") << "), fire " << period(k.fire) << ", speed "
        << k.speed << ", clock " << k.clock << ", limit " << k.limit << ", " << k.keys.size()
        << " keys\n";
    ScriptPlayer player(k, seed);
    long round = 0;
    const auto board = [&] { out << BoardText(player.game.s); };
    const PlayFigures f = player.Play([&](const PlayEvent& e) {
        switch (e.kind) {
            case PlayEvent::Tick:
                if (every > 0 && e.tick % every == 0) {
                    out << "tick " << e.tick << "\n";
                    board();
                }
                break;
            case PlayEvent::RoundOver:
                out << "tick " << e.tick << ": round " << ++round << " over\n";
                board();
                break;
            case PlayEvent::Box:
                out << "box: " << e.text << "\n";
                break;
            case PlayEvent::Paused:
                out << "tick " << e.tick << ": paused\n";
                board();
                break;
            case PlayEvent::GameOver:
                out << "tick " << e.tick << ": game over, " << e.text << "\n";
                break;
        }
    });
    out << f.rounds << " rounds, " << f.ticks << " ticks polled, " << f.pauses << " pauses, "
        << f.keysPlayed << " keys played, " << f.keysLeft << " keys after the end of the game\n";
}

}  // namespace

int ReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Every failure prints to err and returns exit status 2; success returns 0.
    const auto fail = [&](const std::string& why) {
        err << "zz_replay: " << why << "\n";
        return 2;
    };
    const auto seedOf = [](const std::string& word) -> std::optional<unsigned> {
        const auto v = Number(word, 0, 0xFFFFFFFFL);
        if (!v) return std::nullopt;
        return static_cast<unsigned>(*v);
    };
    // Needs exactly one seed, and prints that seed's soak script, which replays under the same
    // seed.
    if (args.size() == 2 && args[0] == "--soak-script") {
        const auto seed = seedOf(args[1]);
        if (!seed)
            return fail("the seed must be a whole number from 0 to 4294967295; " +
                        std::string(kUsage));
        out << "# the soak's game " << *seed << ": zz_replay " << *seed << " SCRIPT plays it\n"
            << WriteKeyScript(SoakScript(*seed));
        return 0;
    }
    long every = 0;
    std::size_t at = 0;
    // --every is recognised only as the first of exactly four arguments; at marks where the seed
    // then sits.
    if (args.size() == 4 && args[0] == "--every") {
        const auto n = Number(args[1], 1, 100'000'000);
        if (!n) return fail("--every takes a tick count from 1; " + std::string(kUsage));
        every = *n;
        at = 2;
    }
    if (args.size() != at + 2) return fail(kUsage);
    const auto seed = seedOf(args[at]);
    if (!seed)
        return fail("the seed must be a whole number from 0 to 4294967295; " + std::string(kUsage));

    const std::string& path = args[at + 1];
    std::ifstream file;
    // A path of - reads the script from standard input.
    if (path != "-") {
        file.open(path);
        if (!file) return fail(path + ": cannot be read");
    }
    std::string error;
    const auto script = ParseKeyScript(path == "-" ? std::cin : file, error);
    if (!script) return fail(path + ": " + error + "; nothing played");
    PrintReplay(*script, *seed, every, out);
    return 0;
}

}  // namespace zz
