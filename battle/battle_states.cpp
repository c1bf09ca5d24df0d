// The battle's state table: one row per state, in the order of the state numbers. A row says
// whether the state waits for the player to read its message, what the buttons do (for a state
// that waits: what reading the message leads to), what the rules do on each pass and how the
// screen lays the state out. The small steps only the table calls follow it.
#include "battle/battle_core.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kChargeUpFrames = 24;
// Frames the results of an action's last hit stay in view before the buttons count.
constexpr int kAfterLastHitWait = 7;

template <typename Rows> constexpr bool rowsInStateOrder(const Rows& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id != static_cast<int>(i)) return false;
    return true;
}

} // namespace

const BattleCore::StateRow& BattleCore::stateRow(int s) {
    using enum MessageWait;
    using enum BattleLayout;
    using enum ActorPose;
    using C = BattleCore;
    // clang-format off
    static constexpr std::array<StateRow, kBattleStateCount> kRows{{
        //state                  waits         input / read         logic                       layout        actor
        {kStateAppearance,       Always,       &C::appearanceRead,  nullptr,                    Fighters,     InLine},
        {kStateChooseCommand,    Never,        &C::commandInput,    nullptr,                    CommandList,  Forward},
        {kStateChooseTarget,     Never,        &C::targetInput,     nullptr,                    TargetChoice, Forward},
        {kStateApply,            Never,        nullptr,             &C::applyAfterAnimations,   Hits,         Acting},
        {kStateResults,          AfterLastHit, &C::resultsRead,     &C::resultsPassBy,          Hits,         InLine},
        {kStateVictoryOrEscape,  Always,       &C::victoryRead,     nullptr,                    Fighters,     InLine},
        {kStateMakeOrder,        Never,        nullptr,             &C::orderNextCycle,         Fighters,     InLine},
        {kStateTurnStart,        Never,        nullptr,             &C::startTurn,              Fighters,     InLine},
        {kStateEnemyChoice,      Never,        nullptr,             &C::enemyChooses,           Fighters,     InLine},
        {kStatePrepare,          Never,        nullptr,             &C::prepareAction,          Fighters,     InLine},
        {kStateHit,              Never,        nullptr,             &C::oneHit,                 Fighters,     InLine},
        {kStateAfterAction,      Never,        nullptr,             &C::afterAction,            Fighters,     InLine},
        {kStateDefeat,           Always,       &C::defeatRead,      &C::storyDefeatEnds,        Fighters,     InLine},
        {kStateRetryPrompt,      Never,        &C::retryInput,      nullptr,                    RetryPrompt,  InLine},
        {kStateGrowth,           Never,        nullptr,             &C::victoryGrowthAndSpoils, TallMessage,  InLine},
        {kStateGrowthShown,      Always,       &C::growthRead,      nullptr,                    TallMessage,  InLine},
        {kStateLeave,            Never,        nullptr,             &C::leave,                  TallMessage,  InLine},
        {kStateChargeUp,         Never,        nullptr,             &C::chargeUp,               ChargeUp,     InLine},
        {kStateFirstStrike,      Never,        nullptr,             &C::rollFirstStrike,        Fighters,     InLine},
        {kStateFirstStrikeShown, Always,       &C::firstStrikeRead, nullptr,                    Fighters,     InLine},
    }};
    // clang-format on
    static_assert(rowsInStateOrder(kRows), "row i of the state table is state i");
    // A state the table does not know (only a test can set one) does nothing.
    static constexpr StateRow kUnknown{-1, Never, nullptr, nullptr, Fighters, InLine};
    return s >= 0 && s < kBattleStateCount ? kRows[static_cast<size_t>(s)] : kUnknown;
}

BattleLayout BattleCore::layout() const {
    return stateRow(state_).layout;
}

ActorPose BattleCore::actorPose() const {
    return stateRow(state_).actorPose;
}

bool BattleCore::waitingForMessage() const {
    switch (stateRow(state_).wait) {
    case MessageWait::Always:
        return true;
    case MessageWait::AfterLastHit:
        return hitsLeft_ == 0 || actionTookPlace_;
    case MessageWait::Never:
        break;
    }
    return false;
}

// ---- Messages read ----------------------------------------------------------------------------

void BattleCore::appearanceRead(const BattleButtons&) {
    setState(kStateFirstStrike);
}

void BattleCore::firstStrikeRead(const BattleButtons&) {
    setState(kStateMakeOrder);
}

void BattleCore::resultsRead(const BattleButtons&) {
    setState(kStateAfterAction);
}

void BattleCore::victoryRead(const BattleButtons&) {
    setState(fled_ ? kStateLeave : kStateGrowth);
}

void BattleCore::growthRead(const BattleButtons&) {
    setState(kStateLeave);
}

void BattleCore::defeatRead(const BattleButtons&) {
    // A defeat that ends the story moves on by itself.
    if (params_.storyDefeat != 1) defeatMessage();
}

// ---- Buttons ----------------------------------------------------------------------------------

void BattleCore::retryInput(const BattleButtons& b) {
    if (b.down) retryCursor_ = std::min(retryCursor_ + 1, 2);
    if (b.up) retryCursor_ = std::max(retryCursor_ - 1, 0);
    if (b.confirm) chooseRetry(retryCursor_);
}

// ---- Passes -----------------------------------------------------------------------------------

void BattleCore::applyAfterAnimations() {
    if (view_.hitAnimationsRunning()) return;
    applyResults();
    setState(kStateResults);
    if (hitsLeft_ == 0 && !autoAdvance_) wait_ = kAfterLastHitWait;
}

void BattleCore::resultsPassBy() {
    // Results nobody needs to read (a hit before the last, silent) go on at once.
    if (!waitingForMessage()) setState(kStateAfterAction);
}

void BattleCore::orderNextCycle() {
    makeTurnOrder();
    setState(kStateTurnStart);
}

void BattleCore::enemyChooses() {
    chooseEnemyCommand(actor_);
    setState(kStatePrepare);
}

void BattleCore::chargeUp() {
    if (++chargeCounter_ > kChargeUpFrames || autoAdvance_) setState(kStateHit);
}

void BattleCore::storyDefeatEnds() {
    // A defeat that ends the story goes straight to the title's closing sequence.
    if (params_.storyDefeat == 1) {
        started_ = false;
        exit_ = BattleExit::ClosingSequence;
    }
}
