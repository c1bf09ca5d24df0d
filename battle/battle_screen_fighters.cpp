// The battle screen's fighters: enemy pictures with their tints and death fade, the party's
// sprites with their rows, glows and status overlay, and the HP gauges.
#include "battle/battle_core.h"
#include "battle/battle_images.h"
#include "battle/battle_screen.h"
#include "battle/enemy_graphics.h"
#include "party/game_state.h"
#include "platform/kit.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Enemies and party members are both placed at their laid-out position plus the current
// fighterShake offset, with their look worked out afresh from the core's fighters and results on
// every call. Brightness and blend mode are shared drawing state, so code that changes them sets
// them back to 255 and 0 before anything else is drawn. Drawing also moves the battle on a little:
// the counter behind an enemy's death fade lives in the core, and drawEnemies steps it once per
// call.
constexpr int kDeathFadeFrames = 30;

int clampColour(int v) {
    return std::clamp(v, 0, 255);
}

} // namespace

// Returns a single tint by letting each matching test overwrite the one before, so the order of
// the lines is the priority: the acting enemy's tint hides everything except frozen. Tests with >
// 0 ignore negative values while tests with != 0 accept them, so the two forms are not
// interchangeable.
int BattleScreen::enemyTint(const Fighter& f) const {
    // Later conditions win.
    int tint = EnemyGraphics::kTintNone;
    if (f.ailment(kEspSealed) > 0) tint = EnemyGraphics::kTintEspSealed;
    if (f.ailment(kPoisoned) != 0) tint = EnemyGraphics::kTintPoisoned;
    if (f.ailment(kSick) != 0) tint = EnemyGraphics::kTintSick;
    if (f.ailment(kBlind) != 0) tint = EnemyGraphics::kTintBlind;
    if (f.ailment(kAsleep) > 0) tint = EnemyGraphics::kTintAsleep;
    if (f.ailment(kConfused) > 0) tint = EnemyGraphics::kTintConfused;
    if (f.ailment(kParalysed) != 0) tint = EnemyGraphics::kTintParalysed;
    if (f.ailment(kSuffocating) > 0) tint = EnemyGraphics::kTintSuffocating;
    if (core_ != nullptr && core_->actor() == f.index) tint = EnemyGraphics::kTintActing;
    if (f.ailment(kFrozen) > 0) tint = EnemyGraphics::kTintFrozen;
    return tint;
}

void BattleScreen::drawEnemies() {
    EnemyGraphics* g = enemyGraphics();
    if (g == nullptr) return;
    for (int e = 0; e < core_->enemyCount(); ++e) {
        const int f = kFirstEnemy + e;
        const Fighter& fi = core_->fighter(f);
        const auto& words = state_.enemies.at(fi[kFighterId]).words;
        const int picture = words[kEnemyPicture];
        const int tile = words[kEnemyPictureTile];
        const BattlePoint shake = fighterShake(f);
        const BattlePoint at = position(f);
        const int x = at.x + shake.x, y = at.y + shake.y;
        // A present enemy is drawn whole and the loop moves on; the fade below is reached only
        // once present() is false.
        if (fi.present()) {
            // Each call replaces the brightness set before it, so frozen wins over crimson and
            // crimson over blind. This multiplier works alongside the tint passed to draw, and is
            // reset straight after.
            if (fi.ailment(kBlind) != 0) DxSetDrawBrightness(148, 138, 159);
            if (fi.crimson()) DxSetDrawBrightness(255, 64, 94);
            if (fi.ailment(kFrozen) > 0) DxSetDrawBrightness(0, 230, 255);
            g->draw(x, y, picture, tile, enemyTint(fi));
            DxSetDrawBrightness(255, 255, 255);
            continue;
        }
        // The counter is 0 or less when there is no fade to show, and otherwise the number of the
        // current fade step.
        const int k = core_->defeated(f);
        if (k <= 0) continue;
        // The defeated enemy burns away in red and violet.
        DxSetDrawBrightness(clampColour((130 - 5 * k) * 5), 0, clampColour((100 - 5 * k) * 4));
        // At k = 1 red and blue both clamp to 255 and the blend value is 250. Blue reaches 0 at k
        // = 20 and red at k = 26, while the blend value is still 105 at k = 30.
        DxSetBlendMode(2, clampColour(255 - 5 * k));
        DxDrawImage(x, y, g->tile(picture, tile), 1);
        DxSetBlendMode(0, 0);
        DxSetDrawBrightness(255, 255, 255);
        // Writing 0 after step 30 ends the fade, because the next call skips the enemy. Calling
        // drawEnemies twice in one frame would run the fade at double speed.
        core_->setDefeated(f, k >= kDeathFadeFrames ? 0 : k + 1);
    }
}

void BattleScreen::drawParty(bool gaugesHeld) {
    if (!partyHidden_) {
        for (int p = 0; p < kPartyFighters; ++p)
            if (core_->fighter(p)[kAlive] == 1) drawPartyMember(p);
    }
    // The gauges stand outside the partyHidden_ test, so they still show when the sprites are
    // hidden.
    if (!gaugesHeld) return;
    for (int p = 0; p < kPartyFighters; ++p) {
        const Fighter& m = core_->fighter(p);
        if (m[kAlive] != 1) continue;
        // Keeps the division below from dividing by zero.
        const int maxHp = std::max(m[kMaxHp], 1);
        // Tiles run from full to empty. With 50 of 200 HP, 39 * 50 / 200 gives 9 and the tile is
        // the tenth from the end. The long long factor keeps large HP values from overflowing, and
        // the clamp at the draw call catches HP above the maximum.
        int tile =
            BattleImages::kGaugeTiles - 1 - static_cast<int>(39LL * std::max(m[kHp], 0) / maxHp);
        // A member with any HP left never shows an empty gauge.
        if (m[kHp] > 0) tile = std::min(tile, BattleImages::kGaugeTiles - 2);
        DxDrawImage(position(p).x, kGaugeY, images_.gauge(std::clamp(tile, 0, 39)), 1);
    }
}

// Works in layers: position, sprite, glows, then the status ring. All of them use the same at, so
// a shake, the step forward or a hurt jolt moves the whole figure together.
void BattleScreen::drawPartyMember(int p) {
    const Fighter& m = core_->fighter(p);
    const TargetResult& r = core_->result(p);
    const ActorPose pose = core_->actor() == p ? core_->actorPose() : ActorPose::InLine;
    const bool choosing = pose != ActorPose::InLine;
    BattlePoint at = position(p);
    const BattlePoint shake = fighterShake(p);
    at.x += shake.x;
    at.y += shake.y;
    // The member whose turn it is stands 5 pixels above the line.
    if (choosing) at.y -= 5;

    // Character sprites are laid out as 5 * row + charId, so the id is clamped to keep the tile
    // inside its own row.
    const int charId = std::clamp<int>(m[kFighterId], 0, 3);
    const bool frozen = m.ailment(kFrozen) > 0;
    int tile;
    if (m.fainted()) {
        tile = 5 * BattleImages::kFainted + charId;
    } else if (m.airborne()) {
        tile = BattleImages::kAirborne;
    } else {
        int row;
        // Confusion and sealed ESP are left out on purpose of this test: neither puts a member in
        // the weak pose.
        const bool troubled = m.ailment(kSick) != 0 || m.ailment(kParalysed) != 0 ||
                              m.ailment(kPoisoned) != 0 || m.ailment(kBlind) != 0 ||
                              m.ailment(kAsleep) > 0 || frozen || m.ailment(kSuffocating) > 0;
        // A damaging result takes priority over the acting pose. A frozen member never takes the
        // hurt pose or jolts.
        if (r.amount > 0 && r.heal == 0 && r.miss == 0 && !frozen) {
            row = BattleImages::kHurt;
            // The jolt grows with the damage relative to the HP now held: 30 damage with 60 HP
            // held gives s = 4, and the sprite lands between 4 pixels above and 4 below. It is
            // capped at 10, which is also used when HP is gone or the result is a kill, so the
            // division never sees zero HP.
            int s = m[kHp] > 0 ? std::min<int>(8LL * r.amount / m[kHp], 10) : 10;
            if (m[kHp] < 1 || r.kill != 0) s = 10;
            at.y += s - random(2 * s);
        } else if (pose == ActorPose::Acting) {
            row = BattleImages::kActing;
        } else if ((m[kHp] > m[kMaxHp] / 4 && !troubled) || choosing) {
            row = BattleImages::kStanding;
        } else {
            row = BattleImages::kWeak;
        }
        tile = 5 * row + charId;
    }
    if (m.crimson()) DxSetDrawBrightness(255, 64, 94);
    if (frozen) DxSetDrawBrightness(0, 230, 255);
    DxDrawImage(at.x, at.y, images_.sprite(tile), 1);
    DxSetDrawBrightness(255, 255, 255);

    // Glows over the sprite.
    const int x1 = std::max(at.x + 4, 0), y1 = std::max(at.y + 4, 0);
    const int x2 = std::min(at.x + 40, 320), y2 = std::min(at.y + 59, 240);
    auto glow = [&](int alpha, int red, int green, int blue) {
        DxSetBlendMode(1, alpha);
        DxDrawBox(x1, y1, x2, y2, DxGetColour(red, green, blue), 1);
        DxSetBlendMode(0, 0);
    };
    // Shield, reflection and guard share one chain, so at most one of their glows shows, in that
    // order of priority.
    const bool reflects = m.tempWord(kReflectTurns) > 0 || m.has(kReflectsEsp);
    if (m.shielded()) {
        // The shield flares white while it takes a blow.
        const bool breaking = r.shown == 0 && r.heal == 0 && r.miss == 0;
        if (breaking) {
            glow(200, 255, 255, 255);
        } else {
            glow(128, 255, 53, 129);
        }
    } else if (reflects) {
        // The glow pulses with glowCounter_: at 0 it is (47, 215, 255), at 35 it is darkest with
        // (12, 180, 255), and then it brightens again.
        const int t = std::abs(35 - glowCounter_);
        glow(64, t + 12, t + 180, 255);
    } else if (m.tempWord(kGuardKind) != 0 && m.tempWord(kGuardColour) != -1) {
        // The colour is packed as red, green, blue from high byte to low, so 0xFF8000 glows (255,
        // 128, 0). A value of -1 means no glow.
        const uint32_t c = static_cast<uint32_t>(m.tempWord(kGuardColour));
        glow(128, static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
             static_cast<int>(c & 0xFF));
    }
    // These two lie outside the chain and are laid over whichever glow was drawn.
    if (r.effect == kHitGuarded) glow(200, 205, 205, 205);
    if (frozen) glow(64, 255, 255, 255);

    // The status ring at the feet takes the colour of the last ailment that applies.
    TintColour c{255, 255, 255};
    // The order differs from enemyTint: a member both paralysed and poisoned gets the poison
    // colour, whereas an enemy shows the paralysed tint. Frozen has no ring colour, and a member
    // with no condition gets white.
    if (m.crimson()) c = {255, 0, 0};
    if (reflects) c = {112, 210, 255};
    if (m.ailment(kEspSealed) > 0) c = {200, 255, 64};
    if (m.ailment(kParalysed) != 0) c = {255, 200, 0};
    if (m.ailment(kPoisoned) != 0) c = {0, 128, 0};
    if (m.ailment(kSick) != 0) c = {128, 0, 255};
    if (m.ailment(kBlind) != 0) c = {32, 32, 64};
    if (m.ailment(kAsleep) > 0) c = {128, 0, 64};
    if (m.ailment(kConfused) > 0) c = {86, 64, 250};
    if (m.ailment(kSuffocating) > 0) c = {200, 250, 64};
    DxSetDrawBrightness(c.red, c.green, c.blue);
    DxDrawImage(at.x, at.y, images_.sprite(BattleImages::kStatusOverlay), 1);
    DxSetDrawBrightness(255, 255, 255);
}
