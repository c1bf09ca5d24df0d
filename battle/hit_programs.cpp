// The hit animation programs of the default game's effect sheets.
#include "battle/hit_programs.h"

#include "battle/effect_sheets.h"
#include "platform/kit.h"

HitProgram hitProgram(int number, bool doubled) {
    HitProgram p;
    switch (number) {
    case 1: // blunt blows and punches knock the target about
    case 8:
        p.shakeKind = 3;
        p.shakeFrame = 3;
        p.shakeFrames = 4;
        break;
    case 4: // whip and wind lash across
    case 18:
    case 36: // the boomerang too
        p.motion = HitMotion::Sweep;
        p.popupFrame = 5;
        p.endFrame = 8;
        break;
    case 5: // thrown things and gunfire land in several places
    case 7:
        p.motion = HitMotion::Scatter;
        p.popupFrame = 6;
        p.endFrame = 11;
        break;
    case 12: // revenge
        p.shakeKind = 6;
        p.shakeFrame = 2;
        p.shakeFrames = 5;
        break;
    case 14: // psychic waves and darkness pulse in two layers
    case 20:
    case 24:
        p.motion = HitMotion::Layered;
        p.popupFrame = 5;
        p.endFrame = 9;
        break;
    case 15: // fire, power-ups and healing light rise
    case 21:
    case 25:
    case 47:
        p.motion = HitMotion::Rising;
        p.popupFrame = 5;
        p.endFrame = 9;
        break;
    case 16: // electricity lights up the whole screen
        p.flashFrame = 1;
        p.flashFrames = 3;
        break;
    case 17:
        if (doubled) {
            p.motion = HitMotion::Sweep;
            p.popupFrame = 4 + kDoubledPopupDelay;
            p.endFrame = 14;
        }
        break;
    case 19: // the ground shakes everyone
        p.motion = HitMotion::Layered;
        p.shakeKind = 1;
        p.shakeFrame = 0;
        p.shakeFrames = 10;
        p.popupFrame = 5;
        p.endFrame = 9;
        break;
    case 22: // teleport: the popup and the end come at frame 6
        p.motion = HitMotion::Teleport;
        p.popupFrame = 6;
        p.endFrame = 6;
        break;
    case 30: // explosions flash, shake and boom twice
        p.flashFrame = 0;
        p.flashFrames = 4;
        p.shakeKind = 3;
        p.shakeFrame = 2;
        p.shakeFrames = 6;
        p.sound = 49;
        p.soundFrame = 4;
        p.popupFrame = 4;
        p.endFrame = 9;
        break;
    case 31: // lightning and falling stars come from above
    case 40:
        p.motion = HitMotion::Falling;
        p.flashFrame = number == 31 ? 3 : -1;
        p.flashFrames = 2;
        p.popupFrame = 5;
        p.endFrame = 10;
        break;
    case 33: // smoke lingers
        p.motion = HitMotion::Layered;
        p.popupFrame = 5;
        p.endFrame = 10;
        break;
    default:
        break;
    }
    return p;
}

namespace {

int wrapTile(int t) {
    return ((t % 8) + 8) % 8;
}

} // namespace

void drawHitFrame(BattleEffects& effects, const HitAnimation& a, const HitProgram& p, int cx,
                  int cy) {
    const int sheet = p.sheet >= 0 ? p.sheet : a.number;
    const int f = a.frame;
    auto r = [&](int i) { return a.randoms[static_cast<size_t>(i % 30)]; };
    switch (p.motion) {
    case HitMotion::Centre:
        effects.drawCentred(cx, cy, sheet, f);
        break;
    case HitMotion::Rising:
        effects.drawCentred(cx, cy, sheet, wrapTile(f));
        for (int i = 0; i < 3; ++i) {
            const int age = f - i * 2;
            if (age < 0) continue;
            effects.drawCentred(cx + (r(i) - 50) * 2 / 5, cy + 24 - age * 7, sheet,
                                wrapTile(age + 2));
        }
        break;
    case HitMotion::Falling:
        if (f < 4) {
            effects.drawCentred(cx + (r(0) - 50) / 10, cy - 72 + f * 18, sheet, wrapTile(f));
        } else {
            effects.drawCentred(cx, cy, sheet, wrapTile(f));
        }
        break;
    case HitMotion::Scatter:
        for (int i = 0; i < 3; ++i) {
            const int age = f - i * 2;
            if (age < 0 || age > 7) continue;
            effects.drawCentred(cx + (r(2 * i) - 50) * 2 / 5, cy + (r(2 * i + 1) - 50) * 2 / 5,
                                sheet, age);
        }
        break;
    case HitMotion::Sweep: {
        const int steps = p.endFrame > 0 ? p.endFrame : 1;
        const int x = cx - 48 + 96 * f / steps;
        effects.drawCentred(x, cy + (r(0) - 50) / 8, sheet, wrapTile(f));
        if (a.doubled) {
            // The long form trails eight tiles behind it.
            for (int k = 1; k <= 8 && f - k >= 0; ++k)
                effects.drawCentred(x - 8 * k, cy, sheet, wrapTile(f - k));
        }
        break;
    }
    case HitMotion::Layered:
        effects.drawCentred(cx, cy, sheet, wrapTile(f));
        effects.drawCentred(cx, cy, sheet, wrapTile(f + 4));
        break;
    case HitMotion::Teleport:
        effects.drawCentred(cx, cy - f * 6, sheet, wrapTile(f));
        break;
    }
}
