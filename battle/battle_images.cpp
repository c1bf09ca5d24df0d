// Loading the battle's pictures.
#include "battle/battle_images.h"

#include "platform/kit.h"
#include "ui/load_image.h"

#include <cstdio>

namespace {

// The tile count comes from the array, so perRow x rows must equal its size, as 10 x 4 does for
// the 40 letters. After a failure the handles are reset to -1, the mark for no picture.
template <size_t N>
void loadSheet(const char* file, int perRow, int rows, int w, int h, std::array<int, N>& out) {
    out.fill(-1);
    if (DxLoadDivImage(file, static_cast<int>(N), perRow, rows, w, h, out.data()) != 0) {
        out.fill(-1);
        std::fprintf(stderr, "nightlark: %s could not be loaded; it is not drawn\n", file);
    }
}

template <size_t N> void freeSheet(std::array<int, N>& a) {
    for (int& h : a) {
        if (h != -1) DxDeleteImage(h);
        h = -1;
    }
}

} // namespace

// The arrays start out as zeros, which freeSheet() would take for handles to delete, so they are
// set to -1 before any unload.
BattleImages::BattleImages() {
    letters_.fill(-1);
    sprites_.fill(-1);
    light_.fill(-1);
    gauge_.fill(-1);
}

BattleImages::~BattleImages() {
    unload();
}

// Unloading first keeps a repeated load from leaking the earlier handles.
void BattleImages::load() {
    unload();
    loadSheet("system\\battleletter.png", 10, 4, 16, 16, letters_);
    loadSheet("img\\battlechar_new.png", 5, 5, kSpriteWidth, kSpriteHeight, sprites_);
    loadSheet("img\\blight.png", 1, 2, 32, 16, light_);
    loadSheet("img\\hpgauge.png", 5, 8, 48, 8, gauge_);
    sideLeft_ = LoadImage("img\\edge_l1.png");
    sideRight_ = LoadImage("img\\edge_r1.png");
}

void BattleImages::unload() {
    freeSheet(letters_);
    freeSheet(sprites_);
    freeSheet(light_);
    freeSheet(gauge_);
    if (sideLeft_ != -1) DxDeleteImage(sideLeft_);
    if (sideRight_ != -1) DxDeleteImage(sideRight_);
    sideLeft_ = sideRight_ = -1;
}
