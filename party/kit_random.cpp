// The game's chance numbers come from the kit.
#include "party/random_source.h"
#include "platform/kit.h"

int KitRandom::random(int max) {
    return max <= 0 ? 0 : DxRandom(max);
}
