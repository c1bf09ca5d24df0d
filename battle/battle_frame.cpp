// The battle's frame: the input step and the logic step of the current state's row of the state
// table (battle_states.cpp), repeated within the frame while a state change must take effect at
// once; and the small helpers every rule file shares.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "battle/battle_text.h"
#include "party/game_state.h"
#include "ui/message_system.h"

#include <algorithm>

namespace {

// Frames in which input is ignored after a state change.
constexpr int kInputPause = 2;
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

void BattleCore::inputStep(const BattleButtons& b) {
    const StateRow& row = stateRow(state_);
    const bool waiting = waitingForMessage();
    // The automatic player needs no pause to read.
    const bool automatic = autoAdvance_ && waiting;
    if (!automatic && inputDelay_ > 0) return;
    // The pause after an action's last hit holds the buttons too.
    if (wait_ > 0) return;
    if (row.input == nullptr) return;
    if (row.wait == MessageWait::Never) {
        (this->*row.input)(b);
    } else if (waiting && (automatic || b.confirm || b.cancel)) {
        (this->*row.input)(b);
    }
}

void BattleCore::logicStep() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const StateRow& row = stateRow(state_);
    if (row.logic != nullptr) (this->*row.logic)();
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
