// The rules of a battle without its screen: the state machine run one frame at a time, the order
// of turns, every action and its hits, applying the results, victory with growth and spoils,
// defeat with the retry prompt, escape and the write-back into the game state. What the screen
// must show is exposed as state (fighters, results, the pending message, the cursor) and told
// to a BattleView; sounds and music go to a BattleAudio. Tests and the simulator run it headless.
#pragma once

#include "battle/battle_states.h"
#include "battle/battle_view.h"
#include "battle/fighter.h"
#include "battle/hit_outcome.h"
#include "party/battle_params.h"
#include "party/game_ids.h"
#include "ui/menu_buttons.h"

#include <array>
#include <cstdint>
#include <vector>

struct AilmentInfliction;
class GameState;
class Gauss;
struct ItemRecord;
class MessageSystem;
class RandomSource;

// What an action's message says besides the usual lines (BattleCore::messageCode): a line of its
// own after the announcement, a closing line after the results, or how a death is told.
enum ActionMessage : int {
    kMessagePlain = 0,
    kMessageShattered = 1,
    kMessageRage = 2,
    kMessageWatch = 3,
    kMessageDrankPoison = 5,
    kMessageForbiddenFailed = 95,
    kMessageForbiddenMastered = 96,
    kMessageCursedKnifeKill = 1681,
    kMessageCursedKnifeMiss = 1682,
    kMessageExtraHit = 2155,
    kMessageVanished = 2400,
    kMessageRockThrown = 3820,
    kMessageSendingFire = 4180,
    kMessageLifeForLife = 4660,
    kMessageSacrifice = 4970,
    kMessageSacrificeInVain = 4971,
    kMessageTeleportFailed = 5001,
    kMessageAlreadyAirborne = 5021,
    kMessageDoubled = 5022,
    kMessageShieldUp = 5030,
    kMessageReadMind = 5040,
    kMessageReadMindFailed = 5041,
};

// Where a finished battle hands over to.
enum class BattleExit {
    None,            // still running
    Field,           // back to the field (written back)
    Title,           // the player gave up after a defeat: a new game from the title
    ClosingSequence, // a defeat that ends in the title's closing sequence
};

// The buttons of one frame, as every menu reads them (ui/menu_buttons.h).
using BattleButtons = MenuButtons;

// Per-battle figures the simulator reports.
struct BattleTally {
    std::array<int64_t, kFighterCount> damageTaken{};
    int actions = 0;
};

class BattleCore {
public:
    static constexpr int kOrderLength = 24;
    static constexpr int kDropCount = 12;
    static constexpr int kFixedCommand = item::kWaitCommand;
    static constexpr int kFixedCommandSlot = 11;

    BattleCore(GameState& state, RandomSource& random, Gauss& gauss, MessageSystem& messages,
               BattleView& view, BattleAudio& audio);
    virtual ~BattleCore() = default;
    BattleCore(const BattleCore&) = delete;
    BattleCore& operator=(const BattleCore&) = delete;

    // Automatic play: party members choose by themselves (the simulator); message windows close
    // by themselves and the pauses meant for the eye are skipped.
    void setAutoParty(bool on) { autoParty_ = on; }
    void setAutoAdvance(bool on) { autoAdvance_ = on; }

    // The ESP-card drop lists, built once after the item table is loaded.
    void buildEspDropLists();

    // Starts a battle (the caller sets the battle mode). useList 0: a random group from the
    // current map's list; otherwise `enemies` is a scripted group. An empty group is refused:
    // false, nothing changes and stderr says why.
    bool start(const EnemyList& enemies, int32_t useList, const BattleParams& params);
    // One frame of rules.
    void frame(const BattleButtons& buttons);

    // ---- What the screen shows -----------------------------------------------------------------
    int state() const { return state_; }
    // How the screen lays out the current state, and where the acting party member stands.
    BattleLayout layout() const;
    ActorPose actorPose() const;
    BattleExit exit() const { return exit_; }
    bool running() const { return exit_ == BattleExit::None && started_; }
    const Fighter& fighter(int f) const { return fighters_[static_cast<size_t>(f)]; }
    Fighter& fighter(int f) { return fighters_[static_cast<size_t>(f)]; }
    const TargetResult& result(int f) const { return results_[static_cast<size_t>(f)]; }
    TargetResult& result(int f) { return results_[static_cast<size_t>(f)]; }
    const char* pendingMessage() const { return pending_.data(); }
    int enemyCount() const { return enemyCount_; }
    int cycle() const { return cycle_; }
    int firstStrike() const { return firstStrike_; }
    int actor() const { return actor_; }
    BattleTarget target() const { return target_; }
    int chargeCounter() const { return chargeCounter_; }
    int retryCursor() const { return retryCursor_; }
    bool fled() const { return fled_; }
    bool scripted() const { return useList_ != 0; }
    int defeated(int f) const { return defeated_[static_cast<size_t>(f)]; }
    void setDefeated(int f, int frames) { defeated_[static_cast<size_t>(f)] = frames; }
    int32_t money() const { return money_; }
    int32_t moneyFound() const { return moneyFound_; }
    const std::array<int32_t, kDropCount>& drops() const { return drops_; }
    const std::array<int, kOrderLength>& order() const { return order_; }
    int messageCode() const { return messageCode_; }
    const BattleParams& params() const { return params_; }
    const BattleTally& tally() const { return tally_; }

    // ---- The rules, one by one (the state machine calls them; tests call them directly) --------
    void rollFirstStrike();
    void makeTurnOrder();
    void startTurn();
    void prepareAction();
    void oneHit();
    void afterAction();
    void victoryGrowthAndSpoils();
    void leave();
    void defeatMessage();
    void chooseRetry(int choice);
    // Builds the action message and calculates every affected fighter for one hit.
    void announceAndCalculate();
    int calculate(int t);
    void applyResults();
    void removeEnemy(int f, bool withSound);
    // The ESP card a defeated enemy may leave (0 = none).
    int rollEspDrop(int enemy, int killer);
    // Automatic choices: an enemy's command and target, a confused fighter's, and the target
    // for a command in a targeting mode (0 player's default, 1 enemy, 2/3 confused party/enemy).
    void chooseEnemyCommand(int f);
    void chooseConfusedCommand(int f);
    void chooseTarget(int f, int itemId, int mode);
    // The party's automatic choice (the simulator's player).
    void choosePartyCommand(int f);
    // Whether a party member may use the command in a slot (state 1's test).
    bool commandUsable(int f, int slot) const;

    // Test access to battle-wide values.
    void setCycle(int cycle) { cycle_ = cycle; }
    void setActor(int f) { actor_ = f; }
    void setTarget(BattleTarget t) { target_ = t; }
    void setHitsLeft(int n) { hitsLeft_ = n; }
    int hitsLeft() const { return hitsLeft_; }
    void setExtraHitMode(int m) { extraHitMode_ = m; }
    void setFirstStrike(int v) { firstStrike_ = v; }
    void setState(int s);
    void setFled(bool f) { fled_ = f; }
    void setMoney(int32_t m) { money_ = m; }
    void setUseList(int32_t useList) { useList_ = useList; }
    int reflected(int f) const { return reflected_[static_cast<size_t>(f)]; }

private:
    struct EspDropEntry {
        int16_t item;
        int16_t level;
    };

    // Setup (battle_start.cpp).
    void setupParty(int p);
    void setupEnemy(int slot, int enemyId);
    void appearanceMessage();

    // One row of the state table (battle_states.cpp).
    struct StateRow {
        int id;
        MessageWait wait;
        // For a state that waits for a message: what reading it leads to; for the others what
        // the buttons do. Null: the buttons do nothing.
        void (BattleCore::*input)(const BattleButtons&);
        // What the rules do on each pass through the state. Null: nothing.
        void (BattleCore::*logic)();
        BattleLayout layout;
        ActorPose actorPose;
    };
    static const StateRow& stateRow(int s);

    // The frame's steps (battle_frame.cpp) and the table's small steps (battle_states.cpp).
    void inputStep(const BattleButtons& b);
    void logicStep();
    bool waitingForMessage() const;
    void appearanceRead(const BattleButtons&);
    void firstStrikeRead(const BattleButtons&);
    void resultsRead(const BattleButtons&);
    void victoryRead(const BattleButtons&);
    void growthRead(const BattleButtons&);
    void defeatRead(const BattleButtons&);
    void retryInput(const BattleButtons& b);
    void applyAfterAnimations();
    void resultsPassBy();
    void orderNextCycle();
    void enemyChooses();
    void chargeUp();
    void storyDefeatEnds();

    // Flow helpers (battle_turns.cpp).
    void commandInput(const BattleButtons& b);
    void targetInput(const BattleButtons& b);
    void growthFromUse(const ItemRecord& item, int slot);
    bool turnLosingAilment();
    void checkVictoryAndDefeat();

    // Hit helpers (battle_hit.cpp). actionLine: the line of its own for the action's message
    // code, added or said instead; then the steps of calculate, in order, each over the hit's
    // context.
    void actionLine();
    int reflectTarget(int t, int mark);
    bool escapeSucceeds();
    HitContext aimHit(int target);
    HitOutcome hitPower(const HitContext& hit, HitOutcome out);
    HitOutcome itemBeforeSpread(const HitContext& hit, HitOutcome out);
    HitOutcome spread(const HitContext& hit, HitOutcome out);
    HitOutcome resolveAttack(const HitContext& hit, HitOutcome out);
    int defenceFactor(const HitContext& hit) const;
    bool guardBlocks(const HitContext& hit, int64_t power);
    HitOutcome resolveUse(const HitContext& hit, HitOutcome out);
    HitOutcome suffocateAndFreeze(const HitContext& hit, HitOutcome out);
    HitOutcome itemAfterResolution(const HitContext& hit, HitOutcome out);
    HitOutcome sacrificeAndRevival(const HitContext& hit, HitOutcome out);
    HitOutcome addedPoisonExtraHitAndAirborne(const HitContext& hit, HitOutcome out);
    HitOutcome elementsAndShield(const HitContext& hit, HitOutcome out);
    HitOutcome lastModifiers(const HitContext& hit, HitOutcome out);
    int storeResult(const HitContext& hit, const HitOutcome& out);

    // The item's battle effect on a hit (battle_effects.cpp).
    HitOutcome battleEffect(const HitContext& hit, HitOutcome out);
    bool effectSucceeds(const HitContext& hit, int pc, bool withPartyBonus);
    HitOutcome inflict(const HitContext& hit, const AilmentInfliction& i, HitOutcome out);
    HitOutcome shatter(const HitContext& hit, HitOutcome out);
    HitOutcome vanish(const HitContext& hit, HitOutcome out);
    HitOutcome deadlyChance(const HitContext& hit, HitOutcome out);
    HitOutcome steal(const HitContext& hit, HitOutcome out);
    HitOutcome supportEffect(const HitContext& hit, HitOutcome out);
    HitOutcome cureOrGrant(const HitContext& hit, HitOutcome out, int power);

    // Result helpers (battle_results.cpp).
    // What applying a result's amount to a fighter brought: message lines, a death that counts,
    // an enemy gone.
    struct AmountApplied {
        int lines = 0;
        bool countedDeath = false;
        bool enemyDown = false;
    };
    int reflectionLine();
    AmountApplied applyAmount(int f, const TargetResult& r);
    int closingLine();
    // Each applies one hit effect to fighter f with its message; the answer is the lines said.
    int applyEffect(int f, const TargetResult& r);
    int line(int f, const char* text);
    int lastingAilment(int f, int effect);
    int cure(int f, int p);
    int scan(int f);
    int timedAilment(int f, int effect, int p);
    int statChange(int f, int p);
    int grant(int f, int p);
    int stolen(int f, int p);
    int otherEffect(int f, int effect, int p);
    void learnFromKill(int killer);
    void addDrop(int item);

    // Shared small helpers.
    const ItemRecord& item(int id) const;
    const ItemRecord& actionItem() const;
    int actionSlot() const;
    bool chance(int max, int below) { return rnd(max) < below; }
    int rnd(int max);
    void say(const char* utf8Literal);
    void sayCodes(const char* codes);
    void sayNumber(int n);
    void sayName(int f);
    void takePending();
    void clearMessage();
    int enemyType(int f) const;
    int largestEnemyLevel() const;
    int bossPick(int f);
    int randomOfSide(int side, bool standingOnly);
    int weightedPartyTarget();
    void sound(int effect) { audio_.playSound(effect); }

    GameState& state_data_;
    RandomSource& random_;
    Gauss& gauss_;
    MessageSystem& messages_;
    BattleView& view_;
    BattleAudio& audio_;

    bool autoParty_ = false;
    bool autoAdvance_ = false;
    bool started_ = false;
    BattleExit exit_ = BattleExit::None;

    BattleParams params_{};
    EnemyList enemyList_{};
    int32_t useList_ = 0;

    std::array<Fighter, kFighterCount> fighters_{};
    std::array<TargetResult, kDisplayTargets> results_{};
    std::array<int, kDisplayTargets> defeated_{};
    std::array<int, kDisplayTargets> reflected_{};

    int enemyCount_ = 0;
    int cycle_ = 0;
    int firstStrike_ = 0;
    bool fled_ = false;
    bool actionTookPlace_ = false;
    bool raised_ = false;

    int state_ = kStateAppearance;
    int wait_ = 0;
    int inputDelay_ = 0;
    bool repeat_ = false;
    int chargeCounter_ = 0;
    int retryCursor_ = 0;

    std::array<int, kOrderLength> order_{};
    int orderPos_ = 0;
    int actor_ = -1;
    BattleTarget target_{};
    int hitsLeft_ = 0;
    int extraHitMode_ = 0;
    int pickedMember_ = -1; // the party member picked for this hit
    int bossTargeting_ = 0;

    int32_t money_ = 0;
    int32_t moneyFound_ = 0;
    std::array<int32_t, kDropCount> drops_{};

    int messageCode_ = 0;
    int messageParam_ = 0;
    std::array<char, 812> pending_{};
    std::array<char, 812> firstStrikeMessage_{};

    std::vector<EspDropEntry> espListA_;
    std::vector<EspDropEntry> espListB_;

    BattleTally tally_;
};
