// Drawing the field: ground, actors in rows (tile-drawn events behind the people of the same
// row), the overlay the party walks under, the short effects, the tint and the edge panels;
// the radar of overworld maps and the camera-mode indicator.
#include "field/field_scene.h"
#include "party/random_source.h"
#include "platform/kit.h"

#include <algorithm>

namespace {

// With camera offset 0 the camera tile's middle falls at 152 + 8 = 160 and 112 + 8 = 120, the
// centre of the 320 x 240 screen.
constexpr int kViewLeft = 152; // screen x of the camera tile's left edge at offset 0
constexpr int kViewTop = 112;
// Marks a particle that is waiting to start again. It is assigned and compared as exactly this
// value, so == on doubles works here.
constexpr double kParticleSpent = -32768.0;

// The blend mode stays in force for whatever is drawn next, so drawing code calls this before or
// after a step that blends.
void blendOpaque() {
    DxSetBlendMode(kBlendOpaque, 0);
}

// Calls draw(cell, x, y) for every map cell of the grid around the camera, with the screen
// point of its top-left corner; cells outside the map are skipped.
template <class Draw>
void forEachCellInView(const FieldCamera& camera, int rows, int columns, Draw draw) {
    // The grid starts eight cells up and left of the camera tile. drawActors adds the same 8 to
    // get its rows and columns, so the two must change together.
    const int top = camera.camTileY - 8;
    const int left = camera.camTileX - 8;
    for (int row = top; row < top + rows; ++row) {
        if (row < 0 || row >= kMapSize) continue;
        // The top row, eight tiles above the camera tile, lands at -8 * 16 + 112 = -16 for offset
        // 0: just off the screen, ready to slide in as the offset changes.
        const int y = (row - camera.camTileY) * kTilePixels + kViewTop - camera.camOffsetY;
        for (int column = left; column < left + columns; ++column) {
            if (column < 0 || column >= kMapSize) continue;
            const int x = (column - camera.camTileX) * kTilePixels + kViewLeft - camera.camOffsetX;
            draw(TilePos{column, row}, x, y);
        }
    }
}

} // namespace

// Adds the actor's tile distance from the camera, its own pixel offset within a step and the
// camera's offset. An actor at rest on the camera tile gets (152, 96). The jump height is added
// only for the player, who is recognised by address, so callers must pass the element of actors_
// itself and not a copy.
ScreenPoint FieldScene::actorScreenPoint(const FieldActor& a) const {
    // A 32-pixel sprite stands on its tile: its top is one tile above the tile's top.
    ScreenPoint p{(a.x - camera_.camTileX) * kTilePixels + a.offsetX - camera_.camOffsetX +
                      kViewLeft,
                  (a.y - camera_.camTileY + 6) * kTilePixels + a.offsetY - camera_.camOffsetY};
    if (&a == &actors_[kPlayerActor] && jumpCounter_ > 0) p.y += static_cast<int>(jumpHeight_);
    return p;
}

// Paints from back to front, so the order of the calls decides what covers what. The edge panels
// come last and therefore cover cells and effects that reach past the sides, and neither the tint
// nor the floor flash colours them.
void FieldScene::draw() {
    blendOpaque();
    drawGround();
    // The sign flips once per draw and blinking actors show only at 1, so they appear in every
    // second frame. The phase must start as 1 or -1, because 0 would stay 0 and hide them for
    // good.
    blinkPhase_ = -blinkPhase_;
    drawActors();
    // The last actor drawn may have left alpha or additive blending on, which the overlay would
    // otherwise take over.
    blendOpaque();
    drawOverlay();
    DxSetDrawBrightness(255, 255, 255);
    drawEffects();
    blendOpaque();
    DxDrawImage(0, 0, images_.edgeLeft, 0);
    DxDrawImage(280, 0, images_.edgeRight, 0);
}

void FieldScene::drawGround() {
    forEachCellInView(camera_, kGridRows, kGridColumns, [this](TilePos cell, int x, int y) {
        const int tile = map_.ground(cell);
        // Ground tile 0 has a picture of its own outside the tileset. Other tiles use the current
        // animation frame of their kind, and a negative frame becomes handle -1, which draws
        // nothing.
        int image = images_.groundZero;
        if (tile != 0) {
            const int frame = map_.tileKind(tile).image();
            image = frame >= 0 ? images_.tiles[static_cast<size_t>(frame)] : -1;
        }
        DxDrawImage(x, y, image, 0);
    });
}

void FieldScene::drawOverlay() {
    forEachCellInView(camera_, kGridRows, kGridColumns, [this](TilePos cell, int x, int y) {
        const int tile = map_.overlay(cell);
        // In the overlay, tile 0 means that nothing hangs over the cell, unlike on the ground,
        // where it has a picture.
        if (tile == 0) return;
        const int frame = map_.tileKind(tile).image();
        if (frame >= 0) DxDrawImage(x, y, images_.tiles[static_cast<size_t>(frame)], 1);
    });
}

// Sorts the visible actors into a list by plane, row and column with two slots per cell, then
// paints that list. This gives the right overlap without sorting actors by position.
void FieldScene::drawActors() {
    drawList_.fill(-1);
    auto cell = [](int plane, int row, int column) {
        return static_cast<size_t>(((plane * kGridRows + row) * kGridColumns + column) * 2);
    };
    // Higher numbers first: the first actor on a tile keeps slot 0, the last one seen takes
    // slot 1, so of three on one tile the middle one is hidden.
    for (int a = std::min(map_.eventCount, kActorCount - 1); a >= 0; --a) {
        const FieldActor& actor = actors_[static_cast<size_t>(a)];
        if (!actor.active || actor.hidden != 0 || actor.graphic == 0) continue;
        if (actor.blinking != 0 && blinkPhase_ != 1) continue;
        const int row = actor.y - camera_.camTileY + 8;
        const int column = actor.x - camera_.camTileX + 8;
        if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) continue;
        // Plane 1 holds actors drawn as tiles and is painted first within a row. A warp sparkle
        // goes to plane 0 with the people even if it is marked as a tile.
        const int plane = actor.drawnAsTile != 0 && actor.graphic != kGraphicWarpSparkle ? 1 : 0;
        const size_t at = cell(plane, row, column);
        if (drawList_[at] == -1)
            drawList_[at] = static_cast<int16_t>(a);
        else
            drawList_[at + 1] = static_cast<int16_t>(a);
    }
    // Rows go from top to bottom because a sprite is two tiles high and its head must cover the
    // row behind it. Slot 1 is painted after slot 0: with actors 0, 4 and 9 in one cell and plane,
    // 9 is drawn first, 0 on top, and 4 not at all.
    for (int row = 0; row < kGridRows; ++row)
        for (int plane = 1; plane >= 0; --plane)
            for (int column = 0; column < kGridColumns; ++column)
                for (int slot = 0; slot < 2; ++slot) {
                    const int a = drawList_[cell(plane, row, column) + static_cast<size_t>(slot)];
                    if (a >= 0) drawActor(a);
                }
}

void FieldScene::drawActor(int a) {
    const FieldActor& actor = actors_[static_cast<size_t>(a)];
    // Translucency counts away from opaque: 55 gives alpha 200, and 255 or more leaves the actor
    // invisible.
    if (actor.translucency != 0)
        DxSetBlendMode(kBlendAlpha, std::clamp(255 - actor.translucency, 0, 255));
    else
        blendOpaque();
    const ScreenPoint p = actorScreenPoint(actor);
    if (actor.graphic == kGraphicWarpSparkle) {
        drawSparkle(p.x, p.y, 0);
    } else if (actor.drawnAsTile == 0) {
        DxDrawImage(p.x, p.y, images_.sprite(actor.graphic, actor.facing, actor.animFrame), 1);
    } else if (actor.graphic < kGraphicWarpSparkle) {
        const int frame = map_.tileKind(actor.graphic).image();
        // The screen point is that of a 32-pixel sprite, so 16 is added to bring a 16-pixel tile
        // picture back down onto its own cell.
        if (frame >= 0) DxDrawImage(p.x, p.y + 16, images_.tiles[static_cast<size_t>(frame)], 1);
    } else if (actor.graphic == kGraphicSparkle) {
        drawSparkle(p.x, p.y - 16, 1);
    }
}

// Draws the glow and moves the rising particles on. The particles are shared by all sparkles and
// advance once per call, not once per frame, so several sparkles in view move them several times.
void FieldScene::drawSparkle(int x, int y, int image) {
    DxSetBlendMode(kBlendAdd, 64);
    DxDrawImage(x - 16, y + 12, images_.sparkle[0], 1);
    DxDrawImage(x - 16, y + 28, images_.sparkle[1], 1);
    for (int n = 0; n < kSparkleParticles; ++n) {
        Particle& p = particles_[static_cast<size_t>(n)];
        if (p.position == kParticleSpent) {
            p.position = 31.0;
            // Each particle gets its own speed, for example -1.6 for n = 3, so they spread out.
            // Now and then one starts at -2.3 instead.
            p.velocity = random().random(32) == 0 ? -2.3 : -1.0 - 0.2 * n;
        } else {
            // The upward speed shrinks by 0.025 per call until it passes -0.1. A particle starting
            // at -1.0 lasts about 36 calls and climbs from 31 to roughly 12; the call after it is
            // spent starts it again.
            p.velocity += 0.025;
            p.position += p.velocity;
            if (p.velocity > -0.1) p.position = kParticleSpent;
        }
        if (p.position == kParticleSpent) continue;
        const int position = static_cast<int>(p.position);
        // Particles fade as they rise: position 31 gives 194, position 12 gives 118, and positions
        // below -17 are clamped to 0.
        DxSetBlendMode(kBlendAdd, std::clamp(position * 4 + 70, 0, 255));
        DxDrawImage(x - 16, y + position + 16 * image - 20,
                    images_.sparkle[static_cast<size_t>(image & 1)], 1);
    }
}

void FieldScene::drawEffects() {
    const int camX = camera_.camTileX;
    const int camY = camera_.camTileY;
    FieldEffect& warp = effects_[kEffectWarp];
    if (warp.counter > 0) {
        // The counter runs from 20 down to 1 while the circle grows and fades: at 20 the radius is
        // 0 and the alpha 255, at 1 the radius is 399 and the alpha 28.
        const int k = warp.counter;
        DxSetBlendMode(kBlendAlpha, std::clamp(16 + 12 * k, 0, 255));
        DxDrawCircle((warp.at.x - camX + 10) * 16 - camera_.camOffsetX,
                     (warp.at.y - camY) * 16 - camera_.camOffsetY + 120, 420 - 21 * k,
                     DxGetColour(89, 209, 251), 1);
        --warp.counter;
    }
    FieldEffect& burst = effects_[kEffectBreak];
    if (burst.counter > 0) {
        const int k = burst.counter;
        DxSetBlendMode(kBlendAdd, 255);
        // Each of the eight pictures stays for two frames: counters 16 and 15 show picture 0,
        // counters 2 and 1 show picture 7.
        const int frame = std::clamp((16 - k) / 2, 0, 7);
        DxDrawImage((burst.at.x - camX + 7) * 16 - camera_.camOffsetX,
                    (burst.at.y - camY) * 16 - camera_.camOffsetY + 72,
                    images_.breakBurst[static_cast<size_t>(frame)], 1);
        --burst.counter;
    }
    FieldEffect& flash = effects_[kEffectFloorFlash];
    if (flash.counter > 0) {
        // Only even counts paint the screen red, which makes it flicker: a start value of 5 shows
        // red at 4 and 2.
        if (flash.counter % 2 == 0) {
            blendOpaque();
            DxDrawBox(0, 0, 320, 240, DxGetColour(128, 0, 0), 1);
        }
        --flash.counter;
    }
    // The tint has no counter and stays until setTint or enterMap changes it. The telepathy ring
    // is drawn after it and so keeps its own colours.
    if (tint_.alpha > 0) {
        DxSetBlendMode(kBlendAlpha, std::clamp(tint_.alpha, 0, 255));
        DxDrawBox(0, 0, 320, 240, DxGetColour(tint_.red, tint_.green, tint_.blue), 1);
    }
    FieldEffect& ring = effects_[kEffectTelepathy];
    if (ring.counter > 0) {
        blendOpaque();
        const ScreenPoint p = actorScreenPoint(actors_[kPlayerActor]);
        const int frame = std::clamp((ring.counter - 1) / 2, 0, 3);
        DxDrawImage(p.x, p.y - 16, images_.telepathy[static_cast<size_t>(frame)], 1);
        // This counter runs upwards from 1 to 8 and starts over, two frames per picture, so the
        // ring goes on until something sets the counter to 0.
        ++ring.counter;
        if (ring.counter > 8) ring.counter = 1;
    }
}

// The place is stored as a map tile, so the effect stays there when the player walks on. The value
// counts only for slots other than warp and break, whose lengths of 20 and 16 fit the formulas in
// drawEffects.
void FieldScene::startEffect(int slot, int value) {
    if (slot < 0 || slot >= kEffectSlots) return;
    FieldEffect& e = effects_[static_cast<size_t>(slot)];
    const FieldActor& player = actors_[kPlayerActor];
    e.at = player.tile();
    if (slot == kEffectBreak) e.at = player.tile() + stepOf(player.facing);
    e.counter = static_cast<int16_t>(slot == kEffectWarp ? 20 : slot == kEffectBreak ? 16 : value);
}

void FieldScene::setTint(int red, int green, int blue, int alpha) {
    tint_ = {red, green, blue, alpha};
}

void FieldScene::updateCamera() {
    const FieldActor& player = actors_[kPlayerActor];
    camera_.update(player.tile(), player.offset(), map_.worldMap());
}

void FieldScene::turnCameraLook(int direction) {
    camera_.turnLook(direction);
}

void FieldScene::drawRadar() {
    DxSetBlendMode(kBlendAlpha, 128);
    DxDrawImage(200, 160, images_.radar[0], 1);
    blendOpaque();
    if (radarMode_ == 1) DxDrawImage(200, 160, images_.radar[1], 1);
    const FieldActor& player = actors_[kPlayerActor];
    // Four map tiles make one radar pixel: x = 100 is drawn at 25 + 208 = 233. The marks below are
    // already stored in radar pixels and are not divided.
    const int px = player.x / 4 + 208;
    const int py = player.y / 4 + 168;
    const uint32_t red = DxGetColour(196, 16, 16);
    const int c = crossSize_;
    const int points[][2] = {{0, 0}, {1, 0},  {-1, 0}, {0, 1}, {0, -1},
                             {c, 0}, {-c, 0}, {0, c},  {0, -c}};
    for (const auto& d : points) DxDrawPixel(px + d[0], py + d[1], red);
    for (const RadarMark& mark : marks_) {
        // The first mark with a negative x ends the list, so marks in use must stand together at
        // the front, as rebuildMarks places them.
        if (mark.x < 0) break;
        uint32_t colour = DxGetColour(0, 0, 0);
        if (mark.kind == 0) {
            // The pulse runs from 0 to 15 and jumps back, so the grey climbs from 64 to 244 and
            // then drops.
            const int v = 12 * pulse_ + 64;
            colour = DxGetColour(v, v, v);
        } else if (mark.kind == 1) {
            colour = DxGetColour(64, 10 * pulse_ + 64, 64);
        }
        DxDrawPixel(mark.x + 208, mark.y + 168, colour);
    }
    pulse_ = (pulse_ + 1) % 16;
    // Every second frame the outer points of the cross move one pixel out, from 2 to 8, and then
    // return to 2.
    if (++crossFrames_ % 2 == 0) crossSize_ = crossSize_ >= 8 ? 2 : crossSize_ + 1;
}

void FieldScene::drawCameraModeIndicator() {
    if (camera_.indicatorTimer <= 0) return;
    --camera_.indicatorTimer;
    // The last five frames fade out: the timer has already been lowered, so 4 gives alpha 200 and
    // 0 gives 40.
    if (camera_.indicatorTimer < 5)
        DxSetBlendMode(kBlendAlpha, 40 * (camera_.indicatorTimer + 1));
    else
        blendOpaque();
    DxDrawImage(216, 224, images_.cameraMode[camera_.cameraMode == 1 ? 0 : 1], 1);
    blendOpaque();
}
