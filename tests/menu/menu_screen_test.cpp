// The camp menu's pictures on the fake kit: how the overview draws each member by the ailment
// rules (walking, a shadow when ill, tinted blue when fainted), the owned ID cards, and the
// pictures it goes on without.
#include "menu/menu_core.h"
#include "menu/menu_screen.h"
#include "tests/support/game_world.h"
#include "tests/support/recording_scene_links.h"
#include "tests/ui/test_pictures.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSpriteColour = 0xC08040;
constexpr uint32_t kBackground = 0xFFFFFF;

class OneSprite : public WalkingSprites {
public:
    int image = -1;
    int sprite(int, int) const override { return image; }
};

class MenuScreenTest : public ::testing::Test {
protected:
    KitInFolder kit;
    GameWorld world;
    GameState& state = world.state;
    RecordingSceneLinks links;
    MenuAudio audio;
    MenuView view;
    OneSprite sprites;
    MenuCore core{state, links, audio, view};
    MenuScreen screen{state, sprites};

    void SetUp() override {
        writeSolid("img/walker.png", 16, 32, kSpriteColour);
        sprites.image = DxLoadImage("img\\walker.png", 0);
        ASSERT_NE(sprites.image, -1);
        core.openFromField("");
    }
    // The overview on a white screen (no windows or text: the services are not installed).
    void drawOverview() {
        KitInFolder::fill(kBackground);
        screen.drawPage(core);
    }
    static uint32_t red(uint32_t c) { return c >> 16; }
    static uint32_t blue(uint32_t c) { return c & 0xFF; }
};

TEST_F(MenuScreenTest, EachMemberIsDrawnByTheAilmentRules) {
    for (int p = 0; p < 3; ++p) state.members[static_cast<size_t>(p)][kMemberPresent] = 1;
    state.members[3][kMemberPresent] = 0;
    state.ailments[1].bytes[kAilmentFainted] = 1;
    state.ailments[2].bytes[kAilmentSick] = 1;
    drawOverview();
    auto rowY = [](int p) { return 38 + 48 * p; };
    // Well: the sprite as it is, no shadow.
    EXPECT_EQ(KitInFolder::pixel(68, rowY(0) + 16), kSpriteColour);
    EXPECT_EQ(KitInFolder::pixel(77, rowY(0) + 20), kBackground);
    // Fainted: tinted blue.
    const uint32_t fainted = KitInFolder::pixel(68, rowY(1) + 16);
    EXPECT_GT(blue(fainted), red(fainted));
    // Ill: the sprite over a dark shadow that shows beside it.
    EXPECT_EQ(KitInFolder::pixel(68, rowY(2) + 16), kSpriteColour);
    const uint32_t shadow = KitInFolder::pixel(77, rowY(2) + 20);
    EXPECT_LT(red(shadow), 160u);
    EXPECT_EQ(red(shadow), blue(shadow));
    // An empty position draws nothing.
    EXPECT_EQ(KitInFolder::pixel(68, rowY(3) + 16), kBackground);
}

TEST_F(MenuScreenTest, OwnedIdCardsSitSideBySide) {
    static constexpr uint32_t kCards[7] = {0x800000, 0x008000, 0x000080, 0x808000,
                                           0x800080, 0x008080, 0x404040};
    writePicture("system/idcard.png", 42, 8, [](int x, int) { return kCards[x / 6]; });
    screen.loadStartUp();
    state.giveIdCard(2);
    state.giveIdCard(5);
    drawOverview();
    EXPECT_EQ(KitInFolder::pixel(231 + 12 + 3, 155), kCards[2]);
    EXPECT_EQ(KitInFolder::pixel(231 + 30 + 3, 155), kCards[5]);
    EXPECT_EQ(KitInFolder::pixel(231 + 3, 155), kBackground); // card 0 is not owned
}

TEST_F(MenuScreenTest, MissingPicturesDrawNothingAndTheMenuGoesOn) {
    screen.loadStartUp(); // no idcard.png in the folder
    state.giveIdCard(0);
    drawOverview();
    EXPECT_EQ(KitInFolder::pixel(231 + 3, 155), kBackground);
    screen.openAreaMap(); // no arcmap.png either
    KitInFolder::fill(kBackground);
    state.bag[0] = {32, kValueUnlimited};
    state.items.edit(32).words[kItemFieldEffect] = field_effect::kAreaMap;
    MenuInput in;
    in.buttons.down = true;
    core.input(in);
    in.buttons = MenuButtons{};
    in.buttons.confirm = true;
    for (int i = 0; i < 3; ++i) core.input(in);
    ASSERT_EQ(core.state(), kAreaMapShown);
    screen.drawPage(core);
    EXPECT_EQ(KitInFolder::pixel(160, 120), kBackground);
}

} // namespace
