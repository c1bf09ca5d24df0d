// The kit demo's frames. Every shape sits at a fixed place so that a test can check the
// captured frame pixel by pixel (see tests/e2e/kit_demo_test.cpp).
#include "tests/e2e/kit_demo/kit_demo.h"

#include "platform/kit.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

int gMode = 0;

constexpr int kFrameMs = 35;
constexpr int kEsc = 1;
const char* const kTileFile = "kit_demo_tile.bmp";

struct Scene {
    int tile = -1;
    uint32_t chance = 0; // a colour drawn from DxRandom once, to show the seed at work
};

// The sprite: a yellow 16 x 16 square with a black (so transparent) 8 x 8 hole. It goes
// through a BMP file so that saving, loading and the transparent colour are all used.
int makeTile() {
    DxClearDrawScreen();
    DxDrawBox(0, 0, 16, 16, DxGetColour(255, 255, 0), 1);
    DxDrawBox(4, 4, 12, 12, DxGetColour(0, 0, 0), 1);
    DxSaveDrawScreen(0, 0, 16, 16, kTileFile, kDxSaveBmp);
    DxSetTransparentColour(0, 0, 0);
    const int tile = DxLoadImage(kTileFile, 0);
    DxDeleteFile(kTileFile);
    DxClearDrawScreen();
    return tile;
}

void drawBlendRow() {
    DxDrawBox(10, 50, 60, 100, DxGetColour(255, 0, 0), 1);
    DxDrawBox(70, 50, 120, 100, DxGetColour(0, 255, 0), 0);
    DxSetBlendMode(kBlendAlpha, 128);
    DxDrawBox(40, 80, 90, 130, DxGetColour(255, 255, 255), 1);
    DxSetBlendMode(kBlendAdd, 255);
    DxDrawBox(130, 50, 180, 100, DxGetColour(64, 64, 64), 1);
    DxSetBlendMode(kBlendSubtract, 255);
    DxDrawBox(190, 50, 240, 100, DxGetColour(0, 0, 32), 1);
    DxSetBlendMode(kBlendOpaque, 0);
    DxDrawBox(250, 50, 300, 100, DxGetColour(200, 100, 50), 1);
    DxSetBlendMode(kBlendMultiply, 255);
    DxDrawBox(250, 50, 300, 100, DxGetColour(128, 255, 64), 1);
    DxSetBlendMode(kBlendAlpha, 256); // 256 acts as 255: fully opaque
    DxDrawBox(250, 140, 270, 160, DxGetColour(10, 20, 30), 1);
    DxSetBlendMode(kBlendOpaque, 0);
}

void drawImagesAndClip(const Scene& scene, int frame) {
    DxSetDrawBrightness(128, 255, 255);
    DxDrawBox(10, 140, 40, 170, DxGetColour(255, 255, 255), 1);
    DxSetDrawBrightness(255, 255, 255);

    DxDrawImage(50, 140, scene.tile, 1);
    DxDrawStretchedImage(80, 140, 112, 172, scene.tile, 1);
    DxDrawImage(200 + (frame * 4) % 100, 180, scene.tile, 1);

    DxSetDrawArea(130, 140, 150, 160);
    DxDrawBox(120, 130, 170, 180, DxGetColour(255, 255, 255), 1);
    DxSetDrawArea(0, 0, 320, 240);

    DxDrawCircle(180, 155, 10, DxGetColour(0, 255, 0), 1);
    DxDrawBox(300, 215, 315, 230, scene.chance, 1);
}

// One lamp per bit of the combined joypad mask: white while the bit is set.
void drawInputLamps() {
    const int bits = DxGetJoypadInputState(kDxPadKeyAndPad1);
    for (int bit = 0; bit < 14; ++bit) {
        const int x = 10 + bit * 14;
        const bool on = (bits >> bit) & 1;
        DxDrawBox(x, 215, x + 10, 225, on ? DxGetColour(255, 255, 255) : DxGetColour(64, 64, 64),
                  1);
    }
}

void drawFrame(const Scene& scene, int frame) {
    DxClearDrawScreen();
    DxDrawBox(0, 0, 320, 240, DxGetColour(0, 0, 64), 1);
    drawBlendRow();
    drawImagesAndClip(scene, frame);
    drawInputLamps();
}

} // namespace

int kitDemoMode() {
    return gMode;
}

int kitDemoEntry(const char* commandLine) {
    const std::string args = commandLine ? commandLine : "";
    const bool fullScreen = args.find("-full") != std::string::npos;
    const bool colour16 = args.find("-16") != std::string::npos;

    ChangeWindowMode(fullScreen ? 0 : 1);
    DxSetGraphMode(320, 240, colour16 ? 16 : 32, 60);
    DxSetWindowTitle("NIGHTLARK kit demo");
    DxSetOutputLog(0);
    if (DxInit() != 0) {
        gMode = -1;
        return 1;
    }
    DxSetDrawScreen(kDxBackBuffer);
    gMode = 1;

    Scene scene;
    scene.tile = makeTile();
    scene.chance = DxGetColour(DxRandom(255), DxRandom(255), DxRandom(255));
    DxPrintf("kit demo - Esc quits\n");
    DxPrintf("日本語の表示テスト\n");

    int frameClock = DxGetNowCount();
    int frame = 0;
    for (;; ++frame) {
        if (DxProcessMessage() == -1) {
            gMode = 3;
            break;
        }
        if (DxCheckHitKey(kEsc)) {
            gMode = 2;
            break;
        }
        drawFrame(scene, frame);
        DxScreenFlip();
        // Pace at one frame every 35 ms, as the game does, sleeping out what is left.
        const int wait = std::clamp(frameClock + kFrameMs - DxGetNowCount(), 0, kFrameMs);
        DxSleep(wait);
        frameClock = DxGetNowCount();
    }
    DxEnd();
    std::printf("kit demo: %d frames shown\n", frame);
    return 0;
}
