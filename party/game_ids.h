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
constexpr int kNeverMissesA = 140; // 140, 226 and 227 never miss
constexpr int kHealingHack = 144;  // heals its user, then hacks as 154
constexpr int kMachineHack = 154;  // may stop the guard robot at once
constexpr int kFindsMoney = 156;
constexpr int kCursedKnife = 168;
constexpr int kCrimsonBlade = 219;
constexpr int kNeverMissesB = 226;
constexpr int kNeverMissesC = 227;
constexpr int kInvertsMisses = 232;
constexpr int kSelfGuard = 239;    // its user guards itself; also the one guard that stops bullets
constexpr int kFakeGoldCoin = 240; // sells for a thousandth; never misses when it kills
constexpr int kBulletGuard = 245;  // a guard that stops bullets
constexpr int kLegsSpeedBoost = 321;
constexpr int kStarShard = 382;     // ほしのかけら: special battle item
constexpr int kCrimsonBladeB = 410; // kills as 219 does
constexpr int kSendingFire = 418;   // おくりび: a line of its own
constexpr int kShare = 463;         // shares the user's lost HP out; never reflected
constexpr int kLifeForLife = 466;   // the user gives its life to revive another to full
constexpr int kReviveUnlessResisted = 480;
constexpr int kGrantsRegeneration = 481;
constexpr int kNeverReflected = 485;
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

// Battle-effect codes (word 14 of an item record): what a hit does besides its amount.
namespace battle_effect {
constexpr int kLowersDefence = 1; // the target's defence counts less (43 too)
constexpr int kIgnoresDefence = 2;
constexpr int kHitsPp = 3;
constexpr int kShatter = 4;
constexpr int kMayParalyse = 5;
constexpr int kParalyse = 6;
constexpr int kMayConfuse = 7;
constexpr int kConfuse = 8;
constexpr int kMayPoison = 9;
constexpr int kPoison = 10;
constexpr int kJump = 11;
constexpr int kShield = 12;
constexpr int kReadMind = 13;
constexpr int kWatch = 14;
constexpr int kRage = 15;
constexpr int kHardToHit = 16;
constexpr int kVanish = 17;
constexpr int kSleep = 18;
constexpr int kSelfSacrifice = 19;
constexpr int kSuffocate = 20;
constexpr int kFreeze = 21;
constexpr int kSendAway = 22;
constexpr int kInstantDeath = 23;
constexpr int kBreakMachine = 24;
constexpr int kGuardAnother = 25;
constexpr int kEspReflection = 26;
constexpr int kStatChange = 27;
constexpr int kEvasionChange = 28;
constexpr int kCure = 29;
constexpr int kRevive = 30;
constexpr int kMayBlind = 31;
constexpr int kBlind = 32;
constexpr int kMaySicken = 33;
constexpr int kSicken = 34;
constexpr int kMakesCrimson = 35;
constexpr int kHopefulRevive = 36;
constexpr int kEspSeal = 37;
constexpr int kGrantsFireResistance = 38;
constexpr int kGrantsElectricityResistance = 39;
constexpr int kGrantsEarthquakeResistance = 40;
constexpr int kSteal = 41;
constexpr int kOneHitKill = 42;
constexpr int kSpreadDamage = 43;
constexpr int kOneRandomAlly = 44;
} // namespace battle_effect

// Sound effects (lines of wav\sound.csv): the one set of names every scene plays by.
namespace sound {
constexpr int kCursor = 1;
constexpr int kMenuBack = 1; // × in the camp menu
constexpr int kSorted = 2;   // the bag or the ESP stock put in order
constexpr int kCancel = 2;
constexpr int kConfirm = 3;
constexpr int kRefused = 4; // goes with every refusal
constexpr int kLeaderChange = 5;
constexpr int kTakeOff = 5; // the menu takes an item off, throws it away or toggles a view
constexpr int kWarp = 6;    // a warp floor takes the party elsewhere
constexpr int kFloorDamage = 10;
constexpr int kRockBreak = 19; // ブレイク breaks a rock
constexpr int kJump = 20;
constexpr int kTelepathy = 21;
constexpr int kEnemyDown = 23;
constexpr int kVictory = 24;
constexpr int kBattleStart = 25;    // unless the battle's start names another
constexpr int kItemGet = 30;        // gifts, chests, fruit, spoils
constexpr int kRest = 33;           // the healer and the inn
constexpr int kRaised = 34;         // a level or a value grows after a battle
constexpr int kSelfGuardBlock = 35; // the guard item 239 takes a blow
constexpr int kChargeUp = 39;
constexpr int kShieldBlock = 52;
constexpr int kExtraHit = 65;
constexpr int kHeal = 70;
constexpr int kScreenshot = 84;
} // namespace sound
