// Battle start: the enemy group, the fighters copied from the party and the enemy table, the
// appearance message, and the first-strike roll.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "battle/battle_text.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "ui/message_system.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kSongPicture = 102;
constexpr int kPictureSong = 17;

// Slot values have 16 bits. 40000 is held at 32767 here, where a plain cast would wrap it to
// -25536.
int16_t slotValue(int32_t maxValue) {
    return static_cast<int16_t>(std::clamp(maxValue, -32768, 32767));
}

} // namespace

BattleCore::BattleCore(GameState& state, RandomSource& random, Gauss& gauss,
                       MessageSystem& messages, BattleView& view, BattleAudio& audio)
    : state_data_(state), random_(random), gauss_(gauss), messages_(messages), view_(view),
      audio_(audio) {
    // -1 marks an empty place in the order. startTurn() and afterAction() take it as the end of
    // the cycle.
    order_.fill(-1);
}

// Returns false when the group is empty. The core's own fields are then unchanged, though
// encounterGroup may already hold the new group. On success every per-battle field is reset, the
// fighters are filled and the appearance message is up.
bool BattleCore::start(const EnemyList& enemies, int32_t useList, const BattleParams& params) {
    // The group first, so that a battle without enemies can be refused before anything changes.
    const bool retry = params.retry != 0;
    // A retry leaves encounterGroup alone, so the same enemies come back, and further down it
    // keeps firstStrike_ for rollFirstStrike() to repeat.
    if (!retry) {
        if (useList == 0) {
            state_data_.rollEncounterGroup();
        } else {
            for (size_t i = 0; i < enemies.size(); ++i) state_data_.encounterGroup[i] = enemies[i];
        }
    }
    // Empty entries are dropped: a group of 0, 5, 0, 7 becomes ids 5, 7 with count 2. The enemies
    // so fill their places without gaps, and ids[0] is a real enemy once count is above zero.
    std::array<int32_t, kEnemySlots> ids{};
    int count = 0;
    for (int32_t id : state_data_.encounterGroup)
        if (id != 0) ids[static_cast<size_t>(count++)] = id;
    if (count == 0) {
        std::fprintf(stderr, "nightlark: a battle without enemies was not started (%s group)\n",
                     useList == 0 ? "random" : "scripted");
        return false;
    }

    params_ = params;
    audio_.playSound(params_.startSound != 0 ? params_.startSound : sound::kBattleStart);
    audio_.battleSongStart(params_.song == 0 ? -1 : params_.song);
    enemyList_ = enemies;
    useList_ = useList;
    actor_ = -1;
    actionTookPlace_ = false;
    fled_ = false;
    raised_ = false;
    exit_ = BattleExit::None;
    started_ = true;
    view_.opening(params_.opening);
    setState(kStateAppearance);
    wait_ = 0;
    // Zero tells makeTurnOrder() that the first cycle is still to come, the only one in which a
    // first strike counts.
    cycle_ = 0;
    money_ = state_data_.progress[kMoney];
    if (!retry) firstStrike_ = 0;
    if (state_data_.enemies.at(ids[0]).words[kEnemyPicture] == kSongPicture)
        audio_.playSong(kPictureSong);
    moneyFound_ = 0;
    drops_.fill(0);
    tally_ = BattleTally{};
    order_.fill(-1);
    orderPos_ = 0;
    hitsLeft_ = 0;
    extraHitMode_ = 0;
    bossTargeting_ = 0;

    enemyCount_ = count;
    for (int e = 0; e < count; ++e)
        view_.requirePicture(
            state_data_.enemies.at(ids[static_cast<size_t>(e)]).words[kEnemyPicture]);
    // All places are cleared, not only those about to be filled, so nothing of a larger earlier
    // group stays behind. The appearance message reads the enemy fighters and therefore comes
    // after the setup.
    for (Fighter& f : fighters_) f = Fighter{};
    reflected_.fill(0);
    defeated_.fill(0);
    results_.fill(TargetResult{});
    for (int p = 0; p < kPartyFighters; ++p) setupParty(p);
    for (int e = 0; e < count; ++e) setupEnemy(e, ids[static_cast<size_t>(e)]);
    appearanceMessage();
    return true;
}

// The battle works on a copy of the member. Absent members are copied too and keep kAlive at 0.
void BattleCore::setupParty(int p) {
    Fighter& f = fighters_[static_cast<size_t>(p)];
    const PartyMember& m = state_data_.members[static_cast<size_t>(p)];
    f.index = p;
    f.stats = m.words;
    // Any nonzero mark becomes exactly 1: startTurn() compares with 1 for the party and -1 for
    // enemies, and the escape message adds the marks up to count members.
    if (f[kAlive] != 0) f[kAlive] = 1;
    // The current stats are what the battle may shift. They start at the effective ones, and
    // afterAction() lets them drift back there.
    for (int k = 0; k < 4; ++k) f[kCurrentStat + k] = f[kEffectiveStat + k];
    f[kEvasion] = f[kCurrentStat + kSpeed];
    const AilmentFlags& a = state_data_.ailments[static_cast<size_t>(p)];
    // Only the bytes the party keeps between battles come in; the rest are this battle's.
    for (int b = 0; b < kPersistentAilments; ++b) f.ailment(b) = a.bytes[static_cast<size_t>(b)];
    f.slots = state_data_.equipment[static_cast<size_t>(p)];
    // Must follow the copy of the equipment, which would overwrite it.
    f.slots[kFixedCommandSlot] = EquipSlot{kFixedCommand, kValueEspCard};
    const std::string name = GameState::characterName(f[kFighterId]);
    char codes[sizeof f.name] = {};
    // A name too long for the buffer is left out, so the fighter gets an empty name instead of
    // writing past the end.
    if (name.size() < sizeof codes) MessageSystem::encodeText(name.c_str(), codes);
    std::memcpy(f.name, codes, sizeof f.name);
    f.name[sizeof f.name - 1] = 0;
    // Comes last because it needs the finished slots and ailments. rollFirstStrike() and the turn
    // code then ask for the results through has().
    recomputeProperties(f, state_data_.items, 0);
}

void BattleCore::setupEnemy(int slot, int enemyId) {
    Fighter& f = fighters_[static_cast<size_t>(kFirstEnemy + slot)];
    const EnemyRecord& r = state_data_.enemies.at(enemyId);
    f.index = kFirstEnemy + slot;
    // Minus one marks the enemy side; startTurn() uses it to send the turn to the enemy's choice.
    f[kAlive] = -1;
    f[kFighterId] = enemyId;
    f[kHp] = f[kMaxHp] = r.words[kEnemyHp];
    f[kPp] = f[kMaxPp] = r.words[kEnemyPp];
    for (int k = 0; k < 4; ++k) {
        const int32_t v = r.words[static_cast<size_t>(kEnemyAttack + k)];
        f[kBaseStat + k] = f[kEffectiveStat + k] = f[kCurrentStat + k] = v;
    }
    f[kEvasion] = f[kCurrentStat + kSpeed];
    f[kEspLevel] = r.words[kEnemyEspLevel];
    for (int s = 0; s < kEnemyCommandCount; ++s) {
        const int id = r.words[static_cast<size_t>(kEnemyFirstCommand + s)];
        // A skipped command leaves its own slot empty and the later ones keep their numbers. The
        // slots that are filled start at the item's maximum value.
        if (!ItemTable::validId(id) || id == 0) continue;
        f.slots[static_cast<size_t>(s)] =
            EquipSlot{static_cast<int16_t>(id), slotValue(item(id).maxValue())};
    }
    f.slots[kFixedCommandSlot] = EquipSlot{kFixedCommand, kValueEspCard};
    std::memcpy(f.name, r.name, sizeof r.name);
    // The last byte is always the terminator, so a name that fills the whole record field loses
    // its final byte.
    f.name[sizeof r.name - 1] = 0;
    recomputeProperties(f, state_data_.items, r.words[kEnemyType]);
}

// Names each kind of enemy once, however many of it there are: two of one kind and one of another
// give two names.
void BattleCore::appearanceMessage() {
    std::vector<int> distinct;
    for (int e = 0; e < enemyCount_; ++e) {
        const int f = kFirstEnemy + e;
        if (std::find_if(distinct.begin(), distinct.end(), [&](int g) {
                return fighter(g)[kFighterId] == fighter(f)[kFighterId];
            }) == distinct.end())
            distinct.push_back(f);
    }
    clearMessage();
    const int n = static_cast<int>(distinct.size());
    for (int k = 1; k <= n; ++k) {
        sayName(distinct[static_cast<size_t>(k - 1)]);
        // Up to three names stand one to a line. Four or five go two to a line: with five, names 1
        // and 3 end in a comma and space, 2 and 4 in a comma and line break, and 5 in a line break
        // alone.
        if (n <= 3 || k == 5 || (k == 4 && n == 4)) {
            say("\n");
        } else if (k == 2 || k == 4) {
            say(",\n");
        } else {
            say(", ");
        }
    }
    say("が＿あらわれた！");
    takePending();
}

// Sets firstStrike_ to 1 when the party strikes first, -1 when the enemies do and 0 for neither.
// makeTurnOrder() then leaves the other side out of the first cycle.
void BattleCore::rollFirstStrike() {
    if (params_.retry != 0 && firstStrike_ != 0) {
        // A retry repeats the first strike or surprise of the lost battle with its message.
        pending_ = firstStrikeMessage_;
        view_.messageChanged(pending_.data());
        setState(kStateFirstStrikeShown);
        return;
    }
    firstStrike_ = 0;
    int leader = -1;
    int counted = 0;
    for (int p = 0; p < kPartyFighters && leader < 0; ++p) {
        const Fighter& f = fighter(p);
        if (f.present()) ++counted;
        // The roll is skipped for a member with kStrikesFirst but made for one who is not
        // standing. Changing this order would change every later draw for the same seed.
        const bool wins = f.has(kStrikesFirst) || rnd(99) < 2;
        if (wins && f.standing()) leader = p;
    }
    bool enemyAvoids = false, enemyStrikes = false;
    for (int e = 0; e < enemyCount_; ++e) {
        const Fighter& f = fighter(kFirstEnemy + e);
        if (!f.present()) continue;
        enemyAvoids = enemyAvoids || f.has(kAvoidsSurprise);
        enemyStrikes = enemyStrikes || f.has(kStrikesFirst);
    }
    // One present enemy that avoids surprise cancels the party's chance, but the enemies may still
    // strike first below.
    if (enemyAvoids) leader = -1;
    if (leader >= 0) {
        // Only the first enemy's level counts. Level 20 against 10 gives 5 + 13 = 18; a lead of 56
        // levels would give 41 and is held at 38, and a lag of 20 would give 3 and is raised to 8.
        const int chance = std::clamp(
            (fighterLevel(fighter(leader)) - fighterLevel(fighter(kFirstEnemy))) / 2 + 13, 8, 38);
        if (rnd(100) < chance) firstStrike_ = 1;
    }
    if (firstStrike_ == 0 && enemyStrikes) {
        bool partyAvoids = false;
        for (int p = 0; p < kPartyFighters; ++p)
            partyAvoids = partyAvoids || (fighter(p).standing() && fighter(p).has(kAvoidsSurprise));
        if (!partyAvoids && rnd(100) < 7) firstStrike_ = -1;
    }
    if (firstStrike_ == 0) {
        setState(kStateMakeOrder);
        repeat_ = true;
        return;
    }
    clearMessage();
    if (firstStrike_ == 1) {
        sayName(leader);
        if (counted > 1) say("たち");
        say("の＿せんせいこうげき！");
    } else {
        say("ふいうちだ！");
    }
    takePending();
    // Kept for a retry, which shows this text again without a new roll.
    firstStrikeMessage_ = pending_;
    setState(kStateFirstStrikeShown);
}
