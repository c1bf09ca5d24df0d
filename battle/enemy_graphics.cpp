// The enemy picture cache and its tints.
#include "battle/enemy_graphics.h"

#include "data/file_problems.h"
#include "data/game_folder.h"
#include "party/table_tokens.h"
#include "platform/kit.h"

#include <algorithm>
#include <cstdio>
#include <memory>

// Enemy pictures sit in a ring of slots: require loads one into the next slot in turn, replacing
// what was there, and draw finds it again by picture id. draw does not load, so require has to
// come first. A tint is a second draw of the silhouette tile over the picture, at a brightness
// worked out from two counters that tick advances.
EnemyGraphics::EnemyGraphics() {
    for (Slot& s : slots_) s.tiles.fill(-1);
}

EnemyGraphics::~EnemyGraphics() {
    freeAll();
}

void EnemyGraphics::loadDefinitions(const char* file) {
    freeAll();
    next_ = 0;
    pulseCounter_ = 0;
    flashCounter_ = 0;
    // Cleared before the open, so a failed read leaves an empty table and not the previous one.
    defs_ = EnemyGraphicDefs{};
    std::FILE* f = gameFolder().open(file, "rb");
    if (f == nullptr) {
        reportFileProblem(file, missingOr(file, "could not be opened") + "; enemies are not drawn");
        return;
    }
    TokenReader reader = TokenReader::fromFile(f);
    std::fclose(f);
    TableIssues issues;
    readEnemyGraphicDefs(reader, defs_, issues);
    const bool any = std::any_of(defs_.defs.begin(), defs_.defs.end(),
                                 [](const EnemyGraphicDef& d) { return d.defined; });
    if (!any) {
        reportFileProblem(file, "defines no enemy picture (empty or cut short); enemies are not "
                                "drawn");
    } else if (!issues.empty()) {
        reportFileProblem(file, std::to_string(issues.size()) +
                                    " records could not be used (nldata pictures lists them)");
    }
}

void EnemyGraphics::setDefinitions(const EnemyGraphicDefs& defs) {
    // The pulse and flash counters run on here, unlike in loadDefinitions.
    freeAll();
    next_ = 0;
    defs_ = defs;
}

const EnemyGraphicDef* EnemyGraphics::definition(int picture) const {
    if (picture < 0 || picture >= EnemyGraphicDefs::kCount) return nullptr;
    const EnemyGraphicDef& d = defs_.defs[static_cast<size_t>(picture)];
    return d.defined ? &d : nullptr;
}

int EnemyGraphics::slotOf(int picture) const {
    for (int s = 0; s < kSlots; ++s)
        if (slots_[static_cast<size_t>(s)].picture == picture) return s;
    return -1;
}

void EnemyGraphics::emptySlot(Slot& slot) {
    for (int& h : slot.tiles) {
        if (h != -1) DxDeleteImage(h);
        h = -1;
    }
    slot.picture = -1;
}

void EnemyGraphics::require(int picture) {
    const EnemyGraphicDef* d = definition(picture);
    // A picture already held keeps its slot and its turn: slots are replaced in loading order, not
    // by last use.
    if (d == nullptr || slotOf(picture) != -1) return;
    Slot& slot = slots_[static_cast<size_t>(next_)];
    emptySlot(slot);
    slot.picture = picture;
    // One row with the silhouette first: extraTiles 3 cuts 4 tiles, and values above 8 are held to
    // the slot's 9.
    const int count = std::clamp(d->extraTiles, 0, kTilesPerSlot - 1) + 1;
    if (DxLoadDivImage(d->path, count, count, 1, d->width, d->height, slot.tiles.data()) != 0) {
        // The slot still counts as this picture's, so a missing file is not retried each frame.
        slot.tiles.fill(-1);
        reportFileProblem(d->path, missingOr(d->path, "could not be read as a picture of " +
                                                          std::to_string(count) + " tiles of " +
                                                          std::to_string(d->width) + " x " +
                                                          std::to_string(d->height)) +
                                       "; this enemy is not drawn");
    }
    next_ = (next_ + 1) % kSlots;
}

int EnemyGraphics::tile(int picture, int i) const {
    const int s = slotOf(picture);
    // Tiles are stored one place on: i = -1 reads index 0, and i = 7 reads the last, index 8.
    if (s < 0 || i < -1 || i + 1 >= kTilesPerSlot) return -1;
    return slots_[static_cast<size_t>(s)].tiles[static_cast<size_t>(i + 1)];
}

void EnemyGraphics::draw(int x, int y, int picture, int i, int tint) const {
    DxDrawImage(x, y, tile(picture, i), 1);
    const std::optional<TintColour> c = tintColour(tint);
    if (!c) return;
    DxSetDrawBrightness(c->red, c->green, c->blue);
    DxDrawImage(x, y, tile(picture, -1), 1);
    // Brightness stays in force for later draws, so without this reset they would be tinted too.
    DxSetDrawBrightness(255, 255, 255);
}

void EnemyGraphics::tick() {
    if (++pulseCounter_ > kCounterMax) pulseCounter_ = 0;
    if (++flashCounter_ > kCounterMax) flashCounter_ = 0;
}

// next_ stays where it is, so the next picture required goes on from that slot.
void EnemyGraphics::freeAll() {
    for (Slot& s : slots_) emptySlot(s);
}

std::optional<TintColour> EnemyGraphics::tintColour(int tint) const {
    return tintColour(tint, pulseCounter_, flashCounter_);
}

std::optional<TintColour> EnemyGraphics::tintColour(int tint, int pulseCounter, int flashCounter) {
    // A slow pulse for the ailments, a quick one for the acting enemy.
    const int v = pulseCounter > 30 ? 60 - pulseCounter : pulseCounter;
    // v climbs from 0 to 30 and falls back. At 30, w is -255 and base 243, so e is capped at 200
    // while h, half of the uncapped base, is 121; at 0 they are 90 and 45.
    const int w = static_cast<int>(v * -8.5);
    const int base = 90 - static_cast<int>(w * 0.6);
    const int e = std::min(base, 200);
    const int h = base / 2;
    int u = flashCounter > 30 ? flashCounter - 30 : flashCounter;
    // u rises to 15 and falls to 0 twice per cycle, so f peaks at 225 when the counter is 15 or
    // 45. flash() starts it at 7, where f is 105 and still rising.
    if (u > 15) u = 30 - u;
    const int f = u * 15;
    switch (tint) {
    case kTintSick:
        return TintColour{h, 0, e};
    case kTintActing:
        return TintColour{f, f, f};
    case kTintParalysed:
        return TintColour{e, e, 0};
    case kTintPoisoned:
        return TintColour{0, e, 0};
    case kTintBlind:
        return TintColour{128, 64, e};
    case kTintAsleep:
        return TintColour{e, 0, h};
    case kTintConfused:
        return TintColour{e / 4, 0, e};
    case kTintSuffocating:
        return TintColour{h, e, 0};
    case kTintFrozen:
        return TintColour{e, 255, 255};
    case kTintEspSealed:
        return TintColour{e, e, h};
    default:
        // kTintNone and unlisted values end here, and draw then leaves the silhouette out.
        return std::nullopt;
    }
}
