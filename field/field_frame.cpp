// The field frame in its order: who is near, who stands where, the player's buttons, people
// wandering, animation, movement, camera and drawing, the wipe-out check, radar, the script's
// frame and the camera-mode indicator.
#include "field/field_peers.h"
#include "field/field_scene.h"
#include "field/field_scripts.h"
#include "music/music_player.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/random_source.h"
#include "party/scene_links.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/game_options.h"
#include "ui/input.h"
#include "ui/message_system.h"
#include "ui/prompt_box.h"
#include "ui/sjis.h"
#include "ui/sound_effects.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Steps between two rebuilds of the nearby list; in between, actors keep their membership even if
// they cross the border.
constexpr int kNearbyPeriod = 8;
constexpr int kNearbyReach = 8; // tiles from the camera
constexpr int kWalkSpeed = 4;

} // namespace

// enterMap clears entryScriptStarted_, so a step that changed the map is followed by a second one
// in the same frame. That step clears the screen, starts the entry script if no other script is
// running, and draws the new map.
void FieldScene::frame() {
    step();
    if (!entryScriptStarted_) step();
}

// The nearby list is rebuilt first because occupancy, wandering, animation and movement go through
// it. A running script stops only the player's control and wandering; animation and movement carry
// on. The camera is updated after movement and before drawing, so that the view fits the positions
// being drawn.
void FieldScene::step() {
    DxClearDrawScreen();
    wipedOut_ = 0;
    rebuildNearby();
    rebuildOccupancy();
    if (!scriptRunning()) {
        if (!entryScriptStarted_) {
            startScript(0, kScriptSubEntry, kPlayerActor);
            entryScriptStarted_ = true;
        } else {
            playerControl();
            randomWalking();
        }
    }
    animateTiles();
    animateActors();
    for (int a : nearby_)
        if (actors_[static_cast<size_t>(a)].moving) moveActor(a);
    updateCamera();
    draw();
    // Returning here keeps the script from running another frame once the party has been wiped
    // out.
    if (wipedOut_ != 0) {
        wipedOutToTitle();
        return;
    }
    if (map_.worldMap() && radarMode_ != 0) drawRadar();
    if (FieldScripts* scripts = fieldPeers().scripts) scripts->frame();
    drawCameraModeIndicator();
}

// The text passes through the message system because the prompt box is given its codes, not plain
// text. The buffer has the full message capacity and is filled with zeros, so the text ends at the
// first zero. A peer that is null is left out.
void FieldScene::wipedOutToTitle() {
    const FieldPeers peers = fieldPeers();
    if (peers.music) peers.music->play(-1);
    if (MessageSystem* messages = peers.messages) {
        messages->clearMessage();
        messages->appendText(toSjis("ちからつきた…").c_str());
        std::string codes(MessageSystem::kMessageCapacity, '\0');
        messages->takeMessage(codes.data(), codes.size());
        if (PromptBox* box = peers.prompt) {
            box->setText(codes.c_str());
            box->show(0);
        }
    }
    if (peers.links) peers.links->openTitle(0);
}

void FieldScene::startScript(int label, int subSection, int actor) {
    if (FieldScripts* scripts = fieldPeers().scripts) scripts->start(label, subSection, actor);
}

// Without a script player this answers false, so the player can still walk.
bool FieldScene::scriptRunning() const {
    const FieldScripts* scripts = fieldPeers().scripts;
    return scripts != nullptr && scripts->running();
}

void FieldScene::rebuildNearby() {
    // enterMap sets the timer to 0, which makes the next call rebuild at once: 0 drops to -1 and
    // is no longer above 0.
    if (--nearbyTimer_ > 0) return;
    nearbyTimer_ = kNearbyPeriod;
    nearby_.clear();
    const TilePos cam = camera_.tile();
    // Actors are taken in ascending number, so when the list is full it is the higher numbers that
    // are left out.
    for (int a = 0; a < map_.eventCount && static_cast<int>(nearby_.size()) < kNearbyMax; ++a) {
        const FieldActor& actor = actors_[static_cast<size_t>(a)];
        // Events drawn as tiles are kept off the list: they do not wander, animate or move here,
        // and buildBlockMap enters them as obstacles instead.
        if (!actor.active || actor.drawnAsTile != 0) continue;
        // The player always heads the list, even while a script holds the camera elsewhere.
        const bool near =
            std::abs(actor.x - cam.x) <= kNearbyReach && std::abs(actor.y - cam.y) <= kNearbyReach;
        if (!near && a != kPlayerActor) continue;
        nearby_.push_back(a);
    }
}

// Each cell holds the actor's number plus one, so that 0 can mean free; actor 0 is stored as 1.
// Clearing by size() works only while an element is one byte.
void FieldScene::rebuildOccupancy() {
    std::memset(occupancy_.data(), 0, occupancy_.size());
    for (int a : nearby_) {
        const FieldActor& actor = actors_[static_cast<size_t>(a)];
        if (actor.passThrough != 0) continue;
        const auto mark = [&](TilePos p) {
            if (p.insideMap())
                occupancy_[static_cast<size_t>(p.y * kMapSize + p.x)] = static_cast<uint8_t>(a + 1);
        };
        mark(actor.tile());
        // A walking actor holds both the tile it is leaving and the one it is heading for, so both
        // show as taken during the step.
        if (actor.moving) mark(actor.tile() + stepOf(actor.velocityFacing()));
    }
}

// The checks run in order of priority, and most end the method once they have acted. R and
// Triangle are read even during a step; everything below the moving check waits until the player
// stands on a tile.
void FieldScene::playerControl() {
    Input* input = fieldPeers().input;
    if (input == nullptr) return;
    GameState& game = state();
    FieldActor& player = actors_[kPlayerActor];

    // With auto dash the Cross button works the other way round: holding it means walking. Double
    // speed also needs the speed boost bit in the game state.
    const bool dash = Service<GameOptions>::get().autoDash ? !input->isHeld(button::kCross)
                                                           : input->isHeld(button::kCross);
    const int d = dash && (game.progress[kStateBits] & kStateSpeedBoost) != 0 ? 2 : 1;

    if (input->isPressed(button::kR)) {
        if (map_.worldMap())
            radarMode_ = (radarMode_ + 1) % 3;
        else
            camera_.cameraModeRequest ^= 1;
    }
    // The press is remembered, so a menu asked for in the middle of a step opens when the player
    // comes to rest.
    if (input->isPressed(button::kTriangle)) menuRequest_ = true;
    if (player.moving) return;
    if (jumpCounter_ != 0) {
        longJumpStep();
        return;
    }
    // A delay of -1 makes animateActors skip the player, so the legs stop unless a direction below
    // sets the delay again.
    player.animDelay = -1;

    // Circle uses up the frame even when nobody is there to talk to, so a held direction does not
    // start a step in the same frame.
    if (input->isPressed(button::kCircle)) {
        const int t = findTalkTarget(0);
        if (t != -1)
            startScript(actors_[static_cast<size_t>(t)].scriptLabel,
                        telepathyOn() ? kScriptSubTelepathy : kScriptSubTalk, t);
        return;
    }
    if (menuRequest_) {
        menuRequest_ = false;
        input->resetRepeat();
        if (SceneLinks* links = fieldPeers().links) links->openCampMenu();
        return;
    }
    if (input->isPressed(button::kL)) {
        effects_[kEffectTelepathy].counter = 0;
        game.cycleFieldLeader();
        playSoundEffect(sound::kLeaderChange);
        return;
    }
    if (input->isPressed(button::kSquare)) {
        // The field leader's number decides what Square does; a leader without a case does
        // nothing, but the press still ends the method.
        switch (game.progress[kFieldLeader]) {
        case 0: { // break what stands in front
            const int t = findTalkTarget(0);
            if (t != -1)
                startScript(actors_[static_cast<size_t>(t)].scriptLabel, kScriptSubBreak, t);
            break;
        }
        case 1:
            startLongJump();
            break;
        case 3:
            if (telepathyOn()) {
                effects_[kEffectTelepathy].counter = 0;
            } else {
                effects_[kEffectTelepathy].counter = 1;
                playSoundEffect(sound::kTelepathy);
            }
            break;
        default:
            break;
        }
        return;
    }

    // Up, down, right, left in this order: a later held button overrides an earlier one.
    static constexpr int kButtons[] = {button::kUp, button::kDown, button::kRight, button::kLeft};
    static constexpr int kFacings[] = {kFaceUp, kFaceDown, kFaceRight, kFaceLeft};
    for (int i = 0; i < 4; ++i) {
        if (!input->isHeld(kButtons[i])) continue;
        const TileStep s = stepOf(kFacings[i]);
        // Both velocities are assigned for each held button, so a later button replaces the
        // earlier one completely and no diagonal step can arise.
        player.velocityX = static_cast<int16_t>(s.dx * kWalkSpeed * d);
        player.velocityY = static_cast<int16_t>(s.dy * kWalkSpeed * d);
        player.facing = static_cast<int16_t>(kFacings[i]);
        player.stepFrames = 1;
        player.moving = 1;
        // At double speed the animation delay is halved from 6 to 3, so that the legs keep pace.
        player.animDelay = static_cast<int16_t>(d == 2 ? 3 : 6);
        // The camera expects the button's index (0 up, 1 down, 2 right, 3 left), not the facing
        // value, so the order of kButtons must not change.
        turnCameraLook(i);
        stepCheck(kPlayerActor);
    }
}

void FieldScene::randomWalking() {
    // Starts at 1 because the player always heads the nearby list and must not wander.
    for (size_t i = 1; i < nearby_.size(); ++i) {
        const int a = nearby_[i];
        FieldActor& actor = actors_[static_cast<size_t>(a)];
        if (actor.stepFrames != 0 || actor.speedClass == kStandingSpeedClass) continue;
        // The class gives a chance out of 10000, drawn anew for each resting actor in each step.
        if (random().random(10000) >= wanderChanceOfClass(actor.wanderClass)) continue;
        if (random().random(32) < 16) actor.facing = static_cast<int16_t>(random().random(3));
        const TileStep s = stepOf(actor.facing);
        const int speed = speedOfClass(actor.speedClass);
        actor.velocityX = static_cast<int16_t>(s.dx * speed);
        actor.velocityY = static_cast<int16_t>(s.dy * speed);
        actor.moving = 1;
        actor.stepFrames = 1;
        stepCheck(a);
    }
}

void FieldScene::animateTiles() {
    for (int k = 0; k < kFrameTimers; ++k) {
        uint8_t& t = frameTimers_[static_cast<size_t>(k)];
        // Timer k counts from 0 to k and is 0 once every k + 1 steps: timer 3 goes 0, 1, 2, 3, 0.
        // Tiles using it therefore change picture every fourth step, all together.
        t = t >= k ? 0 : static_cast<uint8_t>(t + 1);
    }
    for (FieldTile& tile : map_.tiles) {
        const int count = tile.info.frameCount;
        const int timer = tile.info.frameTimer;
        // Tiles with a single frame or a timer number outside the table stay as they are.
        if (count <= 1 || timer < 0 || timer >= kFrameTimers) continue;
        if (frameTimers_[static_cast<size_t>(timer)] != 0) continue;
        tile.currentFrame =
            static_cast<int16_t>(tile.currentFrame + 1 >= count ? 0 : tile.currentFrame + 1);
    }
}

void FieldScene::animateActors() {
    for (int a : nearby_) {
        FieldActor& actor = actors_[static_cast<size_t>(a)];
        if (actor.animDelay <= 0) continue;
        // On a sliding tile the actor keeps its pose.
        if (map_.groundKind(actor.tile()).kind() == kTileKindSlide) continue;
        // A delay of 6 changes the picture every six steps, so the four walking frames take 24
        // steps. The mask with 3 leads from frame 3 back to 0.
        if (++actor.animCounter >= actor.animDelay) {
            actor.animCounter = 0;
            actor.animFrame = static_cast<uint8_t>((actor.animFrame + 1) & 3);
        }
    }
}
