// The level maker's tool: proves levels by finding presses that win them, checks levels and their proofs, and
// draws a level's map. It plays the game's own world, without a window.
//
//     level-tool solve LEVEL [--character FIREBALL|DART] [--without-cards]
//     level-tool check [--deck] [LEVEL...]
//
// check plays each proof as it stands and then with one thing varied at a time: any one press or release a frame
// early or late (two in the first world), eight other seeds of each random stream, and no gibs. With --deck it
// shows instead that each level's cards matter: without them, solve finds no complete win for either character.
// solve --without-cards searches the level with its cards taken out, and keeps nothing it finds.
//     level-tool draw LEVEL FILE.svg
//
// LEVEL is a registry id, a level's base name or the path of a level document. Every command also takes
// --solutions DIR (the proofs' folder), --config FILE (the graphics configuration) and --jobs N (worker processes;
// one per core by default).

#include "LevelDocument.h"
#include "LevelRun.h"
#include "Lint.h"
#include "Playback.h"
#include "ShotFarm.h"
#include "Solutions.h"
#include "Solver.h"
#include "SvgDrawing.h"
#include "TimingWindows.h"
#include "Variations.h"
#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "core/utils/LogUtils.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string command;
    std::vector<std::string> arguments;
    std::filesystem::path solutions = MARROWICK_SOURCE_DIR "/tests/solutions";
    std::filesystem::path config = MARROWICK_SOURCE_DIR "/content/textures/Config.xml";
    int jobs = 0;
    std::vector<const Character*> characters{&Character::FIREBALL, &Character::DART};
    bool withoutCards = false;
};

int usage() {
    std::cerr << "usage: level-tool solve LEVEL [--character FIREBALL|DART] [--without-cards]\n"
                 "       level-tool check [--deck] [LEVEL...]\n"
                 "       level-tool draw LEVEL FILE.svg\n"
                 "options: --solutions DIR  --config FILE  --jobs N\n";
    return 2;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(argument + " needs a value");
            return argv[++i];
        };
        if (argument == "--solutions")
            options.solutions = value();
        else if (argument == "--config")
            options.config = value();
        else if (argument == "--jobs") {
            const std::string text = value();
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.jobs);
            if (error != std::errc{} || end != text.data() + text.size() || options.jobs < 0)
                throw std::invalid_argument("--jobs takes a number");
        } else if (argument == "--character") {
            const std::string name = value();
            if (name == "FIREBALL")
                options.characters = {&Character::FIREBALL};
            else if (name == "DART")
                options.characters = {&Character::DART};
            else
                throw std::invalid_argument("no character " + name);
        } else if (argument == "--without-cards" || argument == "--deck")
            options.withoutCards = true;
        else if (options.command.empty())
            options.command = argument;
        else
            options.arguments.push_back(argument);
    }
    return options;
}

/// Info lines of the world would drown the tool's own; its errors still reach standard error.
void quietenTheLog() {
    LogUtils::Sinks sinks;
    sinks.console = [](const std::string& line) {
        if (line.starts_with("ERROR - "))
            std::cerr << line << "\n";
    };
    LogUtils::setSinks(sinks);
}

int solve(const Options& options) {
    if (options.arguments.size() != 1)
        return usage();
    const LevelDocument document = LevelDocument::open(options.arguments.front());
    const ShotFarm farm(options.jobs);
    auto solutions =
        LevelSolutions::load(options.solutions, document.fileName).value_or(LevelSolutions{document.fileName, {}});
    int unsolved = 0;
    for (const Character* character : options.characters) {
        std::cout << document.fileName << " " << characterName(*character) << " (" << farm.workers() << " workers)\n";
        const auto started = std::chrono::steady_clock::now();
        const std::size_t playedBefore = farm.played();
        RunSettings settings;
        settings.withoutCards = options.withoutCards;
        const auto found = Solver(document, *character, farm, std::cout, settings).solve();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "  " << farm.played() - playedBefore << " shots tried\n";
        if (!found) {
            std::cout << "  unsolved after " << std::fixed << std::setprecision(1) << seconds << " s\n";
            ++unsolved;
            continue;
        }
        if (options.withoutCards) {
            std::cout << "  without its cards: " << found->finish << " in " << found->shots.size() << " shots\n";
            continue;
        }
        // A proof is kept only once it wins again from a fresh start, as check will play it.
        const Playback again = Playback::of(document, *found, nullptr);
        if (!again.passed()) {
            std::cout << "  found, but it does not play back: " << again.problems.front() << "\n";
            for (const ShotTiming& shot : found->shots) {
                std::cout << "   ";
                for (const CardTiming& card : shot.cards)
                    std::cout << " " << card.press << "-" << card.release;
                std::cout << " |";
            }
            std::cout << "\n";
            ++unsolved;
            continue;
        }
        std::cout << "  " << found->finish << " in " << found->shots.size() << " shots, narrowest window "
                  << found->narrowestWindow << ", " << std::fixed << std::setprecision(1) << seconds << " s\n";
        solutions.replace(*found);
    }
    if (!solutions.solutions.empty() && !options.withoutCards)
        solutions.save(options.solutions);
    return unsolved == 0 ? 0 : 1;
}

void printRow(const std::string& level, const std::string& character, const std::string& finish,
              const std::string& window, const std::string& verdict) {
    std::cout << std::left << std::setw(28) << level << std::setw(10) << character << std::setw(12) << finish
              << std::setw(8) << window << verdict << "\n";
}

/// The first few failing variations, and how many there are in all.
std::string listed(const std::vector<Variation>& failed) {
    constexpr std::size_t SHOWN = 3;
    std::string text;
    for (std::size_t i = 0; i < failed.size() && i < SHOWN; ++i)
        text += (i ? ", " : "") + failed[i].what;
    if (failed.size() > SHOWN)
        text += " and " + std::to_string(failed.size() - SHOWN) + " more";
    return text;
}

/// Lints and plays one level, and plays each proof with every variation; whether everything passed.
bool checkLevel(const LevelDocument& document, const Options& options, const ShotFarm& farm) {
    bool passed = true;
    const LintReport lint = LintReport::of(document);
    for (const std::string& warning : lint.warnings)
        std::cout << "  " << document.fileName << ": warning: " << warning << "\n";
    for (const std::string& failure : lint.failures) {
        printRow(document.fileName, "-", "-", "-", "FAIL " + failure);
        passed = false;
    }
    std::optional<LevelSolutions> solutions;
    try {
        solutions = LevelSolutions::load(options.solutions, document.fileName);
    } catch (const std::exception& error) {
        printRow(document.fileName, "-", "-", "-", std::string("FAIL ") + error.what());
        return false;
    }
    if (!solutions || solutions->solutions.empty()) {
        if (lint.passed())
            printRow(document.fileName, "-", "-", "-", "ok, no solutions");
        return passed;
    }
    for (const Solution& solution : solutions->solutions) {
        const Playback playback = Playback::of(document, solution, &farm);
        std::string verdict = playback.passed() ? "ok" : "FAIL " + playback.problems.front();
        if (playback.passed())
            if (const auto failed = Variations::failing(document, solution, farm); !failed.empty())
                verdict = "FAIL " + listed(failed);
        // The probes reach only so far: a window at their limit may well be wider.
        const bool atLimit = playback.narrowestWindow >= 2 * TimingWindows::PROBE + 1;
        printRow(document.fileName, characterName(*solution.character), playback.finish,
                 std::to_string(playback.narrowestWindow) + (atLimit ? "+" : ""), verdict);
        passed = passed && verdict == "ok";
    }
    return passed;
}

/// Whether the level needs its cards: searched without them, no character reaches a complete win.
bool checkDeck(const LevelDocument& document, const ShotFarm& farm) {
    if (document.scene)
        return true;
    std::size_t cards = 0;
    try {
        cards = LevelRun(document, Character::FIREBALL).cardCount();
    } catch (const std::exception& error) {
        printRow(document.fileName, "-", "-", "-", std::string("FAIL ") + error.what());
        return false;
    }
    // The explosion is not the level's own card.
    if (cards <= 1) {
        printRow(document.fileName, "-", "-", "-", "ok, no cards to take out");
        return true;
    }
    bool passed = true;
    for (const Character* character : {&Character::FIREBALL, &Character::DART}) {
        std::ostringstream log;
        RunSettings settings;
        settings.withoutCards = true;
        const auto found = Solver(document, *character, farm, log, settings).solve();
        const std::string finish = found ? found->finish : GameCookie::UNWON;
        const bool needed = finish != GameCookie::COMPLETE;
        printRow(document.fileName, characterName(*character), finish, "-",
                 needed ? "ok, needs its cards" : "FAIL complete without its cards");
        passed = passed && needed;
    }
    return passed;
}

int check(const Options& options) {
    std::vector<LevelDocument> documents;
    if (options.arguments.empty())
        documents = LevelDocument::registry();
    for (const std::string& argument : options.arguments)
        documents.push_back(LevelDocument::open(argument));
    const ShotFarm farm(options.jobs);
    printRow("level", "character", "finish", "window", "verdict");
    int failed = 0;
    for (const LevelDocument& document : documents)
        if (!(options.withoutCards ? checkDeck(document, farm) : checkLevel(document, options, farm)))
            ++failed;
    std::cout << documents.size() << " levels, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

int draw(const Options& options) {
    if (options.arguments.size() != 2)
        return usage();
    const LevelDocument document = LevelDocument::open(options.arguments[0]);
    SvgDrawing::draw(document, LevelSolutions::load(options.solutions, document.fileName), options.arguments[1]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        quietenTheLog();
        if (std::filesystem::exists(options.config))
            LevelRun::configFile() = options.config;
        else
            std::cerr << "no graphics configuration at " << options.config << ": full rounding, no decals\n";
        if (options.command == "solve")
            return solve(options);
        if (options.command == "check")
            return check(options);
        if (options.command == "draw")
            return draw(options);
        return usage();
    } catch (const std::exception& error) {
        std::cerr << "level-tool: " << error.what() << "\n";
        return 2;
    }
}
