// Input: sampling the kit's devices, reading and writing keycast.ini, and the key-cast screen.
#include "data/game_folder.h"
#include "platform/kit.h"
#include "platform/scan_codes.h"
#include "ui/input.h"

#include <cstdio>

Input::Input(const char* keyCastPath) : Input() {
    loadKeyCast(keyCastPath);
}

bool Input::loadKeyCast(const char* gamePath) {
    FILE* file = gameFolder().open(gamePath, "rb");
    if (file == nullptr) return false; // no file: the defaults stand
    uint8_t data[kKeyCastMapBytes];
    const size_t got = std::fread(data, 1, sizeof data, file);
    std::fclose(file);
    applyKeyCast(data, got);
    return true;
}

bool Input::saveKeyCast(const char* gamePath) const {
    FILE* file = gameFolder().open(gamePath, "wb");
    if (file == nullptr) return false;
    const KeyCastBytes bytes = keyCastBytes();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

void Input::poll() {
    uint8_t keys[256];
    DxGetHitKeyStateAll(keys);
    update(keys, DxGetJoypadInputState(kDxPadKeyAndPad1));
}

void Input::runKeyCastSetup() {
    // The screen talks to the player through the kit's on-screen print log only.
    static constexpr const char* kButtonLabels[6] = {"○", "×", "□", "△", "Ｒ", "Ｌ"};
    static constexpr const char* kChoiceLabels[9] = {"",     "1(Z)", "2(X)", "3(C)", "4(A)",
                                                     "5(S)", "6(D)", "7(Q)", "8(W)"};
    bool windowClosed = false;
    DxClearDrawScreen();
    DxPrintf("キーキャストの設定をします。\n○,×,□,△,Ｒ,Ｌボタンの順に設定します。\n");
    for (int step = 0; step < 6; ++step) {
        const int target = button::kCircle + step;
        DxPrintf("使用できるキーはZXCASDQWです。\nゲーム中で【%sボタン】として当てるキーまたは"
                 "ジョイパッドのボタンを押してください。\n>",
                 kButtonLabels[step]);
        DxScreenFlip();
        int choice = 0;
        while (!windowClosed) {
            if (DxProcessMessage() == -1) {
                windowClosed = true;
                break;
            }
            const int candidate = keyCastChoice(DxGetJoypadInputState(kDxPadKeyAndPad1));
            if (candidate != 0) {
                // A key already given to an earlier button of this run (typically the one
                // still held from the last prompt) is not taken again.
                const int bit = 1 << (3 + candidate);
                bool taken = false;
                for (int earlier = button::kCircle; earlier < target; ++earlier) {
                    if (buttonMap_[static_cast<size_t>(earlier)] == bit) taken = true;
                }
                if (!taken) {
                    buttonMap_[static_cast<size_t>(target)] = bit;
                    choice = candidate;
                    break;
                }
            }
            DxWaitTimer(5); // keep the wait from spinning a core
        }
        DxClearDrawScreen();
        DxPrintf("%s\n\nOK.\n\n", kChoiceLabels[choice]);
        DxScreenFlip();
        DxWaitTimer(700);
        DxClearPrintLog();
        DxClearDrawScreen();
    }
    DxPrintf("キーキャストがすべて終了しました。\nこの設定は自動的に保存/読込されます。\n\n"
             "[TAB]キーで戻ります。\n");
    DxScreenFlip();
    while (!windowClosed && DxCheckHitKey(scan::kTab) == 0) {
        if (DxProcessMessage() == -1) break;
        DxWaitTimer(5);
    }
    DxClearPrintLog();
    DxClearDrawScreen();
    saveKeyCast(kKeyCastFile);
}
