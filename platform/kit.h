// The game kit: every drawing, image, mask, input, timing and randomness call the game makes.
// The game calls these free functions only; behind them sits one Backend (live window or
// headless runner) chosen by the executable before the game starts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// ---- Window and lifecycle -------------------------------------------------------------------

int ChangeWindowMode(int windowed); // before DxInit
int DxSetGraphMode(int width, int height, int colourBits, int refreshRate);
int DxSetWindowTitle(const char* title); // UTF-8 or plain ASCII
int DxSetUseHardware(int allowed);       // recorded only; drawing is always ours
int DxSetOutputLog(int enabled);         // 0 = the kit writes no log file
int DxSetImageCreateDepth(int bits);     // 16: images are quantised to 5-6-5 on load
int DxInit();                            // 0 or -1; seeds DxRandom from the clock
int DxEnd();
int DxProcessMessage();          // 0, or -1 once the window was closed
int DxSetDrawScreen(int screen); // only -2 (back buffer) exists

// ---- Drawing --------------------------------------------------------------------------------

constexpr int kDxBackBuffer = -2;

enum DxBlendMode : int {
    kBlendOpaque = 0,
    kBlendAlpha = 1,
    kBlendAdd = 2,
    kBlendSubtract = 3,
    kBlendMultiply = 11,
};

uint32_t DxGetColour(int red, int green, int blue);    // low 8 bits of each component kept
int DxSetBlendMode(int mode, int parameter);           // parameter 0..255, 256 acts as 255
int DxSetDrawBrightness(int red, int green, int blue); // 0..255, larger values act as 255
int DxSetDrawArea(int x1, int y1, int x2, int y2);     // right and bottom exclusive
int DxSetTransparentColour(int red, int green, int blue);
int DxClearDrawScreen();
int DxScreenFlip();

int DxDrawImage(int x, int y, int image, int transparent);
int DxDrawImagePart(int x, int y, int srcX, int srcY, int width, int height, int image,
                    int transparent, int reverse);
int DxDrawStretchedImage(int x1, int y1, int x2, int y2, int image, int transparent);
// The doubled display: the screen's top-left quarter scaled 2x over the whole screen, the same
// picture as capturing that quarter and drawing it stretched, without the copy.
int DxDrawScreenDoubled();
int DxDrawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled);
int DxDrawCircle(int x, int y, int radius, uint32_t colour, int filled);
int DxDrawPixel(int x, int y, uint32_t colour);

// ---- Images ---------------------------------------------------------------------------------

int DxLoadImage(const char* file, int reverse); // handle or -1
// Why the last image file the kit was asked for could not be loaded; "" after a success.
const char* DxGetImageLoadError();
int DxLoadDivImage(const char* file, int count, int perRow, int rows, int tileWidth, int tileHeight,
                   int* handles); // 0 or -1
int DxReloadDivImage(const char* file, int count, int perRow, int rows, int tileWidth,
                     int tileHeight, const int* handles);
int DxMakeImage(int width, int height, int reserved);
int DxDeleteImage(int image);
int DxGetImageSize(int image, int* width, int* height);
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int image);
int DxSaveDrawScreen(int x1, int y1, int x2, int y2, const char* file, int format);

constexpr int kDxSaveBmp = 0;

// ---- Mask screen ----------------------------------------------------------------------------

int DxCreateMaskScreen();
int DxLoadMask(const char* file); // mask handle or -1
int DxDeleteMask(int mask);
int DxDrawMask(int x, int y, int mask, int mode); // mode 2 = copy
int DxFillMaskScreen(int flag);                   // 1: 0xFF everywhere, 0: 0x00
int DxSetUseMaskScreen(int use);
int DxSetMaskPassOnSet(int passOnSet); // 1: draw only where the mask is non-zero

constexpr int kDxMaskCopy = 2;

// ---- Input ----------------------------------------------------------------------------------

int DxGetHitKeyStateAll(uint8_t* keys256); // keys[scanCode] = 1 while down
int DxCheckHitKey(int scanCode);
int DxGetJoypadInputState(int source); // 0x1001: joypad 1 merged with keyboard

constexpr int kDxPadKeyAndPad1 = 0x1001;

// ---- Time and chance ------------------------------------------------------------------------

int DxGetNowCount();               // milliseconds
int DxWaitTimer(int milliseconds); // keeps the window responsive
int DxRandom(int max);             // uniform 0..max inclusive
void DxSeedRandom(uint32_t seed);  // the runner fixes the seed

// ---- On-screen print log --------------------------------------------------------------------

int DxPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int DxClearPrintLog();

// ---- Operating-system services --------------------------------------------------------------

// Screen saver / monitor power handling: the game switches them off for the run and
// restores what it found.
bool DxGetScreenSaverActive();
void DxSetScreenSaverActive(bool active);
uint32_t DxGetFreePhysicalMemory(); // bytes, saturated at 4 GiB - 1
void DxSleep(int milliseconds);
bool DxDeleteFile(const char* path);
long DxGetFileSize(const char* path); // -1 when it cannot be opened
void DxMessageBox(const char* text, const char* title);

struct DxLocalTime {
    int year, month, day, hour, minute, second;
};
DxLocalTime DxGetLocalTime();

// Game code names files as the game always has (`system\nlconfig.inf`); this turns such a
// name into one the host can open (backslashes become slashes).
std::string DxNativePath(const char* gamePath);
FILE* DxOpenFile(const char* gamePath, const char* mode);
