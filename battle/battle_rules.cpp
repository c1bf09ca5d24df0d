// Level, hit chance, drift and properties.
#include "battle/battle_rules.h"

#include "party/item_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Sums below this would put a negative number under the square root in levelOfSum.
constexpr double kLevelFloor = 76.16;
// Kinds 201..299 are pieces of armour.
constexpr int kLastArmourKind = 299;

int levelOfSum(double sum) {
    if (sum < kLevelFloor) return 0;
    // Example: a sum of 176.16 gives (10 - 7.2) * 2 = 5.6, which is cut to 5.
    return static_cast<int>((std::sqrt(sum - kLevelFloor) - 7.2) * 2);
}

double statSum(const Fighter& f) {
    double sum = 0;
    for (int k = 0; k < 4; ++k) sum += f.effective(k);
    return 9 * sum;
}

} // namespace

int fighterLevel(const Fighter& f) {
    // Enemies count their full maximum HP, party members two ninths of it in whole numbers: 90
    // becomes 20.
    const double hpPart = f.isEnemy() ? f[kMaxHp] : 2 * f[kMaxHp] / 9;
    return levelOfSum(statSum(f) + hpPart);
}

int fighterLevelNow(const Fighter& f) {
    return levelOfSum(statSum(f) + f[kHp]);
}

// Returns a percentage from 5 to 98. Example: accuracy 20 against evasion 20 gives 18.75, raised
// to 47.5, plus 50 is 97.5, cut to 97.
int hitChance(int accuracy, int evasion) {
    double x = (9.0 * accuracy - 5.0 * (evasion - 9)) * 0.15;
    if (x > 0) x = 1.2 * x + 25;
    x += 50;
    // Both bonuses apply when both values are 9 or less, adding 16 in total.
    if (accuracy <= 9 && evasion <= 9) x += 8;
    if (accuracy <= 12 && evasion <= 12) x += 8;
    if (x > 98) {
        x = 98;
    } else if (x < 30) {
        // Low chances are squeezed, not cut off: 10 becomes 20, and -20 becomes 5 and then 9.5.
        x = x / 2 + 15;
        if (x < 15) x = x / 2 + 7;
        if (x < 5) x = 5;
    }
    return static_cast<int>(x);
}

int drift(int current, int reference) {
    if (current == reference) return 0;
    const double d = static_cast<double>(current) - reference;
    const double a = std::abs(d);
    // The logarithm leads for small gaps and the square beyond 100: a gap of 10 moves 5, a gap of
    // 200 moves 40.
    double v = std::max(5 * std::log10(a), 0.001 * a * a);
    // The logarithm of 1 is 0, so a stat one above its reference would otherwise not move.
    if (d == 1) v = 1;
    const int step = static_cast<int>(v);
    return current > reference ? -step : step;
}

void recomputeProperties(Fighter& f, const ItemTable& items, int enemyType) {
    // All flags are cleared first, so properties granted during the battle are lost as well.
    f.properties.fill(0);
    for (const EquipSlot& slot : f.slots) {
        if (slot.itemId == 0) continue;
        const ItemRecord& item = items.at(slot.itemId);
        for (int w = kItemSpecial; w < kItemSpecial + 3; ++w) {
            const int code = item.words[static_cast<size_t>(w)];
            // Codes outside the flag array are skipped, and 0 means an unused word.
            if (code > 0 && code < kPropertyCount) f.properties[static_cast<size_t>(code)] = 1;
        }
    }
    if (f.isEnemy() && enemyType == kTypeMachine)
        for (int code : {15, 16, 18, 19, 20, 21, 22}) f.properties[static_cast<size_t>(code)] = 1;
}

bool passiveInBattle(int kind) {
    return kind == kKindMedicine || kind == kKindKeyItem ||
           (kind >= kKindHead && kind <= kLastArmourKind) || kind == kKindLastEsp;
}
