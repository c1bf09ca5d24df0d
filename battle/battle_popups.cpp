// Number popups: creation, their little jump and fade, and drawing from the popup glyphs.
#include "battle/battle_popups.h"

#include "battle/battle_images.h"
#include "platform/kit.h"

#include <cstdlib>

// Takes the first inactive slot and returns false, changing nothing, when there is none. Width is
// 9 pixels per digit: 125 has three digits, so x is cx - 27 / 2 = cx - 13.
bool BattlePopups::add(int cx, int cy, int number, bool heal, bool miss, bool kill) {
    for (Popup& p : popups_) {
        if (p.active) continue;
        // The full reset matters because digitCount is counted up from 0 below and frame must
        // restart at 0.
        p = Popup{};
        p.active = true;
        p.heal = heal;
        p.number = number;
        p.miss = miss;
        p.kill = kill;
        // Digits of the amount; a negative amount shows its size.
        unsigned n = static_cast<unsigned>(std::abs(static_cast<long long>(number)));
        // A do loop so that 0 still yields one digit; the limit of 10 is the size of the digit
        // array.
        do {
            p.digits[static_cast<size_t>(p.digitCount++)] = static_cast<int>(n % 10);
            n /= 10;
        } while (n > 0 && p.digitCount < 10);
        if (miss || kill) p.digitCount = 4; // a two-tile word is as wide as four digits
        p.x = cx - 9 * p.digitCount / 2;
        p.y = cy + 8;
        p.floor = p.y + 5;
        p.speed = -7.0;
        // A miss wins over a kill if both are set. The kill start is raised only after floor was
        // taken, so it drops from cy - 42 to cy + 13.
        if (miss) {
            p.speed = -4.0;
            p.floor = p.y;
        } else if (kill) {
            p.y -= 50;
            p.speed = 7.0;
        }
        return true;
    }
    return false;
}

void BattlePopups::clear() {
    for (Popup& p : popups_) p = Popup{};
}

int BattlePopups::activeCount() const {
    int n = 0;
    for (const Popup& p : popups_) n += p.active ? 1 : 0;
    return n;
}

// Frames 0 to 3 give 32, 96, 160 and 224; frame 29, the last one drawn, gives 160.
int BattlePopups::alpha(int frame) {
    if (frame < 4) return 64 * frame + 32;
    if (frame <= 28) return 255;
    return 2016 - 64 * frame;
}

void BattlePopups::move(Popup& p) {
    if (++p.frame > kLastFrame) {
        p.active = false;
        return;
    }
    p.y += p.speed;
    p.speed += 1.5;
    // Landing counts only while falling. A damage number lands at speed 9.5 and rebounds at -4.75;
    // its next landing at 7.25 would give -3.625, which is too weak, so it comes to rest.
    if (p.speed > 0 && p.y >= p.floor) {
        p.y = p.floor;
        p.speed *= -0.5;
        if (p.speed > -4.0) p.speed = 0.0;
    }
}

void BattlePopups::draw(const Popup& p, const BattleImages* images) {
    if (images == nullptr) return;
    DxSetBlendMode(1, alpha(p.frame));
    const int y = static_cast<int>(p.y);
    if (p.miss || p.kill) {
        const int word = p.miss ? BattleImages::kMissWord : BattleImages::kKillWord;
        // The two halves start 16 pixels apart, set 2 pixels into the 36 pixels reserved by add.
        DxDrawImage(p.x + 2, y, images->letter(word), 1);
        DxDrawImage(p.x + 18, y, images->letter(word + 1), 1);
    } else {
        const int base = p.heal ? BattleImages::kHealDigits : 0;
        for (int i = 0; i < p.digitCount; ++i) {
            // Digits are stored lowest first, so they are read from the end to print left to
            // right.
            const int digit = p.digits[static_cast<size_t>(p.digitCount - 1 - i)];
            DxDrawImage(p.x + 9 * i, y, images->letter(base + digit), 1);
        }
    }
    DxSetBlendMode(0, 0);
}

void BattlePopups::drawAndMove(const BattleImages* images) {
    for (int k = 0; k < kCount; ++k) {
        Popup& p = popups_[static_cast<size_t>(backwards_ ? kCount - 1 - k : k)];
        if (!p.active) continue;
        // Drawing comes before moving so that frame 0 is seen. Without images draw returns at
        // once, but move still ages the popup and frees its slot.
        draw(p, images);
        move(p);
    }
    backwards_ = !backwards_;
}
