// Everything the kit remembers between calls: settings made before start-up, the back buffer
// and its renderer, the image and mask tables, the random generator and the print log. The
// Dx* functions all work on the one context returned by kitContext().
#pragma once

#include "platform/backend.h"
#include "platform/handle_table.h"
#include "platform/print_log.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/screen_size.h"

#include <cstdint>
#include <random>
#include <string>

// What the game sets before DxInit; DxInit opens the window with it.
struct KitSettings {
    bool windowed = true;
    int width = kScreenWidth;
    int height = kScreenHeight;
    int colourBits = 32;
    std::string title = "NIGHTLARK";
    bool useHardware = true; // recorded only: drawing is always the software renderer's
    bool outputLog = true;   // recorded only: the kit writes no log file either way
    int imageDepth = 32;     // 16: loaded images are quantised to 5-6-5
};

class KitContext {
public:
    KitContext();
    ~KitContext();
    KitContext(const KitContext&) = delete;
    KitContext& operator=(const KitContext&) = delete;

    KitSettings settings;
    bool initialised = false;
    bool windowClosed = false;  // DxProcessMessage reports -1 from then on
    Backend* backend = nullptr; // the backend DxInit opened

    Surface backBuffer;
    Surface presentation; // back buffer + print log + quantisation, reused every flip
    Renderer renderer;
    HandleTable<Surface> images;
    HandleTable<MaskImage> masks;
    uint32_t transparentRgb = 0x000000; // pure black, until DxSetTransparentColour changes it
    std::string imageLoadError;         // why the last image file could not be loaded

    std::mt19937 rng;
    bool seedFixed = false;
    uint32_t fixedSeed = 0;

    PrintLog printLog;
};

KitContext& kitContext();
// A fresh context, as at program start (closing the backend if the kit was running). Tests
// call it between cases.
void resetKitContext();

// The backend to use for time, input and services: the opened one, else the installed one
// (which may be null before the executable installs it).
Backend* kitBackend();

// Reads an image file (game path) the way every image of the game is loaded: decoded, the
// transparent colour keyed out, quantised when images are created at 16 bits.
bool loadKitImage(const char* gamePath, Surface& out);
