// The battle's frame: the input step for the states that wait on the player, the logic step for
// the others, repeated within the frame while a state change must take effect at once; and the
// small helpers every rule file shares.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "battle/battle_text.h"
#include "party/game_state.h"
#include "ui/message_system.h"

#include <algorithm>

namespace {

// Frames in which input is ignored after a state change.
constexpr int kInputPause = 2;
constexpr int kChargeUpFrames = 24;
// A frame never runs more passes than this, whatever the states do.
constexpr int kMaxPassesPerFrame = 64;

} // namespace

void BattleCore::setState(int s) {
    state_ = s;
    inputDelay_ = kInputPause + 1;
    repeat_ = true;
}

void BattleCore::frame(const BattleButtons& buttons) {
    if (!started_) return;
    if (inputDelay_ > 0) --inputDelay_;
    for (int pass = 0; pass < kMaxPassesPerFrame && started_; ++pass) {
        repeat_ = false;
        inputStep(buttons);
        if (!started_) break;
        logicStep();
        if (!repeat_) break;
    }
}

bool BattleCore::waitingForMessage() const {
    switch (state_) {
    case kStateAppearance:
    case kStateFirstStrikeShown:
    case kStateVictoryOrEscape:
    case kStateGrowthShown:
    case kStateDefeat:
        return true;
    case kStateResults:
        return hitsLeft_ == 0 || actionTookPlace_;
    default:
        return false;
    }
}

void BattleCore::inputStep(const BattleButtons& b) {
    // The automatic player needs no pause to read.
    const bool automatic = autoAdvance_ && waitingForMessage();
    if (!automatic && inputDelay_ > 0) return;
    if (state_ == kStateResults && wait_ > 0) return;
    const bool next = automatic || b.confirm || b.cancel;
    switch (state_) {
    case kStateAppearance:
        if (next) setState(kStateFirstStrike);
        break;
    case kStateFirstStrikeShown:
        if (next) setState(kStateMakeOrder);
        break;
    case kStateChooseCommand:
        commandInput(b);
        break;
    case kStateChooseTarget:
        targetInput(b);
        break;
    case kStateResults:
        if (waitingForMessage() && next) setState(kStateAfterAction);
        break;
    case kStateVictoryOrEscape:
        if (next) setState(fled_ ? kStateLeave : kStateGrowth);
        break;
    case kStateGrowthShown:
        if (next) setState(kStateLeave);
        break;
    case kStateDefeat:
        if (next && params_.storyDefeat != 1) defeatMessage();
        break;
    case kStateRetryPrompt:
        if (b.down) retryCursor_ = std::min(retryCursor_ + 1, 2);
        if (b.up) retryCursor_ = std::max(retryCursor_ - 1, 0);
        if (b.confirm) chooseRetry(retryCursor_);
        break;
    default:
        break;
    }
}

void BattleCore::logicStep() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    switch (state_) {
    case kStateFirstStrike:
        rollFirstStrike();
        break;
    case kStateMakeOrder:
        makeTurnOrder();
        setState(kStateTurnStart);
        break;
    case kStateTurnStart:
        startTurn();
        break;
    case kStateEnemyChoice:
        chooseEnemyCommand(actor_);
        setState(kStatePrepare);
        break;
    case kStatePrepare:
        prepareAction();
        break;
    case kStateChargeUp:
        if (++chargeCounter_ > kChargeUpFrames || autoAdvance_) setState(kStateHit);
        break;
    case kStateHit:
        oneHit();
        break;
    case kStateApply:
        if (view_.hitAnimationsRunning()) break;
        applyResults();
        setState(kStateResults);
        if (hitsLeft_ == 0 && !autoAdvance_) wait_ = 7;
        break;
    case kStateResults:
        if (!waitingForMessage()) setState(kStateAfterAction);
        break;
    case kStateAfterAction:
        afterAction();
        break;
    case kStateGrowth:
        victoryGrowthAndSpoils();
        break;
    case kStateDefeat:
        // A defeat that ends the story goes straight to the title's closing sequence.
        if (params_.storyDefeat == 1) {
            started_ = false;
            exit_ = BattleExit::ClosingSequence;
        }
        break;
    case kStateLeave:
        leave();
        break;
    default:
        break;
    }
}

// ---- Shared helpers ---------------------------------------------------------------------------

const ItemRecord& BattleCore::item(int id) const {
    return state_data_.items.at(id);
}

int BattleCore::actionSlot() const {
    if (actor_ < 0) return kFixedCommandSlot;
    return std::clamp<int>(fighter(actor_).ailment(kChosenSlot), 0, kSlotsPerPosition - 1);
}

const ItemRecord& BattleCore::actionItem() const {
    if (actor_ < 0) return item(0);
    return item(fighter(actor_).slots[static_cast<size_t>(actionSlot())].itemId);
}

int BattleCore::rnd(int max) {
    return random_.random(max);
}

void BattleCore::clearMessage() {
    messages_.clearMessage();
}

void BattleCore::say(const char* utf8Literal) {
    messages_.appendText(sjis(utf8Literal));
}

void BattleCore::sayCodes(const char* codes) {
    messages_.appendCodes(codes);
}

void BattleCore::sayNumber(int n) {
    messages_.appendNumber(n);
}

void BattleCore::sayName(int f) {
    if (f >= 0 && f < kFighterCount) messages_.appendCodes(fighter(f).name);
}

void BattleCore::takePending() {
    messages_.takeMessage(pending_.data(), pending_.size());
    view_.messageChanged(pending_.data());
}

int BattleCore::enemyType(int f) const {
    if (f < kFirstEnemy || f >= kFighterCount) return 0;
    return state_data_.enemies.at(fighter(f)[kFighterId]).words[kEnemyType];
}

int BattleCore::largestEnemyLevel() const {
    int m = 0;
    for (int e = 0; e < enemyCount_; ++e) {
        const Fighter& f = fighter(kFirstEnemy + e);
        if (f.present()) m = std::max(m, fighterLevel(f));
    }
    return m;
}
