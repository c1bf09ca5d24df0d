// The two portrait slots and their fade-in.
#include "ui/portraits.h"

#include "platform/kit.h"
#include "ui/load_image.h"

Portraits::Portraits() {
    images_.fill(-1);
    clear();
}

Portraits::~Portraits() = default;

void Portraits::load() {
    if (DxLoadDivImage("img\\bustupall.png", kImageCount, kPortraitCount, 2, kWidth, kHeight,
                       images_.data()) != 0) {
        images_.fill(-1);
        reportPicture("img\\bustupall.png", "no portraits are shown");
    }
    clear();
}

void Portraits::clear() {
    slots_.fill(-1);
    fades_.fill(0);
}

void Portraits::show(int portrait, int slot) {
    // Scripts give the slot number; one the screen does not have changes nothing.
    if (slot < 0 || slot >= kSlotCount) return;
    const auto s = static_cast<size_t>(slot);
    if (slots_[s] != portrait) fades_[s] = 1;
    slots_[s] = portrait;
}

void Portraits::remove(int portrait) {
    for (size_t s = 0; s < slots_.size(); ++s) {
        if (slots_[s] != portrait) continue;
        slots_[s] = -1;
        fades_[s] = 0;
    }
}

void Portraits::draw() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto s = static_cast<size_t>(slot);
        if (slots_[s] == -1) continue;
        if (fades_[s] < kFullFade) {
            DxSetBlendMode(kBlendAlpha, fades_[s] * 80 + 30); // 110, 190, then full
            fades_[s] += 1;
        } else {
            DxSetBlendMode(kBlendOpaque, 0);
        }
        // A portrait number without a picture (a script's mistake) draws nothing.
        const int portrait = slots_[s];
        if (portrait < 0 || portrait >= kPortraitCount) continue;
        DxDrawImage(slotX(slot), 0, images_[static_cast<size_t>(imageFor(portrait, slot))], 1);
    }
}
