// The fake kit the window, cursor and portrait tests draw with, in a scratch game folder.
#pragma once

#include "platform/kit.h"
#include "platform/kit_context.h"
#include "tests/platform/fake_backend.h"
#include "tests/support/temp_game_dir.h"
#include "tests/support/write_picture.h"

#include <cstdint>

// A started kit on the fake backend in a scratch game folder, black transparent as in the game.
class KitInFolder {
public:
    KitInFolder() {
        ChangeWindowMode(1);
        DxInit();
        DxSetTransparentColour(0, 0, 0);
    }
    // The back buffer's pixel as 0xRRGGBB.
    static uint32_t pixel(int x, int y) { return kitContext().backBuffer.at(x, y) & 0xFFFFFFu; }
    static void fill(uint32_t rgb) {
        DxSetBlendMode(kBlendOpaque, 0);
        DxDrawBox(0, 0, 320, 240, DxGetColour(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF), 1);
    }

    TempGameDir dir;
    KitGuard kit;
};
