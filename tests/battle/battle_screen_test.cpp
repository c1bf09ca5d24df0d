// The battle screen on the fake kit: the enemy picture cache, the effect sheet cache, popups,
// hit animations and the HP gauges, drawn from pictures written into a scratch game folder.
#include "battle/battle_images.h"
#include "battle/battle_screen.h"
#include "battle/effect_sheets.h"
#include "battle/enemy_graphics.h"
#include "battle_fixture.h"
#include "platform/service.h"
#include "tests/ui/test_pictures.h"

namespace {

// Colour of popup glyph tile k in the test sheet (every tile one flat colour).
uint32_t letterColour(int k) {
    // Red alone tells the tiles apart. It runs from 20 to 215 for tiles 0 to 39, so it never
    // overflows its byte.
    return static_cast<uint32_t>(((20 + 5 * k) << 16) | (200 << 8) | 100);
}
// Colour of gauge tile k.
uint32_t gaugeColour(int k) {
    // Red rises and green falls by 6 per tile. For the last tile, 39, they are 235 and 21, both
    // still within a byte.
    return static_cast<uint32_t>(((6 * k + 1) << 16) | ((255 - 6 * k) << 8) | 77);
}

void writeBattleImages() {
    // The sheet holds ten tiles of 16 x 16 in a row and four rows. The point (112, 0) lies in tile
    // 7, and (0, 16) in tile 10.
    writePicture("system/battleletter.png", 160, 64,
                 [](int x, int y) { return letterColour(y / 16 * 10 + x / 16); });
    // Gauge tiles are 48 x 8, five in a row and eight rows, which again makes 40. The point (48,
    // 56) lies in tile 7 x 5 + 1 = 36.
    writePicture("img/hpgauge.png", 240, 64,
                 [](int x, int y) { return gaugeColour(y / 8 * 5 + x / 48); });
}

TEST(EnemyGraphicsCache, MoreThanThirteenPicturesReplaceTheOldest) {
    KitInFolder kit;
    EnemyGraphicDefs defs;
    defs.read = true;
    // Fifteen pictures are two more than the cache holds, enough to see the replacement move on
    // from the first slot to the second.
    for (int id = 0; id < 15; ++id) {
        EnemyGraphicDef& d = defs.defs[static_cast<size_t>(id)];
        d.defined = true;
        d.width = 4;
        d.height = 4;
        d.extraTiles = 1;
        std::snprintf(d.path, sizeof d.path, "ene/p%d.png", id);
        // The file is 8 wide for a tile width of 4: one ordinary tile and the one extra tile,
        // which is asked for below with index -1.
        writeSolid(std::string("ene/p") + std::to_string(id) + ".png", 8, 4, 0x102030);
    }
    EnemyGraphics g;
    g.setDefinitions(defs);
    for (int id = 0; id < 13; ++id) g.require(id);
    for (int id = 0; id < 13; ++id) EXPECT_NE(g.tile(id, 0), -1) << id;
    // Thirteen loads have filled slots 0 to 12 and the position has wrapped round to 0, so the
    // next new picture replaces the first one loaded.
    EXPECT_EQ(g.nextSlot(), 0);
    g.require(5); // already held: nothing moves
    EXPECT_EQ(g.nextSlot(), 0);
    g.require(13);
    EXPECT_EQ(g.tile(0, 0), -1) << "the picture loaded longest ago makes room";
    EXPECT_EQ(g.slotPicture(0), 13);
    EXPECT_NE(g.tile(13, -1), -1);
    g.require(14);
    // Replacement goes round the slots in order, so picture 14 takes slot 1 and pushes out picture
    // 1.
    EXPECT_EQ(g.slotPicture(1), 14);
    EXPECT_EQ(g.tile(1, 0), -1);
    EXPECT_EQ(g.tile(20, 0), -1) << "an undefined picture has no tiles";
    g.freeAll();
    EXPECT_EQ(g.tile(13, 0), -1);
}

TEST(EnemyGraphicsTints, PulseAndFlashFollowTheCounters) {
    // The flash runs in cycles of 30 steps, rises by 15 per step up to step 15 and then falls
    // again. Step 7 gives 7 x 15 = 105; step 50 is step 20 of its cycle, folds to 10 and gives
    // 150.
    struct Case {
        int tint, pulse, flash;
        TintColour expected;
    };
    // pulse 0: e 90, h 45; pulse 30 (the peak): e 200, h 121; flash 7: f 105.
    const Case cases[] = {
        {EnemyGraphics::kTintPoisoned, 0, 0, {0, 90, 0}},
        {EnemyGraphics::kTintPoisoned, 30, 0, {0, 200, 0}},
        {EnemyGraphics::kTintPoisoned, 50, 0, {0, 141, 0}}, // folded back to 10
        {EnemyGraphics::kTintSick, 30, 0, {121, 0, 200}},
        {EnemyGraphics::kTintConfused, 0, 0, {22, 0, 90}},
        {EnemyGraphics::kTintFrozen, 0, 0, {90, 255, 255}},
        {EnemyGraphics::kTintActing, 0, 7, {105, 105, 105}},
        {EnemyGraphics::kTintActing, 0, 45, {225, 225, 225}}, // 45 - 30 = 15
        {EnemyGraphics::kTintActing, 0, 50, {150, 150, 150}}, // 20 folds to 10
    };
    for (const Case& c : cases) {
        const auto got = EnemyGraphics::tintColour(c.tint, c.pulse, c.flash);
        // The check has to stop the test here, because the lines below read through the optional.
        ASSERT_TRUE(got.has_value()) << c.tint;
        EXPECT_EQ(got->red, c.expected.red) << c.tint << " " << c.pulse << " " << c.flash;
        EXPECT_EQ(got->green, c.expected.green) << c.tint << " " << c.pulse;
        EXPECT_EQ(got->blue, c.expected.blue) << c.tint << " " << c.pulse;
    }
    // Tint numbers outside the known ones give no colour even while both counters are running.
    // Callers have to handle the empty result.
    EXPECT_FALSE(EnemyGraphics::tintColour(0, 10, 10).has_value());
    EXPECT_FALSE(EnemyGraphics::tintColour(7, 10, 10).has_value());
}

// Base classes are built before the members and destroyed after them, so the kit is there for the
// whole life of the effects object.
class EffectSheetTest : public ::testing::Test, protected KitInFolder {
protected:
    EffectSheetTest() {
        for (int id = 0; id < 100; ++id) {
            EffectDef& d = defs.defs[static_cast<size_t>(id)];
            d.defined = true;
            d.tileCount = 4;
            d.rows = 2;
            d.tileWidth = d.tileHeight = 8;
            std::snprintf(d.file, sizeof d.file, "s%d.png", id);
        }
        // Only sheet 0 gets a real picture: four tiles of 8 x 8 in two rows make 16 x 16. The
        // other 99 have definitions without a file, which is enough for tests of the bookkeeping.
        writeSolid("img/effect/s0.png", 16, 16, 0xFF8000);
        effects.setDefinitions(defs);
    }
    EffectDefs defs;
    BattleEffects effects;
};

TEST_F(EffectSheetTest, ATileOutsideTheSheetIsNotDrawn) {
    DxClearDrawScreen();
    // Valid tiles are 0 to 3, so 4 is the first one past the end and -1 the last one before the
    // start.
    effects.draw(10, 10, 0, 4);
    effects.draw(10, 10, 0, -1);
    effects.drawCentred(10, 10, 0, 7);
    EXPECT_EQ(pixel(12, 12), 0u);
    EXPECT_EQ(effects.stamp(0), -1) << "nothing is loaded for a tile that is not there";
    effects.draw(10, 10, 0, 3);
    EXPECT_EQ(pixel(12, 12), 0xFF8000u);
    EXPECT_EQ(effects.stamp(0), 1);
    effects.drawCentred(40, 40, 0, 0);
    // A centred tile of 8 starts 4 before the given point: 40 - 4 = 36 is its first pixel, and 35
    // still shows the background.
    EXPECT_EQ(pixel(36, 36), 0xFF8000u);
    EXPECT_EQ(pixel(35, 35), 0u);
    // The counter holds the stamp for the next load. It starts at 1, so one load leaves it at 2
    // however often the sheet is drawn.
    EXPECT_EQ(effects.loadCounter(), 2) << "a loaded sheet is not loaded again";
}

TEST_F(EffectSheetTest, PastEightyLoadsTheOldestSheetIsFreed) {
    for (int id = 0; id < 90; ++id) effects.ensure(id);
    // Sheet n gets stamp n + 1, so 90 loads leave the counter at 91 and sheet 89 with stamp 90.
    // Freeing a sheet does not turn the counter back.
    EXPECT_EQ(effects.loadCounter(), 91);
    EXPECT_LE(effects.loadedCount(), BattleEffects::kLoadLimit);
    // Ninety loads against a limit of 80 mean that at least the ten oldest must go. A stamp of -1
    // marks a sheet that is not held.
    for (int id = 0; id < 10; ++id) EXPECT_EQ(effects.stamp(id), -1) << id;
    EXPECT_EQ(effects.stamp(89), 90);
    EXPECT_GT(effects.stamp(20), 0);
}

TEST(BattlePopupMotion, MissBouncesLowerAndKillDropsInFromAbove) {
    BattlePopups popups;
    ASSERT_TRUE(popups.add(100, 100, 25, false, false, false));
    ASSERT_TRUE(popups.add(200, 100, 0, false, true, false));
    ASSERT_TRUE(popups.add(300, 100, 0, false, false, true));
    const Popup& hit = popups.entries()[0];
    const Popup& miss = popups.entries()[1];
    const Popup& kill = popups.entries()[2];
    EXPECT_EQ(hit.digitCount, 2);
    // Digits are 9 apart and the number is centred: two digits start 2 x 9 / 2 = 9 left of the
    // point, and a word counted as four digits starts 18 left of it.
    EXPECT_EQ(hit.x, 100 - 9);
    EXPECT_EQ(miss.x, 200 - 18) << "a word is as wide as four digits";
    // The floor lies 8 below the given y, at 108, and a kill begins 50 above that. Hits and misses
    // start their hop from the floor instead.
    EXPECT_DOUBLE_EQ(kill.y, 108 - 50);
    // Screen y grows downward, so the highest point of a hop is the smallest y and the lowest
    // point of a fall is the largest.
    double hitTop = hit.y, missTop = miss.y, killLowest = kill.y;
    int frames = 0;
    while (popups.activeCount() > 0 && frames < 100) {
        // Passing no images moves the popups without drawing them, which lets the motion be tested
        // without any picture loaded.
        popups.drawAndMove(nullptr);
        // A popup that has just ended keeps its entry, so its position is taken into account only
        // while it is active.
        if (hit.active) hitTop = std::min(hitTop, hit.y);
        if (miss.active) missTop = std::min(missTop, miss.y);
        if (kill.active) killLowest = std::max(killLowest, kill.y);
        ++frames;
    }
    // Frames count from 0 and kLastFrame is still shown, which makes one frame more than its
    // number.
    EXPECT_EQ(frames, BattlePopups::kLastFrame + 1);
    EXPECT_GT(missTop, hitTop) << "a miss hops less high";
    EXPECT_LE(missTop, 108);
    EXPECT_LE(killLowest, 108 + 5) << "a kill falls to the floor and stays above it";
    EXPECT_GT(killLowest, 108);
}

TEST(BattlePopupMotion, FadesInHoldsAndFadesOut) {
    EXPECT_EQ(BattlePopups::alpha(0), 32);
    // The fade-in adds 64 a frame to the first 32: 32 + 3 x 64 = 224. Frame 4 would give 288 and
    // is held at 255. Frame 28 is the last at full strength.
    EXPECT_EQ(BattlePopups::alpha(3), 224);
    EXPECT_EQ(BattlePopups::alpha(4), 255);
    EXPECT_EQ(BattlePopups::alpha(28), 255);
    EXPECT_EQ(BattlePopups::alpha(29), 160);
}

TEST(BattlePopupMotion, AllThirtyTwoInUseRefuseAnother) {
    BattlePopups popups;
    for (int i = 0; i < BattlePopups::kCount; ++i)
        ASSERT_TRUE(popups.add(0, 0, i, false, false, false));
    // A full table refuses the new popup and leaves the running ones alone. The return value is
    // the only sign of it.
    EXPECT_FALSE(popups.add(0, 0, 1, false, false, false));
    popups.clear();
    EXPECT_EQ(popups.activeCount(), 0);
}

// A battle drawn by the screen over the fixture's tables.
class BattleScreenTest : public BattleTest, protected KitInFolder {
protected:
    BattleScreenTest() {
        // The sheets must be on disk before load() reads them.
        writeBattleImages();
        images.load();
        // Screen and core need each other. The core takes the screen in its constructor, so the
        // screen is declared first and learns of the core only here, before any battle starts.
        screen.attach(screenCore);
        screenCore.setAutoAdvance(true);
    }
    void startScreenBattle(std::initializer_list<int> ids) {
        // The list is cleared first, so the places after the given enemies stay 0. The function
        // returns nothing because ASSERT_TRUE leaves it with a plain return.
        EnemyList list{};
        size_t i = 0;
        for (int id : ids) list[i++] = id;
        ASSERT_TRUE(screenCore.start(list, 1, BattleParams{}));
    }
    BattleEffects effects;
    BattleImages images;
    BattleScreen screen{state, effects, images};
    BattleCore screenCore{state, random, gauss, messages, screen, audio};
};

TEST_F(BattleScreenTest, GaugesShowOnlyWhileSquareIsHeld) {
    fullParty();
    startScreenBattle({kSlime});
    screenCore.fighter(0)[kHp] = screenCore.fighter(0)[kMaxHp];
    // The three members cover full, almost empty and empty. One HP of 1000 is far less than one
    // step of the gauge, which is where rounding would show it as empty.
    screenCore.fighter(1)[kHp] = 1;
    screenCore.fighter(1)[kMaxHp] = 1000;
    screenCore.fighter(2)[kHp] = 0;
    // Positions are worked out by layOut(), so it has to run before they are read.
    screen.layOut();
    const int x0 = screen.position(0).x, x1 = screen.position(1).x, x2 = screen.position(2).x;
    DxClearDrawScreen();
    screen.draw(false);
    for (int x : {x0, x1, x2}) EXPECT_EQ(pixel(x + 10, BattleScreen::kGaugeY + 2), 0u) << x;
    DxClearDrawScreen();
    screen.draw(true);
    EXPECT_EQ(pixel(x0 + 10, BattleScreen::kGaugeY + 2), gaugeColour(0)) << "full";
    EXPECT_EQ(pixel(x1 + 10, BattleScreen::kGaugeY + 2), gaugeColour(38))
        << "one HP left is never shown as empty";
    // The tile number grows as HP falls: 0 is full, 39 is empty, and 38 is kept as the least that
    // a living member shows.
    EXPECT_EQ(pixel(x2 + 10, BattleScreen::kGaugeY + 2), gaugeColour(39));
    DxClearDrawScreen();
    screen.draw(false);
    EXPECT_EQ(pixel(x0 + 10, BattleScreen::kGaugeY + 2), 0u);
}

TEST_F(BattleScreenTest, HealPopupsUseTheHealDigits) {
    fullParty();
    startScreenBattle({kSlime});
    // Clearing the popups makes sure that the two added next take entries 0 and 1, which are read
    // below.
    screen.popups().clear();
    screen.showPopup(0, 7, true);
    screen.showPopup(4, 3, false);
    DxClearDrawScreen();
    screen.popups().drawAndMove(&images);
    const Popup& heal = screen.popups().entries()[0];
    const Popup& hurt = screen.popups().entries()[1];
    // First frame at alpha 32 over black: each component scaled by 32/255.
    auto faded = [](uint32_t c) {
        auto part = [&](int shift) { return (((c >> shift) & 0xFF) * 32 + 127) / 255; };
        return (part(16) << 16) | (part(8) << 8) | part(0);
    };
    // The point lies 8 in from the corner of a 16 x 16 digit, well inside it. Positions are
    // fractional, so y is cut to a whole pixel first.
    const uint32_t healPixel = pixel(heal.x + 8, static_cast<int>(heal.y) + 8);
    const uint32_t hurtPixel = pixel(hurt.x + 8, static_cast<int>(hurt.y) + 8);
    // Blending may round differently from the formula above, so each component may be off by one.
    // For example, a green of 200 becomes (200 x 32 + 127) / 255 = 25.
    auto near = [](uint32_t a, uint32_t b) {
        for (int s : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 1)
                return false;
        return true;
    };
    EXPECT_TRUE(near(healPixel, faded(letterColour(BattleImages::kHealDigits + 7))))
        << std::hex << healPixel;
    EXPECT_TRUE(near(hurtPixel, faded(letterColour(3)))) << std::hex << hurtPixel;
}

TEST_F(BattleScreenTest, EveryAnimationShowsItsNumbersOnceAndEnds) {
    fullParty();
    startScreenBattle({kSlime, kSlime});
    for (int number : {0, 1, 5, 7, 10, 11, 12, 15, 16, 17, 19, 20, 22, 30, 31, 40, 47, 99}) {
        // Each animation starts with no popups and with fresh results whose shown mark is 0, so
        // nothing carries over from the number before.
        screen.popups().clear();
        screenCore.result(4) = TargetResult{0, 12, 0, 0, 0, 0, 0, 0};
        screenCore.result(5) = TargetResult{0, 5, 0, 0, 0, 0, 0, 0};
        screenCore.setState(kStateApply);
        screen.startHitAnimation(4, number, BattleColour{});
        // Both animations cover enemy 4, while enemy 5 is reached only by this one for the whole
        // side. Two popups in the end instead of three mean that the shown mark keeps enemy 4 from
        // getting a second one.
        screen.startHitAnimation(kEnemySideTarget, number, BattleColour{255, 0, 0});
        int frames = 0;
        // The limit of 60 frames catches an animation that would never end.
        while (screen.hitAnimationsRunning() && frames < 60) {
            screen.draw(false);
            ++frames;
        }
        EXPECT_FALSE(screen.hitAnimationsRunning()) << number;
        EXPECT_EQ(screen.popups().activeCount(), 2) << number;
        EXPECT_EQ(screenCore.result(4).shown, 1) << number;
        EXPECT_EQ(screenCore.result(5).shown, 1) << number;
    }
}

TEST_F(BattleScreenTest, TheDefaultAnimationShowsItsPopupAtFrameFour) {
    fullParty();
    startScreenBattle({kSlime});
    screenCore.result(4) = TargetResult{0, 9, 0, 0, 0, 0, 0, 0};
    screenCore.setState(kStateApply);
    screen.popups().clear();
    screen.startHitAnimation(4, 0, BattleColour{});
    // These four draws are frames 0 to 3. The fifth draw is frame 4 and brings the popup.
    for (int frame = 0; frame < 4; ++frame) screen.draw(false);
    EXPECT_EQ(screen.popups().activeCount(), 0);
    screen.draw(false);
    EXPECT_EQ(screen.popups().activeCount(), 1);
    // The animation goes on after its popup: frames 5, 6 and 7 are still drawn, and it is over
    // once frame 7 is done, eight draws in all.
    for (int frame = 5; frame < 8; ++frame) {
        EXPECT_TRUE(screen.hitAnimationsRunning()) << frame;
        screen.draw(false);
    }
    EXPECT_FALSE(screen.hitAnimationsRunning());
}

TEST_F(BattleScreenTest, TeleportHidesThePartyFromFrameSixWhenItFled) {
    fullParty();
    startScreenBattle({kSlime});
    screenCore.setState(kStateApply);
    screen.startHitAnimation(0, kTeleportAnimation, BattleColour{});
    // The screen is told directly that the party fled, since no action is calculated here. Being
    // told does not hide the party at once; the animation picks the moment.
    screen.partyFled();
    for (int frame = 0; frame < 6; ++frame) {
        screen.draw(false);
        EXPECT_FALSE(screen.partyHidden()) << frame;
    }
    screen.draw(false);
    EXPECT_TRUE(screen.partyHidden());
    EXPECT_FALSE(screen.hitAnimationsRunning()) << "teleport ends after frame 6";
    // Starting a battle resets the mark. Without that, the party would stay invisible in every
    // battle after an escape.
    startScreenBattle({kSlime});
    EXPECT_FALSE(screen.partyHidden()) << "until the next battle";
}

TEST_F(BattleScreenTest, OpeningStylesTintTheCapturedPicture) {
    writeSolid("img/edge_l1.png", 40, 240, 0x00C000);
    // The fixture loaded the images before this file existed, so they have to be loaded again.
    images.load();
    fullParty();
    struct Case {
        int style;
        bool sideImages;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, true}}) {
        // start() captures what is on the screen, so the fill has to come first. The grey is 200
        // in each component, and a quarter less gives the 150 expected for style 0.
        fill(0xC8C8C8); // the field as it was when the battle began
        BattleParams params{};
        params.opening = c.style;
        ASSERT_TRUE(screenCore.start(EnemyList{kSlime}, 1, params));
        EXPECT_EQ(screen.openingStyle(), c.style);
        // The screen is cleared after the capture, so what is sampled comes from the opening's own
        // drawing and not from the fill.
        DxClearDrawScreen();
        screen.draw(false);
        const uint32_t middle = pixel(160, 60);
        const int r = static_cast<int>(middle >> 16), g = static_cast<int>((middle >> 8) & 0xFF),
                  b = static_cast<int>(middle & 0xFF);
        switch (c.style) {
        case 0: // blurred and darkened by a quarter
            EXPECT_NEAR(r, 150, 2);
            EXPECT_EQ(r, g);
            EXPECT_EQ(g, b);
            break;
        case 1:
            // The captured picture is pure grey, so a red more than twice the green can only come
            // from the tint.
            EXPECT_GT(r, 2 * g) << std::hex << middle;
            break;
        case 2: {
            int night = 0;
            // Every eighth pixel is sampled, 40 x 30 = 1200 points. More than 960 of them must be
            // plain night, which leaves up to a fifth for the streaks.
            for (int y = 0; y < 240; y += 8)
                for (int x = 0; x < 320; x += 8) night += pixel(x, y) == 0x000010u ? 1 : 0;
            EXPECT_GT(night, 40 * 30 * 8 / 10) << "the night behind the streaks";
            break;
        }
        case 3:
            EXPECT_GT(r, b + 40) << std::hex << middle;
            break;
        }
        // The comparison works both ways: style 2 must leave the side picture out just as the
        // others must show it. The point lies inside the left edge, which is 40 wide.
        EXPECT_EQ(pixel(10, 100) == 0x00C000u, c.sideImages) << c.style;
    }
}

TEST_F(BattleScreenTest, EnemiesAreLaidOutByTheirPictureWidths) {
    EnemyGraphicDefs defs;
    defs.read = true;
    defs.defs[kSlime] = EnemyGraphicDef{40, 30, 0, "ene/s.png", true};
    defs.defs[kGuardBot] = EnemyGraphicDef{60, 80, 0, "ene/g.png", true};
    EnemyGraphics graphics;
    graphics.setDefinitions(defs);
    // The screen finds the graphics through this service, so the scope must be open before the
    // battle starts and requires its pictures.
    Service<EnemyGraphics>::Scope scope(graphics);
    startScreenBattle({kSlime, kGuardBot});
    EXPECT_EQ(graphics.slotPicture(0), kSlime) << "a battle's pictures are required at its start";
    EXPECT_EQ(graphics.slotPicture(1), kGuardBot);
    screen.layOut();
    // Two enemies stand 30 apart: (30 - (40 + 30 + 60 + 30) + 320) / 2 = 95.
    EXPECT_EQ(screen.position(4).x, 95);
    // Enemies are centred on the line y = 128 by their own height: the slime is 30 high and starts
    // at 113, the robot is 80 high and starts at 88.
    EXPECT_EQ(screen.position(4).y, 128 - 15);
    EXPECT_EQ(screen.position(5).x, 95 + 40 + 30);
    EXPECT_EQ(screen.centre(5).x, 165 + 30);
    EXPECT_EQ(screen.centre(5).y, 128);
    // Party places do not depend on pictures. They lie 48 apart, so member 2 is at 66 + 2 x 48,
    // and its centre is 22 further on.
    EXPECT_EQ(screen.centre(2).x, 66 + 96 + 22);
    EXPECT_EQ(screen.centre(kPartySideTarget).y, 206);
}

} // namespace
