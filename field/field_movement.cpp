// Steps on the field: whether a step may start, moving actors pixel by pixel, what a step's end
// brings (floor damage, step count, encounters, touch triggers, slides), talking and bumping,
// long jumps and scripted steps.
#include "field/field_peers.h"
#include "field/field_scene.h"
#include "field/field_scripts.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/scene_links.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/sound_effects.h"

namespace {

constexpr int kShieldLeader = 2;
constexpr int kJumperCharId = 1;
constexpr int kFloorFlashFrames = 4;
// Starting value of obstacle in startLongJump, where it means nothing is in the way. It has to
// stay above the longest reach, 5, or it would count as an obstacle nearer than a landing.
constexpr int kJumpLook = 9; // tiles looked at ahead of a long jump

// How far the jumper reaches at each ESP level.
int jumpRange(int espLevel) {
    // Level 1 reaches 2 tiles, level 3 reaches 4, and level 4 and up stay at 5. At 0 the scan in
    // startLongJump never runs, so no jump starts.
    if (espLevel <= 0) return 0;
    return espLevel >= 4 ? 5 : espLevel + 1;
}

} // namespace

void FieldScene::stopActor(int a) {
    FieldActor& actor = actors_[static_cast<size_t>(a)];
    actor.moving = 0;
    actor.stepFrames = 0;
    if (a == kPlayerActor) actor.velocityX = actor.velocityY = 0;
}

// Reads the direction from the velocity, not from facing, so the velocity must be set first; with
// none it returns and changes nothing. A step that may start is left untouched, and moveActor
// carries it out.
void FieldScene::stepCheck(int a) {
    FieldActor& actor = actors_[static_cast<size_t>(a)];
    const int dir = actor.velocityFacing();
    if (dir < 0) return;
    const bool atBound = (dir == kFaceLeft && actor.x == actor.minX) ||
                         (dir == kFaceRight && actor.x == actor.maxX) ||
                         (dir == kFaceUp && actor.y == actor.minY) ||
                         (dir == kFaceDown && actor.y == actor.maxY);
    const TilePos target = actor.tile() + stepOf(dir);
    if (atBound || !target.insideMap()) {
        stopActor(a);
        return;
    }
    GameState& game = state();
    // Just the target tile is tested for hazard, and a leader standing on a slide is exempt, so a
    // slide can still carry her onto such a floor. The return comes before bump, so a refused
    // floor starts no event.
    if (a == kPlayerActor && game.progress[kFieldLeader] == kShieldLeader &&
        game.floorDamage(false)) {
        // Her shield would not hold: she keeps off hazardous floors, though she may leave one.
        if (map_.groundKind(actor.tile()).kind() != kTileKindSlide &&
            map_.groundKind(target).hazardous()) {
            stopActor(a);
            return;
        }
    }
    // Walls and occupied tiles both end here, so a trigger 1 event on a tile the player cannot
    // enter still starts when walked against. arriveAt starts those that can be stepped on.
    const auto bump = [&] {
        stopActor(a);
        if (a != kPlayerActor) return;
        const int t = findTalkTarget(1);
        if (t != -1) startScript(actors_[static_cast<size_t>(t)].scriptLabel, kScriptSubEntry, t);
    };
    if (map_.block(target) != kBlockFree) {
        bump();
        return;
    }
    // An actor's own mark, a + 1, does not block it. passThrough counts only at this point: it
    // lets an actor through others, but not through walls, which have already returned above.
    const uint8_t who = occupant(target);
    if (who != 0 && who != a + 1 && actor.passThrough == 0) bump();
}

int FieldScene::findTalkTarget(int kind) const {
    const FieldActor& player = actors_[kPlayerActor];
    const TileStep step = stepOf(player.facing);
    const TilePos front = player.tile() + step;
    const TilePos beyond = front + step;
    bool acrossCounter = false;
    if (kind == 0 && front.insideMap() && map_.groundKind(front).kind() == kTileKindCounter) {
        switch (player.facing) {
        case kFaceRight:
            acrossCounter = player.x < kMapSize - 1;
            break;
        case kFaceLeft:
            acrossCounter = player.x > 1;
            break;
        case kFaceUp:
            acrossCounter = player.y > 1;
            break;
        default:
            acrossCounter = player.y < kMapSize - 1;
            break;
        }
    }
    // The lowest index wins, not the nearest actor: with actor 3 beyond the counter and actor 7 on
    // it, 3 is returned. kind is compared directly with the actor's trigger value.
    for (int a = 1; a < kActorCount; ++a) {
        const FieldActor& actor = actors_[static_cast<size_t>(a)];
        if (!actor.active || actor.trigger != kind) continue;
        if (actor.tile() == front) return a;
        if (acrossCounter && actor.tile() == beyond) return a;
    }
    return -1;
}

void FieldScene::moveActor(int a) {
    FieldActor& actor = actors_[static_cast<size_t>(a)];
    actor.offsetX = static_cast<int16_t>(actor.offsetX + actor.velocityX);
    actor.offsetY = static_cast<int16_t>(actor.offsetY + actor.velocityY);
    if (map_.groundKind(actor.tile()).kind() == kTileKindLadder) actor.facing = kFaceUp;
    // Halfway through a step the actor belongs to the tile it is stepping into.
    const auto wrap = [](int16_t& offset, int16_t& position) {
        // A step right at speed 4 runs through offsets 4, 8 (turned into -8 with x one higher), -4
        // and 0, so the position changes in the second of four frames and the picture does not
        // jump.
        if (offset < -8) {
            offset = static_cast<int16_t>(offset + 16);
            --position;
        } else if (offset >= 8) {
            offset = static_cast<int16_t>(offset - 16);
            ++position;
        }
    };
    wrap(actor.offsetX, actor.x);
    wrap(actor.offsetY, actor.y);
    const bool hadVelocity = actor.velocityX != 0 || actor.velocityY != 0;
    // A tile is complete only when the offset lands exactly on 0, so a speed that does not divide
    // 16 runs past the tile's centre and the step goes on.
    if ((actor.velocityX != 0 && actor.offsetX == 0) ||
        (actor.velocityY != 0 && actor.offsetY == 0)) {
        // Despite its name, stepFrames drops once per completed tile, not per frame. The player's
        // tile effects therefore run on each tile, before the test for further tiles.
        --actor.stepFrames;
        if (a == kPlayerActor) endPlayerStep();
    }
    if (actor.stepFrames > 0) return;
    // Without velocity the player has not arrived anywhere, so touch events must not fire again.
    // Steps made while a script runs do not fire them either.
    if (a == kPlayerActor && hadVelocity && !scriptRunning()) arriveAt(a);
    if (map_.groundKind(actor.tile()).kind() == kTileKindSlide) {
        // On a slide the step goes on by itself until something stops it.
        actor.moving = 1;
        // stepCheck sets both fields back to 0 if the way is barred, so they have to be set before
        // the call. The velocity is kept, which is what makes the slide continue in the same
        // direction.
        actor.stepFrames = 1;
        stepCheck(a);
        return;
    }
    actor.velocityX = actor.velocityY = 0;
    actor.offsetX = actor.offsetY = 0;
    actor.moving = 0;
    actor.stepFrames = 0;
}

void FieldScene::endPlayerStep() {
    const FieldActor& player = actors_[kPlayerActor];
    const FieldTile& ground = map_.groundKind(player.tile());
    GameState& game = state();
    if (ground.hazardous() && game.floorDamage(true)) {
        startEffect(kEffectFloorFlash, kFloorFlashFrames);
        playSoundEffect(sound::kFloorDamage);
    }
    // Slide tiles add neither to the step count nor to the encounter countdown, and they drop a
    // pending menu request. Floor damage above applies to them as well.
    if (ground.kind() != kTileKindSlide) {
        ++game.progress[kSteps];
        countEncounterStep();
    } else {
        menuRequest_ = false;
    }
    // Cleared last because countEncounterStep reads it. On the landing tile jumpCounter_ is
    // already 0, and this flag alone still marks the step as part of a jump.
    jumpStepRunning_ = false;
}

void FieldScene::arriveAt(int a) {
    GameState& game = state();
    const FieldActor& player = actors_[static_cast<size_t>(a)];
    // Set afresh on each arrival and before the loop, so that a warp sparkle on the tile can
    // switch the bit back on away from the world map.
    if (map_.worldMap())
        game.progress[kStateBits] |= kStateJumpRegisterAllowed;
    else
        game.progress[kStateBits] &= ~kStateJumpRegisterAllowed;
    for (int e = 1; e < map_.eventCount; ++e) {
        const FieldActor& actor = actors_[static_cast<size_t>(e)];
        if (!actor.active || actor.tile() != player.tile()) continue;
        if (actor.trigger == 1) startScript(actor.scriptLabel, kScriptSubEntry, e);
        if (actor.drawnAsTile != 0 && actor.graphic == kGraphicWarpSparkle) {
            playSoundEffect(sound::kWarp);
            game.progress[kStateBits] |= kStateJumpRegisterAllowed;
            startEffect(kEffectWarp, 0);
        }
    }
}

void FieldScene::countEncounterStep() {
    GameState& game = state();
    const int cost = game.progress[kEncounterStepCost];
    int32_t n = game.progress[kStepsToEncounter];
    // The countdown falls even during jumps and scripts; only its result is held back. With 3 left
    // and a cost of 4 it reaches -1 in mid-jump, and the next step that counts acts on it.
    n -= Service<ProgramState>::get().encounterRate == kFrequentEncounters ? 2 * cost : cost;
    game.progress[kStepsToEncounter] = n;
    const bool jumping = jumpCounter_ != 0 || jumpStepRunning_;
    const bool counts = !jumping && !scriptRunning() && game.progress[kEncounterBase] >= 0;
    if (!counts) return;
    ++game.progress[kStepClock];
    if (n > 0) return;
    const int mapId = game.progress[kMapId];
    if (game.encounters.listLength(mapId) > 0 && game.encounters.entry(mapId, 0) != 0) {
        menuRequest_ = false;
        if (SceneLinks* links = fieldPeers().links)
            links->startBattle(EnemyList{}, 0, BattleParams{});
    } else {
        // Nothing lives here: the party walks on and the count starts again.
        game.rollStepsToEncounter();
    }
}

void FieldScene::startLongJump() {
    if (map_.worldMap()) return;
    const GameState& game = state();
    int level = 0;
    for (const PartyMember& m : game.members) {
        if (m[kMemberCharId] == kJumperCharId) {
            level = m[kMemberEspLevel];
            break;
        }
    }
    const int range = jumpRange(level);
    const FieldActor& player = actors_[kPlayerActor];
    const TileStep step = stepOf(player.facing);
    int landing = 0;
    int obstacle = kJumpLook;
    TilePos p = player.tile();
    for (int k = 1; k <= range; ++k) {
        p = p + step;
        // A blocked tile is a gap unless it is a solid object, so jumps cross walls of the
        // ordinary kind. Tiles outside the map are gaps too, and can never be landed on.
        int cls = 0; // 0 a gap, 1 free, 2 someone there, 3 too high to jump over
        if (p.insideMap()) {
            const uint8_t block = map_.block(p);
            if (block != kBlockFree)
                cls = map_.groundKind(p).solidObject() || block == kBlockSolid ? 3 : 0;
            else
                cls = occupant(p) != 0 ? 2 : 1;
        }
        if (cls == 1 && landing == 0) landing = k;
        if ((cls == 2 || cls == 3) && obstacle == kJumpLook) obstacle = k;
    }
    // A free tile directly ahead is left to walking. Someone at 2 with the first free tile at 3
    // prevents the jump; someone at 4 does not.
    if (landing == 0 || obstacle < landing || landing == 1) return;
    jumpCounter_ = landing;
    jumpHeight_ = 0;
    playSoundEffect(sound::kJump);
    jumpDirection_ = player.facing;
    // Negative is upwards, and longer jumps start faster. For 3 tiles it is -8.5, and
    // longJumpStep, adding 4 each time, gives heights of -4.5, -5 and -1.5.
    jumpVelocity_ = -6.5 - 2.0 * (landing - 2);
}

// Sets up one tile of the jump for moveActor to carry out, without calling stepCheck, which would
// stop the player at the gap. The direction was fixed at take-off.
void FieldScene::longJumpStep() {
    jumpVelocity_ += 4.0;
    --jumpCounter_;
    jumpHeight_ += jumpVelocity_;
    if (jumpHeight_ > 0) jumpHeight_ = 0;
    FieldActor& player = actors_[kPlayerActor];
    const TileStep s = stepOf(jumpDirection_);
    player.facing = static_cast<int16_t>(jumpDirection_);
    player.velocityX = static_cast<int16_t>(4 * s.dx);
    player.velocityY = static_cast<int16_t>(4 * s.dy);
    player.moving = 1;
    player.stepFrames = 1;
    player.animFrame = 1;
    player.animDelay = -1;
    jumpStepRunning_ = true;
}

void FieldScene::scriptStep(int a, int facing, int speedClass) {
    if (a < 0 || a >= kActorCount) return;
    FieldActor& actor = actors_[static_cast<size_t>(a)];
    // A request made during a step is dropped, not queued, since a new velocity in mid-tile would
    // upset the offsets.
    if (actor.moving) return;
    if (facing >= 0) actor.facing = static_cast<int16_t>(facing);
    int speed = speedOfClass(speedClass >= 0 ? speedClass : actor.speedClass);
    // At speed 0 the offset would never move, so the step would not complete and moving would
    // refuse all later steps.
    if (speed == 0) speed = 1;
    const TileStep s = stepOf(actor.facing);
    actor.velocityX = static_cast<int16_t>(s.dx * speed);
    actor.velocityY = static_cast<int16_t>(s.dy * speed);
    actor.moving = 1;
    actor.stepFrames = 1;
}
