// The steps' counter word.
#include "menu/steps_word.h"

const char* stepsCounterWord(int32_t steps) {
    if (steps > 9999999) return nullptr;
    // Adding 10 keeps the digit nonnegative: for -3 the remainder -3 becomes 7.
    switch ((steps % 10 + 10) % 10) {
    case 0:
    case 1:
    case 3:
    case 6:
        return "ぽ";
    default:
        return "ほ";
    }
}
