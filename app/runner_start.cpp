// Parsing the runner's start and battle options.
#include "app/runner_start.h"

#include <charconv>

namespace {

// These four values carry the parsed options from the runner's main to the program. The runner
// sets them before the run; reading one that was never set gives the plain start.
std::optional<BattleOption> gStartUpBattle;
std::optional<StartPlace> gStartUpPlace;
bool gStartUpNewGame = false;
std::vector<int> gStartUpBag;

// Accepts the text only when the number uses it up, so "12x", " 12", "+12" and an empty string
// fail. A number outside lo to hi also fails but has already been written to out, so out counts
// only after true.
bool wholeNumber(const std::string& text, int lo, int hi, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= lo && out <= hi;
}

} // namespace

// Sorts the arguments into the battle options and rest, collecting values in a local BattleOption.
// args and option are replaced only at the very end, so after a false answer both are as they were
// and only error has changed.
bool extractBattleOption(std::vector<std::string>& args, std::optional<BattleOption>& option,
                         std::string& error) {
    std::vector<std::string> rest;
    BattleOption o;
    bool any = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--battle" && a != "--members" && a != "--opening") {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        const std::string v = args[++i];
        if (a == "--battle") {
            size_t start = 0;
            int count = 0;
            // The <= lets an empty value or a trailing comma give one more, empty piece, which
            // wholeNumber refuses. For "26,26" start goes 0, 3, 6 and the loop ends, as 6 is past
            // the size of 5.
            while (start <= v.size()) {
                const size_t comma = std::min(v.find(',', start), v.size());
                int id = 0;
                if (count >= 8 || !wholeNumber(v.substr(start, comma - start), 1, 799, id)) {
                    error = "--battle needs 1 to 8 enemy ids from 1 to 799 separated by commas, "
                            "not \"" +
                            v + "\"";
                    return false;
                }
                o.group[static_cast<size_t>(count++)] = id;
                start = comma + 1;
            }
            any = true;
        } else if (a == "--members") {
            if (!wholeNumber(v, 1, 4, o.members)) {
                error = "--members needs 1 to 4, not \"" + v + "\"";
                return false;
            }
        } else if (!wholeNumber(v, 0, 3, o.opening)) {
            error = "--opening needs a style from 0 to 3, not \"" + v + "\"";
            return false;
        }
    }
    if (!any && (o.members != 0 || o.opening != 0)) {
        error = "--members and --opening go with --battle";
        return false;
    }
    args = std::move(rest);
    option = any ? std::optional<BattleOption>(o) : std::nullopt;
    return true;
}

void setStartUpBattle(const std::optional<BattleOption>& option) {
    gStartUpBattle = option;
}

const std::optional<BattleOption>& startUpBattle() {
    return gStartUpBattle;
}

// When --start is repeated the last one wins. On failure args is untouched, but place has been
// reset and may hold an earlier --start, so it must not be used then.
bool extractStartOption(std::vector<std::string>& args, std::optional<StartPlace>& place,
                        std::string& error) {
    std::vector<std::string> rest;
    place.reset();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--start") {
            rest.push_back(args[i]);
            continue;
        }
        // A missing value becomes an empty string, which has no commas and so ends in the same
        // error message as a malformed one.
        const std::string v = i + 1 < args.size() ? args[++i] : std::string();
        const size_t first = v.find(',');
        const size_t second = first == std::string::npos ? first : v.find(',', first + 1);
        StartPlace p;
        // The comma test must come first, since the pieces are cut at both positions. A fourth
        // number, as in "5,10,20,30", leaves "20,30" for y and is refused.
        if (second == std::string::npos || !wholeNumber(v.substr(0, first), 0, 511, p.map) ||
            !wholeNumber(v.substr(first + 1, second - first - 1), 0, 255, p.x) ||
            !wholeNumber(v.substr(second + 1), 0, 255, p.y)) {
            error = "--start needs MAP,X,Y (map 0 to 511, tile 0 to 255), not \"" + v + "\"";
            return false;
        }
        place = p;
    }
    args = std::move(rest);
    return true;
}

void setStartUpPlace(const std::optional<StartPlace>& place) {
    gStartUpPlace = place;
}

const std::optional<StartPlace>& startUpPlace() {
    return gStartUpPlace;
}

// Repeated --bag options add to one list, and the limit of 64 is for all of them together. After
// false, items may hold the ids read so far while args is unchanged.
bool extractBagOption(std::vector<std::string>& args, std::vector<int>& items, std::string& error) {
    std::vector<std::string> rest;
    items.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--bag") {
            rest.push_back(args[i]);
            continue;
        }
        const std::string v = i + 1 < args.size() ? args[++i] : std::string();
        size_t start = 0;
        while (start <= v.size()) {
            const size_t comma = std::min(v.find(',', start), v.size());
            int id = 0;
            if (items.size() >= 64 || !wholeNumber(v.substr(start, comma - start), 1, 779, id)) {
                error = "--bag needs 1 to 64 item ids from 1 to 779 separated by commas, not \"" +
                        v + "\"";
                return false;
            }
            items.push_back(id);
            start = comma + 1;
        }
    }
    args = std::move(rest);
    return true;
}

void setStartUpBag(const std::vector<int>& items) {
    gStartUpBag = items;
}

const std::vector<int>& startUpBag() {
    return gStartUpBag;
}

// Removes every exact occurrence; the changed size tells whether there was one. Nothing can be
// malformed here, so there is no error to report.
bool extractNewGameSwitch(std::vector<std::string>& args) {
    const auto before = args.size();
    std::erase(args, std::string("--new-game"));
    return args.size() != before;
}

void setStartUpNewGame(bool newGame) {
    gStartUpNewGame = newGame;
}

// A start place or a battle implies a new game, but a bag alone does not.
bool startUpNewGame() {
    return gStartUpNewGame || gStartUpPlace.has_value() || gStartUpBattle.has_value();
}
