// The ids of the default game's tables that the rules bind to (content/README.md lists their
// roles). Editing a table may change anything but these roles.
#pragma once

// Item ids (records of system\joker.orz).
namespace item {
constexpr int kFirstLevelItem = 17; // 17..20 raise the ESP level of みなみ, しば, みさ, あいね
constexpr int kJumpListItem = 21; // enlarges しば's jump list
constexpr int kPoisonItem = 39;   // poisons, oneself included
constexpr int kAreaMap = 32;      // ちず: opens the area map
constexpr int kSeaBell = 33;      // しおさいのすず: key item with specials
constexpr int kCatalogue = 36;    // ずかん: opens the catalogue
constexpr int kFewerEncounters = 88;
constexpr int kMoreEncounters = 89;
constexpr int kWaitCommand = 90; // ようすをみる, the fixed command in every fighter's slot 11
constexpr int kSureHitItem = 96;
constexpr int kHuntsHumans = 136;
constexpr int kDrainWeapon = 138;
constexpr int kFindsMoney = 156;
constexpr int kCursedKnife = 168;
constexpr int kCrimsonBlade = 219;
constexpr int kInvertsMisses = 232;
constexpr int kFakeGoldCoin = 240; // sells for a thousandth
constexpr int kLegsSpeedBoost = 321;
constexpr int kStarShard = 382; // ほしのかけら: special battle item
constexpr int kTeleport = 500;
constexpr int kFirstAbility = 501; // 501..504: ブレイク, ジャンプ, シールド, テレパシ
constexpr int kScanner = 505;      // also a walking-speed boost; names come from 505 + code
constexpr int kFirstEnemyAttack = 551;
} // namespace item

// Enemy ids (records of system\spread.orz).
namespace enemy {
constexpr int kGuardRobot = 18; // the machine items 144 and 154 hack
constexpr int kTownThug = 26;   // the first scripted battle
constexpr int kRareScarab = 38; // the rare group of the ruins
constexpr int kGuardian = 73;   // acts twice a cycle from the sixth cycle
constexpr int kFinalBoss = 74;  // the scripted boss
} // namespace enemy

// Map numbers.
namespace map_id {
constexpr int kRuins = 53; // the map of the rare group
}

// Sound effects (lines of wav\sound.csv): the one set of names every scene plays by.
namespace sound {
constexpr int kCursor = 1;
constexpr int kCancel = 2;
constexpr int kConfirm = 3;
constexpr int kRefused = 4; // goes with every refusal
constexpr int kLeaderChange = 5;
constexpr int kWarp = 6; // a warp floor takes the party elsewhere
constexpr int kFloorDamage = 10;
constexpr int kRockBreak = 19; // ブレイク breaks a rock
constexpr int kJump = 20;
constexpr int kTelepathy = 21;
constexpr int kEnemyDown = 23;
constexpr int kVictory = 24;
constexpr int kBattleStart = 25; // unless the battle's start names another
constexpr int kItemGet = 30;     // gifts, chests, fruit, spoils
constexpr int kRest = 33;        // the healer and the inn
constexpr int kRaised = 34;      // a level or a value grows after a battle
constexpr int kChargeUp = 39;
constexpr int kShieldBlock = 52;
constexpr int kExtraHit = 65;
constexpr int kHeal = 70;
constexpr int kScreenshot = 84;
} // namespace sound
