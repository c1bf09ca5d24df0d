// A battle over a small hand-made item and enemy table, with chance numbers and normal numbers
// fed from scripts, and recorders for what the battle tells the screen and the speakers.
#pragma once

#include "battle/battle_core.h"
#include "party/game_state.h"
#include "party/gauss.h"
#include "party/stored_text.h"
#include "ui/glyph_codes.h"
#include "ui/message_system.h"
#include "ui/sjis.h"

#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// Chance numbers from scripts: first a queue for the maximum asked for (random(0..max)), then
// the general queue, then the fallback (clamped to the maximum). Records every maximum asked.
class ScriptedRandom : public RandomSource {
public:
    std::map<int, std::deque<int>> byMax;
    std::deque<int> values;
    int fallback = 0;
    RandomSource* after = nullptr; // when set, answers instead of the fallback
    std::vector<int> asked;

    int random(int max) override {
        asked.push_back(max);
        auto it = byMax.find(max);
        if (it != byMax.end() && !it->second.empty()) {
            const int v = it->second.front();
            it->second.pop_front();
            return v;
        }
        if (!values.empty()) {
            const int v = values.front();
            values.pop_front();
            return v;
        }
        if (after != nullptr) return after->random(max);
        return std::max(0, std::min(fallback, max));
    }
};

// Normal numbers from a script; 0 once it runs out.
class ScriptedGauss : public Gauss {
public:
    std::deque<double> values;
    double next() override {
        if (values.empty()) return 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
};

struct StartedAnimation {
    int target, number;
};

class RecordingView : public BattleView {
public:
    std::vector<StartedAnimation> animations;
    std::vector<int> popups;
    int fled = 0;
    void startHitAnimation(int target, int number, BattleColour) override {
        animations.push_back({target, number});
    }
    void showPopup(int fighter, int, bool) override { popups.push_back(fighter); }
    void partyFled() override { ++fled; }
};

class RecordingAudio : public BattleAudio {
public:
    std::vector<int> sounds;
    std::vector<int> songs;
    int battleStarts = 0, battleEnds = 0;
    void playSound(int effect) override { sounds.push_back(effect); }
    void battleSongStart(int) override { ++battleStarts; }
    void playSong(int song) override { songs.push_back(song); }
    void battleSongEnd() override { ++battleEnds; }
    bool played(int effect) const {
        return std::find(sounds.begin(), sounds.end(), effect) != sounds.end();
    }
};

// Items and enemies of the fixture.
enum FixtureId : int {
    kStick = 101,      // weapon: attack x 1 + 10, one opponent
    kGun = 212,        // firearm (kind 112): power 100, no stat
    kSpark = 331,      // ESP: spirit x 2, one opponent, 5 PP
    kMend = 441,       // ESP use: heals one ally
    kTeleport = 500,   // the teleport card
    kBite = 551,       // enemy attack: attack x 2 + 8
    kBlast = 552,      // enemy attack on the whole party side
    kResistCard = 700, // grants property (word 30) set per test
    kSlime = 1,        // type 2, weak
    kGuardBot = 18,    // type 5 machine
    kGuardian = 73,    // acts twice from the sixth cycle
    kBoss = 50,        // type 1
    kTitan = 60,       // far stronger than the party
    kScarecrow = 2,    // has no command of its own: it only watches
};

class BattleTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    ScriptedGauss gauss;
    EventFlags flags;
    GameState state{flags, random};
    MessageSystem messages;
    RecordingView view;
    RecordingAudio audio;
    BattleCore core{state, random, gauss, messages, view, audio};

    static void setName(char* out, size_t size, const char* utf8) {
        std::memset(out, 0, size);
        const std::string codes = encodeStoredText(toSjis(utf8));
        std::memcpy(out, codes.data(), std::min(codes.size(), size - 1));
    }

    void defineItem(int id, const char* name, int kind, int maxValue,
                    std::initializer_list<std::pair<int, int>> words = {}) {
        ItemRecord& r = state.items.edit(id);
        r.words.fill(0);
        r.words[kItemMaxValue] = maxValue;
        r.words[kItemKind] = kind;
        for (auto [word, value] : words) r.words[static_cast<size_t>(word)] = value;
        setName(r.name, sizeof r.name, name);
    }

    struct EnemySpec {
        int type, hp, attack, defence, speed, spirit;
        std::vector<int> commands;
        int money = 0, commonDrop = 0, rareDrop = 0, behaviour = 0, pp = 0;
    };
    void defineEnemy(int id, const char* name, const EnemySpec& s) {
        EnemyRecord& r = state.enemies.records[static_cast<size_t>(id)];
        r.words.fill(0);
        r.words[kEnemyPicture] = id;
        r.words[kEnemyType] = s.type;
        r.words[kEnemyHp] = s.hp;
        r.words[kEnemyPp] = s.pp;
        r.words[kEnemyAttack] = s.attack;
        r.words[kEnemyAttack + 1] = s.defence;
        r.words[kEnemyAttack + 2] = s.speed;
        r.words[kEnemyAttack + 3] = s.spirit;
        for (size_t i = 0; i < s.commands.size(); ++i)
            r.words[kEnemyFirstCommand + i] = s.commands[i];
        r.words[kEnemyBehaviour] = s.behaviour;
        r.words[kEnemyCommonDrop] = s.commonDrop;
        r.words[kEnemyRareDrop] = s.rareDrop;
        r.words[kEnemyMoney] = s.money;
        setName(r.name, sizeof r.name, name);
    }

    void SetUp() override {
        defineItem(22, "おにぎり", 1, 1, {{kItemUse, 1}, {kItemPower, 40}, {kItemRange, 1}});
        defineItem(23, "あめだま", 1, 1);
        defineItem(90, "ようすをみる", 52, -64, {{kItemRange, 10}, {kItemUse, 1}});
        defineItem(kStick, "ぼう", 101, -32, {{kItemPower, 10}, {kItemAp, 1}});
        defineItem(kGun, "ガン", 112, 30, {{kItemPower, 100}});
        defineItem(kSpark, "スパーク", 303, -64,
                   {{kItemPpCost, 5}, {kItemAp, 2}, {kItemDependsOn, 3}});
        defineItem(kMend, "メンド", 311, -64,
                   {{kItemPpCost, 4}, {kItemRange, 1}, {kItemUse, 1}, {kItemPower, 20}});
        defineItem(kTeleport, "テレポート", 307, -64, {{kItemRange, 10}, {kItemUse, 1}});
        defineItem(kBite, "かみつく", 51, -32, {{kItemPower, 8}, {kItemAp, 2}});
        defineItem(kBlast, "ばくふう", 51, -32, {{kItemPower, 8}, {kItemAp, 2}, {kItemRange, 2}});
        defineItem(kResistCard, "おまもり", 206, -32);
        for (int id = 501; id <= 504; ++id) defineItem(id, "のうりょく", 313, -64);
        defineEnemy(kSlime, "スライム", {2, 30, 5, 2, 4, 3, {kBite}, 10, 22, 23});
        defineEnemy(kGuardBot, "ロボ", {5, 80, 8, 4, 4, 3, {kBite}, 20});
        defineEnemy(kGuardian, "ばんにん", {1, 900, 20, 10, 8, 8, {kBite}, 100});
        defineEnemy(kBoss, "ボス", {1, 900, 20, 0, 8, 8, {kBite}, 100});
        defineEnemy(kScarecrow, "カカシ", {2, 200, 1, 1, 1, 1, {}, 0});
        defineEnemy(kTitan, "タイタン", {2, 5000, 100, 100, 100, 100, {kBite}, 100});
        state.newGame(false);
        for (auto& slots : state.equipment) slots.fill(EquipSlot{});
        state.equipment[0][0] = EquipSlot{kStick, -32};
        state.equipment[0][1] = EquipSlot{kSpark, -64};
        state.equipment[0][2] = EquipSlot{kTeleport, -64};
        state.recomputeStats();
        core.setAutoAdvance(true);
    }

    // Every party position present (each starts with the stick).
    void fullParty() {
        for (int p = 0; p < kPositions; ++p) {
            state.members[static_cast<size_t>(p)][kMemberPresent] = 1;
            state.equipment[static_cast<size_t>(p)][0] = EquipSlot{kStick, -32};
        }
        state.recomputeStats();
    }

    void startWith(std::initializer_list<int> ids, BattleParams params = {}) {
        EnemyList list{};
        size_t i = 0;
        for (int id : ids) list[i++] = id;
        ASSERT_TRUE(core.start(list, 1, params));
    }

    // The glyph codes a UTF-8 text becomes, and the pending message read back as UTF-8.
    static std::string codes(const std::string& utf8) { return encodeGlyphCodes(toSjis(utf8)); }
    std::string pending() const { return core.pendingMessage(); }
    std::string pendingText() const { return decodeStoredText(core.pendingMessage()); }

    // The actor uses the command in `slot` on a target, as the prepared action's first hit.
    void act(int actor, int slot, BattleTarget target) {
        core.setActor(actor);
        core.fighter(actor).ailment(kChosenSlot) = static_cast<uint8_t>(slot);
        core.setTarget(target);
        core.setHitsLeft(0);
        core.setExtraHitMode(0);
    }

    void giveSlot(int f, int slot, int id, int value) {
        core.fighter(f).slots[static_cast<size_t>(slot)] =
            EquipSlot{static_cast<int16_t>(id), static_cast<int16_t>(value)};
    }

    // Runs whole frames until the battle state is `s` (at most `limit` frames).
    bool runUntil(int s, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (core.state() == s) return true;
            core.frame(BattleButtons{});
            if (!core.running()) return core.state() == s;
        }
        return core.state() == s;
    }
};
