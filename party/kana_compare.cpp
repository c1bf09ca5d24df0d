// The catalogue's name order: glyph codes compared with voicing marks moved behind their kana
// and a few symbols sorted after every kana.
#include "party/kana_compare.h"

namespace {
constexpr int32_t kAfterVoiced = 16777471;
} // namespace

KanaKey kanaKey(const char* name) {
    KanaKey key;
    int32_t(&codes)[16] = key.codes;
    bool ended = false;
    for (int i = 0; i < 16; ++i) {
        const int32_t c = ended ? 0 : static_cast<unsigned char>(name[i]);
        if (c == 0) ended = true;
        codes[i] = c;
    }
    codes[15] = 0;
    for (int i = 0; i < 16; ++i) {
        const int32_t c = codes[i];
        // A voicing mark is stored before its kana: sort by the kana, then after the plain one.
        if ((c == 58 || c == 59 || c == 242 || c == 243) && i + 1 < 16) {
            codes[i] = codes[i + 1];
            codes[i + 1] = kAfterVoiced;
        }
        switch (codes[i]) {
        case 137:
            codes[i] = 16777470;
            break; // ○
        case 139:
            codes[i] = 16777471;
            break; // ×
        case 176:
            codes[i] = 16777727;
            break; // ・
        default:
            break;
        }
    }
    return key;
}

int compareKanaKeys(const KanaKey& a, const KanaKey& b) {
    const int32_t* ca = a.codes;
    const int32_t* cb = b.codes;
    for (int i = 0; i < 15; ++i) {
        if (ca[i] < cb[i]) return -1;
        if (ca[i] > cb[i]) return 1;
        if (ca[i] == 0) return -1;
    }
    return 0;
}

int kanaCompare(const char* a, const char* b) {
    return compareKanaKeys(kanaKey(a), kanaKey(b));
}
