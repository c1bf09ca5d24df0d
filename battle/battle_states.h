// The battle's states and what the screen makes of each. Every state is one row of the table in
// battle/battle_states.cpp: whether it waits for the player to read a message, what the buttons
// do, what the rules do each pass and how the screen lays it out.
#pragma once

enum BattleStateId : int {
    kStateAppearance = 0,
    kStateChooseCommand = 1,
    kStateChooseTarget = 2,
    kStateApply = 3,
    kStateResults = 4,
    kStateVictoryOrEscape = 5,
    kStateMakeOrder = 6,
    kStateTurnStart = 7,
    kStateEnemyChoice = 8,
    kStatePrepare = 9,
    kStateHit = 10,
    kStateAfterAction = 11,
    kStateDefeat = 12,
    kStateRetryPrompt = 13,
    kStateGrowth = 14,
    kStateGrowthShown = 15,
    kStateLeave = 16,
    kStateChargeUp = 17,
    kStateFirstStrike = 18,
    kStateFirstStrikeShown = 19,
    kBattleStateCount = 20,
};

// When a state waits for the player to read its message before the buttons move it on.
enum class MessageWait {
    Never,
    Always,
    AfterLastHit, // once the action's last hit is in, or when a hit said something
};

// How the screen lays out a state.
enum class BattleLayout {
    Fighters,     // the message window over the enemies and the party
    CommandList,  // the actor's command window, its list active
    TargetChoice, // the command window behind hands pointing at the targets
    Hits,         // the message window, the fighters and the hit animations in view
    ChargeUp,     // the fighters with the charge-up gauge
    TallMessage,  // growth and spoils: one tall message window
    RetryPrompt,  // the field behind the prompt to fight on
};

// Where the acting party member stands in a state.
enum class ActorPose {
    InLine,  // with the others
    Forward, // a step forward: choosing a command and a target
    Acting,  // forward, in the acting pose, while the hit lands
};
