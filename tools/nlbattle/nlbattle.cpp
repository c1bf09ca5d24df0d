// nlbattle: runs many battles of the party against a group or a map's random encounters, with
// automatic choices on both sides and a fixed seed, and prints how they went: win rate, turns
// and the damage each fighter took. For balancing the game's content with numbers.
//
//   nlbattle --map 34 --battles 1000 --seed 7
//   nlbattle --group 26 --members 1 --log          (one scripted battle, every message shown)
//   nlbattle --all-maps --members 4                 (one table row per map with encounters)
//
// Options: --game DIR (default: the folder nlbattle lives in), --map N, --group ID[,ID...]
// (up to 8 enemy ids; a scripted battle), --all-maps, --battles N (1000), --seed N (1),
// --members N (positions 0..N-1 present with their new-game values; default: the new game's
// party), --log (the messages of the first battle), --markdown (table rows for --all-maps).
#include "battle/battle_simulator.h"
#include "data/data_scrambler.h"
#include "data/game_folder.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/table_loader.h"
#include "platform/executable_folder.h"
#include "platform/tool_guard.h"
#include "ui/sjis.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The defaults also tell what was not given: map is -1 because 0 is a real map, and members 0
// stands for the new game's own party.
struct Options {
    std::string game;
    int map = -1;
    EnemyList group{};
    bool haveGroup = false;
    bool allMaps = false;
    int battles = 1000;
    uint32_t seed = 1;
    int members = 0;
    bool log = false;
    bool markdown = false;
};

const char kUsage[] = "usage: nlbattle (--map N | --group ID[,ID...] | --all-maps) [--battles N] "
                      "[--seed N] [--members 1..4] [--game DIR] [--log] [--markdown]\n";

// Starts with an empty line because --help prints it straight after kUsage.
const char kHelp[] =
    "\n"
    "Fights battles without a screen, with automatic choices on both sides, and prints the win\n"
    "rate, turns per battle and the damage each fighter took.\n"
    "\n"
    "  --map N          the random encounters of map N (0..511)\n"
    "  --group ID,...   one group of up to 8 enemy ids (1..799), fought as a scripted battle\n"
    "  --all-maps       every map with random encounters, one report each\n"
    "  --battles N      how many battles (1000)\n"
    "  --seed N         the seed of every draw (1)\n"
    "  --members N      party positions 0..N-1 present with their new-game values\n"
    "                   (default: the party of a new game)\n"
    "  --log            the messages of the first battle\n"
    "  --markdown       table rows for --all-maps\n"
    "  --game DIR       another game folder (default: the folder nlbattle lives in)\n"
    "\n"
    "Exit status: 0 done, 1 a table could not be read or the map has no encounters,\n"
    "2 wrong arguments.\n";

// A wrong argument: what was wrong, then the usage line.
int refuse(const std::string& problem) {
    std::cerr << "nlbattle: " << problem << "\n" << kUsage;
    return 2;
}

// Takes the whole text or nothing: "12x" stops before its end and an empty text has no digits, so
// both fail and leave out as it was. The range test matters where long is wider than int; without
// it the cast could change the value.
bool parseInt(const char* text, int& out) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || errno != 0 || v < -2147483647L || v > 2147483647L) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseSeed(const char* text, uint32_t& out) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text, &end, 10);
    // strtoull accepts a minus sign and negates the number as unsigned, so -18446744073709551615
    // would come out as 1. The test for a leading '-' refuses it whatever the result.
    if (end == text || *end != 0 || errno != 0 || text[0] == '-' || v > 0xFFFFFFFFULL) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

std::string quoted(const char* text) {
    return std::string("\"") + text + "\"";
}

// Enemy ids 1..799, at most eight of them; empty when the list is good, else what is wrong.
std::string parseGroup(const std::string& text, EnemyList& group) {
    std::stringstream in(text);
    std::string part;
    size_t n = 0;
    while (std::getline(in, part, ',')) {
        int id = 0;
        // Tested before the id is stored, so a ninth id is refused and never written past the end
        // of the list. Places that are not filled keep their 0, which missingEnemy skips.
        if (n >= group.size()) return "--group takes at most 8 enemy ids";
        // An empty part, as in "26,,27", fails in parseInt. The messages here and in parse spell
        // their limits out as text, so a change to a constant such as EnemyTable::kCount needs the
        // wording changed too.
        if (!parseInt(part.c_str(), id) || id < 1 || id >= EnemyTable::kCount)
            return "--group: enemy id " + quoted(part.c_str()) + " is not a number 1..799";
        group[n++] = id;
    }
    // getline gives no empty part after a final comma, so "26," would pass as one id without the
    // second test. The first test also keeps back() from being called on an empty text.
    if (n == 0 || text.back() == ',') return "--group needs enemy ids, such as --group 26,26";
    return {};
}

// Empty when the options make one run, else the reason they do not.
std::string parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool takesValue = a == "--game" || a == "--map" || a == "--group" ||
                                a == "--battles" || a == "--seed" || a == "--members";
        // Checked before argv[++i] reads the value. The step past the value keeps the loop from
        // taking it for an option; whatever follows is the value, even if it begins with dashes.
        if (takesValue && i + 1 >= argc) return a + " needs a value";
        const char* value = takesValue ? argv[++i] : "";
        int v = 0;
        if (a == "--game") {
            o.game = value;
        } else if (a == "--map") {
            if (!parseInt(value, v) || v < 0 || v >= EncounterTable::kMaps)
                return "--map needs a map number 0..511, not " + quoted(value);
            o.map = v;
        } else if (a == "--group") {
            const std::string problem = parseGroup(value, o.group);
            if (!problem.empty()) return problem;
            o.haveGroup = true;
        } else if (a == "--all-maps") {
            o.allMaps = true;
        } else if (a == "--battles") {
            if (!parseInt(value, v) || v < 1)
                return "--battles needs a number of battles above 0, not " + quoted(value);
            o.battles = v;
        } else if (a == "--seed") {
            if (!parseSeed(value, o.seed))
                return "--seed needs a whole number 0..4294967295, not " + quoted(value);
        } else if (a == "--members") {
            if (!parseInt(value, v) || v < 1 || v > kPartyFighters)
                return "--members needs 1..4 party members, not " + quoted(value);
            o.members = v;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--markdown") {
            o.markdown = true;
        } else {
            return "unknown option " + quoted(a.c_str());
        }
    }
    // Each condition adds 0 or 1, so the sum counts the kinds of fight asked for. Map 0 counts as
    // given since the unset value is -1.
    const int choices = (o.map >= 0) + o.haveGroup + o.allMaps;
    if (choices == 0) return "say what to fight: --map N, --group ID[,ID...] or --all-maps";
    if (choices > 1) return "--map, --group and --all-maps go one at a time";
    return {};
}

// A group id the enemy table has no fighter for would be a nameless enemy of 0 HP that every
// battle beats at once; empty when every enemy of the group can fight.
std::string missingEnemy(const EnemyTable& enemies, const EnemyList& group) {
    for (const int32_t id : group) {
        // 0 marks an unused place in the list, not an enemy.
        if (id == 0) continue;
        const EnemyRecord& e = enemies.at(id);
        // A record without a name and without HP is reported as no enemy at all; one that has a
        // name but no HP gets its own message below.
        if (e.name[0] == 0 && e.words[kEnemyHp] <= 0)
            return "--group: there is no enemy " + std::to_string(id) + " in the enemy table";
        if (e.words[kEnemyHp] <= 0)
            return "--group: enemy " + std::to_string(id) + " has no HP in the enemy table";
    }
    return {};
}

double per(int64_t total, int count) {
    // No battles, or no wins in the case of the money, give 0.0 and not a division by zero.
    return count > 0 ? static_cast<double>(total) / count : 0.0;
}

double percent(int part, int count) {
    // Multiplying by 100.0 first makes the division a floating-point one: 1 of 3 gives 33.3, where
    // whole numbers would give 0.
    return count > 0 ? 100.0 * part / count : 0.0;
}

void printReport(const SimulationReport& r, double seconds) {
    std::printf("wins %.1f%%  losses %.1f%%  escapes %.1f%%  draws %.1f%%  (%d battles)\n",
                percent(r.wins, r.battles), percent(r.losses, r.battles),
                percent(r.escapes, r.battles), percent(r.draws, r.battles), r.battles);
    std::printf("turns (cycles) per battle %.2f  actions per battle %.2f\n",
                per(r.cycles, r.battles), per(r.actions, r.battles));
    std::printf("damage taken per battle:\n");
    for (int p = 0; p < kPartyFighters; ++p) {
        // An empty name marks a party position that took no part; its line is left out and not
        // shown as zero damage.
        if (r.names[static_cast<size_t>(p)].empty()) continue;
        std::printf("  %-12s %8.1f  (fainted at the end of %.1f%% of battles)\n",
                    r.names[static_cast<size_t>(p)].c_str(),
                    per(r.damageTaken[static_cast<size_t>(p)], r.battles),
                    percent(static_cast<int>(r.faints[static_cast<size_t>(p)]), r.battles));
    }
    std::printf("  %-12s %8.1f\n", "enemies", per(r.enemyDamageTaken, r.battles));
    // Divided by the wins, unlike the figures above, which are divided by all battles.
    std::printf("money found per win %.1f\n", per(r.moneyFound, r.wins));
    // A time of 0 leaves this line out; the --all-maps reports pass 0 because their runs are not
    // timed.
    if (seconds > 0) std::printf("%.3f s, %.0f battles/s\n", seconds, r.battles / seconds);
}

std::string tableRow(int map, const std::string& place, const SimulationReport& r) {
    char line[512];
    std::string damage;
    for (int p = 0; p < kPartyFighters; ++p) {
        if (r.names[static_cast<size_t>(p)].empty()) continue;
        char part[96];
        // The separator goes before a fighter only when one is already listed, so an absent first
        // position leaves no stray comma. snprintf cuts an overlong name at the buffer's end.
        std::snprintf(part, sizeof part, "%s%s %.0f", damage.empty() ? "" : ", ",
                      r.names[static_cast<size_t>(p)].c_str(),
                      per(r.damageTaken[static_cast<size_t>(p)], r.battles));
        damage += part;
    }
    std::snprintf(line, sizeof line, "| %d | %s | %.1f%% | %.2f | %s | %.0f |", map, place.c_str(),
                  percent(r.wins, r.battles), per(r.cycles, r.battles - r.draws), damage.c_str(),
                  per(r.enemyDamageTaken, r.battles));
    return line;
}

} // namespace

static int runTool(int argc, char** argv) {
    Options o;
    // Looked for ahead of parse, so --help works next to wrong arguments and without a choice of
    // what to fight.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage << kHelp;
            return 0;
        }
    }
    if (const std::string problem = parse(argc, argv, o); !problem.empty()) return refuse(problem);
    // Filled in after parsing, so --game replaces the folder of the executable and is not searched
    // in addition to it.
    if (o.game.empty()) o.game = executableFolder().string();

    const GameFolder folder(o.game);
    EventFlags flags;
    SeededRandom tableRandom(o.seed);
    // Static, so the state does not take up stack space. It is built once, on the first call, from
    // that call's flags and tableRandom, so runTool is meant to be called once per process.
    static GameState state(flags, tableRandom);
    DataScrambler scrambler(folder);
    GameTableFiles files(scrambler, nullptr, folder, nullptr);
    TableLoadReport loaded = loadTables(state, files);
    // Icons and slot summaries are no business of a battle.
    std::erase(loaded.missing, std::string(kMaterialIconPath));
    std::erase(loaded.missing, std::string(kSlotSummaryPath));
    for (const std::string& m : loaded.missing)
        std::cerr << "nlbattle: " << m << " is missing in " << o.game << "\n";

    BattleSimulator simulator(state);
    // Holds what all runs share; the branches below add either a map or a group.
    SimulationSetup setup;
    setup.battles = o.battles;
    setup.seed = o.seed;
    setup.members = o.members;

    if (o.allMaps) {
        if (o.markdown) {
            std::printf(
                "| map | map file | wins | turns | damage taken per battle | enemy damage |\n");
            std::printf("|---|---|---|---|---|---|\n");
        }
        for (int map = 0; map < EncounterTable::kMaps; ++map) {
            // An empty encounter list means there is nothing to fight at random, so the map is
            // passed over without a row or a report.
            if (state.encounters.listLength(map) == 0) continue;
            // Only the map changes from run to run. The seed and the number of battles stay the
            // same, so the rows can be compared.
            setup.mapId = map;
            const SimulationReport r = simulator.run(setup);
            // The map number is also the index of the map's name among the texts. These are
            // Shift-JIS, hence the conversion to UTF-8 before printing.
            const std::string place = sjisToUtf8(state.texts[static_cast<size_t>(map)].data());
            if (o.markdown) {
                std::printf("%s\n", tableRow(map, place, r).c_str());
            } else {
                std::printf("map %d (%s)\n", map, place.c_str());
                printReport(r, 0);
                std::printf("\n");
            }
        }
        return 0;
    }

    if (o.map >= 0) {
        // For a map asked for by number an empty list is a failure with status 1, while --all-maps
        // just skips such maps.
        if (state.encounters.listLength(o.map) == 0) {
            std::cerr << "nlbattle: map " << o.map << " has no random encounters\n";
            return 1;
        }
        setup.mapId = o.map;
    } else {
        // This check needs the enemy table, so it cannot be part of parse, which runs before
        // anything is loaded. It still ends with status 2, like other wrong arguments.
        if (const std::string problem = missingEnemy(state.enemies, o.group); !problem.empty())
            return refuse(problem);
        setup.group = o.group;
    }
    // The clock starts after the tables are loaded, so battles/s measures the simulation alone,
    // plus the printing of messages when --log is given.
    const auto begin = std::chrono::steady_clock::now();
    const SimulationReport r = simulator.run(
        setup, o.log ? std::function<void(const std::string&)>(
                           [](const std::string& m) { std::printf("%s\n--\n", m.c_str()); })
                     : std::function<void(const std::string&)>());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // parse lets no battle count below 1 through, so 0 here means that the simulator fought none.
    if (r.battles == 0) {
        std::cerr << "nlbattle: the group has no enemies\n";
        return 1;
    }
    // The heading is for maps only; a group's report starts directly with the win rate. It repeats
    // the seed, which together with the other options is needed to run the same battles again.
    if (o.map >= 0)
        std::printf("map %d (%s), seed %u\n", o.map,
                    sjisToUtf8(state.texts[static_cast<size_t>(o.map)].data()).c_str(), o.seed);
    printReport(r, seconds);
    return 0;
}

int main(int argc, char** argv) {
    return runToolGuarded("nlbattle", argc, argv, runTool);
}
