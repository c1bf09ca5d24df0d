// The battle scene's hand-overs: into the battle mode at the start, back to the field after it.
#include "battle/battle_scene.h"
#include "battle_fixture.h"
#include "party/scene_links.h"
#include "platform/service.h"
#include "ui/frame.h"

namespace {

class RecordingLinks : public SceneLinks {
public:
    int backToField = 0;
    std::vector<int> titles;
    void returnToField() override { ++backToField; }
    void openTitle(int form) override { titles.push_back(form); }
};

class BattleSceneTest : public BattleTest {
protected:
    RecordingLinks links;
    Service<SceneLinks>::Scope linksScope{links};
    BattleScene scene{state, random, messages};
    ProgramState program;
    Service<ProgramState>::Scope programScope{program};
};

TEST_F(BattleSceneTest, WonBattleReturnsToTheField) {
    SeededRandom seeded(3);
    random.after = &seeded;
    fullParty();
    scene.core().setAutoParty(true);
    scene.core().setAutoAdvance(true);
    program.gameMode = 0;
    EnemyList group{kSlime};
    ASSERT_TRUE(scene.start(group, 1, BattleParams{}));
    EXPECT_EQ(program.gameMode, 2);
    for (int frame = 0; frame < 5000 && program.gameMode == 2; ++frame) scene.frame();
    EXPECT_EQ(program.gameMode, 0);
    EXPECT_EQ(links.backToField, 1);
}

TEST_F(BattleSceneTest, RefusedBattleLeavesTheFieldRunning) {
    program.gameMode = 0;
    EXPECT_FALSE(scene.start(EnemyList{}, 1, BattleParams{}));
    EXPECT_EQ(program.gameMode, 0);
}

TEST_F(BattleSceneTest, GivingUpAfterADefeatStartsOverFromTheTitle) {
    program.gameMode = 0;
    EnemyList group{kTitan};
    ASSERT_TRUE(scene.start(group, 1, BattleParams{}));
    scene.core().fighter(0).ailment(kFainted) = 1;
    scene.core().setActor(0);
    scene.core().afterAction();
    ASSERT_EQ(scene.core().state(), kStateDefeat);
    scene.core().defeatMessage();
    scene.core().chooseRetry(1);
    scene.frame();
    EXPECT_EQ(program.gameMode, 3);
    EXPECT_EQ(links.titles, std::vector<int>{0});
}

TEST_F(BattleSceneTest, StoryDefeatOpensTheClosingSequence) {
    program.gameMode = 0;
    BattleParams params{};
    params[6] = 1;
    EnemyList group{kTitan};
    ASSERT_TRUE(scene.start(group, 1, params));
    scene.core().fighter(0).ailment(kFainted) = 1;
    scene.core().setActor(0);
    scene.core().afterAction();
    scene.frame();
    EXPECT_EQ(program.gameMode, 3);
    EXPECT_EQ(links.titles, std::vector<int>{3});
}

} // namespace
