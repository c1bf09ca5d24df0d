// The battle screen's frame, its opening backdrop, shakes, hit animations and popups.
#include "battle/battle_screen.h"

#include "battle/battle_core.h"
#include "battle/battle_images.h"
#include "battle/effect_sheets.h"
#include "battle/enemy_graphics.h"
#include "party/game_state.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/field_redraw.h"
#include "ui/game_options.h"
#include "ui/hand_cursor.h"
#include "ui/message_system.h"
#include "ui/notifier.h"
#include "ui/prompt_box.h"
#include "ui/sound_effects.h"
#include "ui/window_frames.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// The glow counter runs from 0 to 70 and then starts again.
constexpr int kGlowCycle = 71;

// Accepts single fighters and also the group targets for either side and for everybody.
bool inRange(int target) {
    return target >= 0 && target < kDisplayTargets;
}

} // namespace

// Only the three group targets get their places here, since they do not move; layOut places the
// fighters for each battle.
BattleScreen::BattleScreen(const GameState& state, BattleEffects& effects,
                           const BattleImages& images)
    : state_(state), effects_(effects), images_(images) {
    position_[kEnemySideTarget] = centre_[kEnemySideTarget] = {160, kEnemyMiddle};
    position_[kPartySideTarget] = centre_[kPartySideTarget] = {160, 206};
    position_[kEverybodyTarget] = centre_[kEverybodyTarget] = {160, 167};
}

BattleScreen::~BattleScreen() {
    // The value -1 marks an image that was not made yet. The screen owns both handles and frees
    // them here.
    if (backdrop_ != -1) DxDeleteImage(backdrop_);
    if (capture_ != -1) DxDeleteImage(capture_);
}

// Gives 0 to max, both included; max must be at least 0, or the division would be by zero.
int BattleScreen::random(int max) {
    return static_cast<int>(rng_() % static_cast<uint32_t>(max + 1));
}

// Looks the services up afresh on each call. An entry may be null when its service is not
// installed, so callers test it before use.
BattleScreen::Pieces BattleScreen::pieces() {
    return Pieces{
        .frames = Service<WindowFrames>::tryGet(),
        .text = Service<MessageSystem>::tryGet(),
        .hand = Service<HandCursor>::tryGet(),
        .prompt = Service<PromptBox>::tryGet(),
        .field = Service<FieldRedraw>::tryGet(),
        .options = Service<GameOptions>::tryGet(),
        .sounds = Service<SoundEffects>::tryGet(),
        .enemyGraphics = Service<EnemyGraphics>::tryGet(),
    };
}

// ---- What the rules tell the screen -----------------------------------------------------------

void BattleScreen::opening(int style) {
    // Each battle's streaks and shakes differ, but a run replays the same way every time.
    rng_.seed(++battles_);
    openingStyle_ = style;
    // Drops animations and shakes left over from the previous battle.
    for (Display& d : display_) d = Display{};
    popups_.clear();
    partyHidden_ = false;
    fledPending_ = false;
    // The fighters are placed at the first draw or popup, not here.
    needLayout_ = true;
    for (Streak& s : streaks_) {
        s.y = random(kHeight - 1);
        // Slower away from the middle line, as if the screen were a tunnel.
        const double fromMiddle = std::abs(s.y - kHeight / 2) / static_cast<double>(kHeight / 2);
        // On the middle line the speed is 2 to 8 pixels a frame; at the top edge only a quarter of
        // that remains, 0.5 to 2.
        s.speed = (2.0 + random(60) / 10.0) * (1.0 - 0.75 * fromMiddle);
        s.x = random(kWidth - 1);
    }
    buildBackdrop(style);
}

void BattleScreen::requirePicture(int picture) {
    if (EnemyGraphics* g = enemyGraphics()) g->require(picture);
}

void BattleScreen::freePictures() {
    if (EnemyGraphics* g = enemyGraphics()) g->freeAll();
}

void BattleScreen::startHitAnimation(int target, int number, BattleColour colour) {
    if (!inRange(target)) return;
    HitAnimation& a = display_[static_cast<size_t>(target)].anim;
    // Starting again on a target replaces the animation that is running there, with its frame back
    // at 0.
    a = HitAnimation{};
    a.number = number;
    a.colour = colour;
    a.running = true;
    // Drawn once per animation, so the values stay the same through all its frames.
    for (int& r : a.randoms) r = random(99);
}

void BattleScreen::stopHitAnimation(int target) {
    if (inRange(target)) display_[static_cast<size_t>(target)].anim.running = false;
}

bool BattleScreen::hitAnimationsRunning() const {
    for (const Display& d : display_)
        if (d.anim.running) return true;
    return false;
}

void BattleScreen::showPopup(int fighter, int amount, bool heal) {
    if (fighter < 0 || fighter >= kFighterCount) return;
    // A popup may be asked for before the first draw of a battle, when the centres are not yet
    // set.
    if (needLayout_) layOut();
    const BattlePoint c = centre(fighter);
    popups_.add(c.x, c.y, amount, heal, false, false);
}

void BattleScreen::enemyChoseAction(int) {
    if (EnemyGraphics* g = enemyGraphics()) g->flash();
}

void BattleScreen::partyFled() {
    // Only a request: the party is hidden at frame 6 of the teleport animation, or by draw once no
    // hit animation is running.
    fledPending_ = true;
}

void BattleScreen::notice(const std::string& sjis) {
    notifyPlayer(sjis);
}

// ---- Layout -----------------------------------------------------------------------------------

void BattleScreen::layOut() {
    needLayout_ = false;
    for (int p = 0; p < kPartyFighters; ++p) {
        // Party members stand 48 pixels apart; the centre used for hits and popups lies 22 right
        // of and 32 below the corner.
        position_[static_cast<size_t>(p)] = {66 + 48 * p, kPartyY};
        centre_[static_cast<size_t>(p)] = {66 + 48 * p + 22, kPartyY + 32};
    }
    // Without the rules attached there are no enemies to place.
    if (core_ == nullptr) return;
    const int count = core_->enemyCount();
    const EnemyGraphics* g = enemyGraphics();
    int total = 0;
    for (int e = 0; e < count; ++e) {
        const int f = kFirstEnemy + e;
        const int picture = state_.enemies.at(core_->fighter(f)[kFighterId]).words[kEnemyPicture];
        const EnemyGraphicDef* d = g != nullptr ? g->definition(picture) : nullptr;
        // An enemy whose picture has no definition gets no size but still takes a place in the
        // row.
        size_[static_cast<size_t>(f)] =
            d != nullptr ? BattlePoint{d->width, d->height} : BattlePoint{0, 0};
    }
    // Few enemies stand apart; many stand shoulder to shoulder.
    const int gap = count == 1 ? 0 : count == 2 ? 30 : count == 3 ? 15 : count == 4 ? 8 : 0;
    // The total counts a gap after the last enemy too, and the next line takes it back. Example:
    // two enemies 60 wide have a gap of 30 and a total of 180, so x is 85 and the row ends at 235,
    // with 85 free on both sides.
    for (int e = 0; e < count; ++e) total += size_[static_cast<size_t>(kFirstEnemy + e)].x + gap;
    int x = (gap - total + kWidth) / 2;
    for (int e = 0; e < count; ++e) {
        const size_t f = static_cast<size_t>(kFirstEnemy + e);
        position_[f] = {x, kEnemyMiddle - size_[f].y / 2};
        centre_[f] = {x + size_[f].x / 2, kEnemyMiddle};
        x += size_[f].x + gap;
    }
}

// ---- Backdrop ---------------------------------------------------------------------------------

void BattleScreen::buildBackdrop(int style) {
    // Both images are made once and used again by later battles.
    if (capture_ == -1) capture_ = DxMakeImage(kWidth, kHeight, 0);
    if (backdrop_ == -1) backdrop_ = DxMakeImage(kWidth, kHeight, 0);
    // The field as the player saw it, even when the battle began before the field drew its
    // frame (an encounter at the end of a step) or after a lost battle (a retry).
    if (FieldRedraw* field = pieces().field) {
        DxClearDrawScreen();
        field->draw();
    }
    // The screen is copied before anything is drawn over it, because the blur below draws from
    // this copy many times.
    GetDrawScreenGraph(0, 0, kWidth, kHeight, capture_);
    DxSetBlendMode(0, 0);
    // Style 2 leaves the field out and fills the screen with one dark colour; drawBackdrop adds
    // the moving streaks.
    if (style == 2) {
        DxDrawBox(0, 0, kWidth, kHeight, DxGetColour(0, 0, 16), 1);
    } else {
        // The field blurs behind the battle.
        if (style == 1) DxSetDrawBrightness(255, 96, 96);
        DxDrawImage(0, 0, capture_, 0);
        struct Step {
            int distance, alpha;
        };
        // The blur: the copy is laid over itself shifted in four directions, fainter the further
        // it is moved.
        for (const Step s : {Step{1, 96}, Step{2, 64}, Step{3, 32}, Step{5, 16}}) {
            DxSetBlendMode(1, s.alpha);
            DxDrawImage(s.distance, 0, capture_, 0);
            DxDrawImage(-s.distance, 0, capture_, 0);
            DxDrawImage(0, s.distance, capture_, 0);
            DxDrawImage(0, -s.distance, capture_, 0);
        }
        // Ends the tint of style 1, which would otherwise colour everything drawn later.
        DxSetDrawBrightness(255, 255, 255);
        if (style == 1) {
            DxSetBlendMode(1, 64);
            DxDrawBox(0, 0, kWidth, kHeight, DxGetColour(255, 0, 0), 1);
        } else if (style == 3) {
            DxSetBlendMode(2, 64);
            DxDrawBox(0, 0, kWidth, kHeight, DxGetColour(252, 90, 0), 1);
            DxSetBlendMode(2, 32);
            DxDrawBox(0, 0, kWidth, kHeight, DxGetColour(255, 225, 0), 1);
        }
        // Darkens the whole field picture before the side images go on top, so those keep their
        // full brightness.
        DxSetBlendMode(1, 64);
        DxDrawBox(0, 0, kWidth, kHeight, DxGetColour(0, 0, 0), 1);
        DxSetBlendMode(0, 0);
        DxDrawImage(0, 0, images_.sideLeft(), 0);
        DxDrawImage(280, 0, images_.sideRight(), 0);
    }
    DxSetBlendMode(0, 0);
    // Stores the finished picture, so each frame draws one image instead of repeating the blur.
    GetDrawScreenGraph(0, 0, kWidth, kHeight, backdrop_);
}

// Draws the streaks and moves them in the same pass, so it must run once per frame.
void BattleScreen::drawBackdrop() {
    DxSetBlendMode(0, 0);
    DxDrawImage(0, 0, backdrop_, 0);
    if (openingStyle_ != 2) return;
    DxSetBlendMode(2, 160);
    for (Streak& s : streaks_) {
        const int x = static_cast<int>(s.x);
        // Faster streaks are longer: speed 8 gives 18 pixels, speed 0.5 gives 3.
        const int length = 2 + static_cast<int>(s.speed * 2);
        DxDrawBox(x - length, s.y, x, s.y + 1, DxGetColour(70, 110, 230), 1);
        s.x += s.speed;
        if (s.x - length > kWidth) s.x = 0; // back in at the left edge
    }
    DxSetBlendMode(0, 0);
}

// ---- Shakes -----------------------------------------------------------------------------------

void BattleScreen::startShake(int target, int kind, int frames) {
    // Kind 0 means no shake and leaves one that is already running alone. Otherwise a target has
    // one shake at a time and the new one replaces the old.
    if (!inRange(target) || kind == 0) return;
    Display& d = display_[static_cast<size_t>(target)];
    d.shakeKind = kind;
    d.shakeFrames = frames;
}

BattlePoint BattleScreen::shakeOffset(int target) const {
    if (!inRange(target)) return {};
    const Display& d = display_[static_cast<size_t>(target)];
    return {d.shakeX, d.shakeY};
}

// Works out the offsets for this frame from the frames left, then counts each shake down.
// shakeOffset and fighterShake only read what is stored here.
void BattleScreen::advanceShakes() {
    // One offset from -9 to 9 per frame, shared so that all targets with shake kind 1 move
    // together.
    sharedShakeX_ = random(18) - 9;
    sharedShakeY_ = random(18) - 9;
    for (Display& d : display_) {
        // Cleared first, so a target whose shake has ended returns to its place.
        d.shakeX = d.shakeY = 0;
        if (d.shakeFrames <= 0) continue;
        const int n = d.shakeFrames;
        switch (d.shakeKind) {
        case 1:
            d.shakeX = sharedShakeX_;
            d.shakeY = sharedShakeY_;
            break;
        case 2:
            d.shakeX = random(18) - 9;
            d.shakeY = n - 17;
            break;
        case 3:
        case 6:
            d.shakeX = random(18) - 9;
            d.shakeY = random(18) - 9;
            break;
        case 4: // a drop from above the screen
            // With 14 frames left the offset is 0, then it climbs to -108 at 8. From 7 to 5 it is
            // a full screen height up, and from 4 to 1 it comes back down through -120, -102, -84
            // and -66.
            d.shakeY = n > 7 ? 18 * (n - 14) : n < 5 ? -18 * n - 48 : -kHeight;
            break;
        case 5: // the full-screen flash
            // This kind moves nothing: it draws a sheet that weakens as the frames run out, from
            // 56 at 10 frames left to 11 at 1.
            DxSetBlendMode(2, 5 * n + 6);
            effects_.draw(0, 0, kFlashSheet, 0);
            DxSetBlendMode(0, 0);
            break;
        case 7:
            d.shakeX = random(8) - 4;
            d.shakeY = random(8) - 4;
            break;
        default:
            break;
        }
        --d.shakeFrames;
    }
}

// Adds the fighter's own offset to those of its side and of everybody, so a shake on a group
// target moves each member and can overlap a personal one.
BattlePoint BattleScreen::fighterShake(int f) const {
    const int side = f < kFirstEnemy ? kPartySideTarget : kEnemySideTarget;
    BattlePoint p = shakeOffset(f);
    for (int t : {side, static_cast<int>(kEverybodyTarget)}) {
        const BattlePoint s = shakeOffset(t);
        p.x += s.x;
        p.y += s.y;
    }
    return p;
}

// ---- Hit animations and popups ----------------------------------------------------------------

void BattleScreen::popupFromResult(int f) {
    if (core_ == nullptr || f < 0 || f >= kFighterCount) return;
    TargetResult& r = core_->result(f);
    // Each result gives one popup. BattleCore::applyResults keeps this mark when it clears the
    // results.
    if (r.shown != 0) return;
    r.shown = 1;
    const BattlePoint c = centre(f);
    popups_.add(c.x, c.y, r.amount, r.heal != 0, r.miss != 0, r.kill != 0);
    // An enemy that takes damage flinches.
    if (f >= kFirstEnemy && r.heal == 0 && r.miss == 0 && r.amount > 0) startShake(f, 7, 6);
}

// A single fighter gets its popup directly; a group target is spread over the present fighters it
// covers, and the target for everybody passes both side tests.
void BattleScreen::showPopupsOf(int target) {
    if (target < kFighterCount) {
        popupFromResult(target);
        return;
    }
    for (int f = 0; f < kFighterCount; ++f) {
        if (target == kEnemySideTarget && f < kFirstEnemy) continue;
        if (target == kPartySideTarget && f >= kFirstEnemy) continue;
        if (core_ != nullptr && core_->fighter(f).present()) popupFromResult(f);
    }
}

// Advances each running animation by one frame. Popups, shakes, flashes and sounds are tied to
// frame numbers and happen even when drawThem is false, so an unseen animation keeps its
// consequences.
void BattleScreen::stepAnimations(bool drawThem) {
    for (int t = 0; t < kDisplayTargets; ++t) {
        HitAnimation& a = display_[static_cast<size_t>(t)].anim;
        if (!a.running) continue;
        // Decided at the first frame and kept, so a message code that changes later cannot switch
        // the program halfway through.
        if (a.frame == 0)
            a.doubled = a.number == kWaterAnimation && core_ != nullptr &&
                        core_->messageCode() == kMessageDoubled;
        const HitProgram p = hitProgram(a.number, a.doubled);
        if (drawThem) {
            if (a.doubled && a.frame == 0) {
                DxSetBlendMode(0, 0);
                DxDrawBox(0, 0, kWidth, kHeight, DxGetColour(0, 255, 192), 1);
            }
            // A colour of all zeros means no tint; used as brightness it would turn the animation
            // black.
            const bool white = a.colour.red == 0 && a.colour.green == 0 && a.colour.blue == 0;
            if (!white) DxSetDrawBrightness(a.colour.red, a.colour.green, a.colour.blue);
            DxSetBlendMode(2, 255);
            const BattlePoint c = centre(t);
            // Group targets are drawn at their fixed centre without any shake.
            const BattlePoint s = t < kFighterCount ? fighterShake(t) : BattlePoint{};
            drawHitFrame(effects_, a, p, c.x + s.x, c.y + s.y);
            DxSetBlendMode(0, 0);
            DxSetDrawBrightness(255, 255, 255);
        }
        if (a.frame == p.popupFrame && !a.popupShown) {
            a.popupShown = true;
            showPopupsOf(t);
        }
        if (a.frame == p.shakeFrame)
            startShake(p.shakeKind == 1 ? kEverybodyTarget : t, p.shakeKind, p.shakeFrames);
        // Comes after the program's own shake and uses the slot of the everybody target, so on the
        // same frame the flash replaces a shared shake.
        if (a.frame == p.flashFrame) startShake(kEverybodyTarget, 5, p.flashFrames);
        if (a.frame == p.soundFrame) {
            if (SoundEffects* sounds = pieces().sounds) sounds->play(p.sound);
        }
        if (a.number == kTeleportAnimation && a.frame == 6 && fledPending_) partyHidden_ = true;
        // endFrame is the last frame played. A program whose popup frame never came shows its
        // numbers now.
        if (++a.frame > p.endFrame) {
            a.running = false;
            if (!a.popupShown) { // every program shows its numbers once
                a.popupShown = true;
                showPopupsOf(t);
            }
        }
    }
}

// ---- The frame --------------------------------------------------------------------------------

void BattleScreen::draw(bool gaugesHeld) {
    if (core_ == nullptr) return;
    if (needLayout_) layOut();
    DxSetBlendMode(0, 0);
    DxSetDrawBrightness(255, 255, 255);
    drawBackdrop();
    // Runs before stepAnimations, so a shake started by an animation first shows in the next
    // frame.
    advanceShakes();
    bool animationsDrawn = false;
    switch (core_->layout()) {
    case BattleLayout::CommandList:
    case BattleLayout::TargetChoice:
        drawCommandWindow();
        drawEnemies();
        drawParty(gaugesHeld);
        break;
    case BattleLayout::Hits:
        drawMessageWindow(false);
        drawEnemies();
        drawParty(gaugesHeld);
        // Animations are drawn after the enemies and the party, so they appear on top of them.
        stepAnimations(true);
        animationsDrawn = true;
        break;
    case BattleLayout::RetryPrompt:
        drawRetryPrompt();
        break;
    case BattleLayout::TallMessage:
        drawMessageWindow(true);
        break;
    case BattleLayout::ChargeUp:
        drawMessageWindow(false);
        drawEnemies();
        drawParty(gaugesHeld);
        drawChargeUp();
        break;
    case BattleLayout::Fighters:
        drawMessageWindow(false);
        drawEnemies();
        drawParty(gaugesHeld);
        break;
    }
    // Animations outside the hit states still run out, unseen.
    if (!animationsDrawn) stepAnimations(false);
    // A teleport without its own animation still takes the party away.
    if (fledPending_ && !hitAnimationsRunning()) partyHidden_ = true;
    drawCursor();
    // Popups come after the layout and the cursor, and they move on in every layout, so a number
    // started during the hits still finishes after the layout changes.
    popups_.drawAndMove(&images_);
    if (EnemyGraphics* g = enemyGraphics()) g->tick();
    glowCounter_ = (glowCounter_ + 1) % kGlowCycle;
}
