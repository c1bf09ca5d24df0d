// The battle scene's hand-overs: back to the field after a won battle, to the title after a
// defeat; the scene links, not the scene, then switch the game mode.
#include "battle/battle_scene.h"
#include "battle_fixture.h"
#include "platform/service.h"
#include "tests/support/recording_scene_links.h"
#include "ui/frame.h"

namespace {

class BattleSceneTest : public BattleTest {
protected:
    RecordingSceneLinks links;
    // Members are destroyed in reverse order, so each scope has to be declared after the object it
    // offers. It then ends while that object still exists.
    Service<SceneLinks>::Scope linksScope{links};
    BattleScene scene{state, random, messages};
    ProgramState program;
    Service<ProgramState>::Scope programScope{program};
};

TEST_F(BattleSceneTest, WonBattleReturnsToTheField) {
    SeededRandom seeded(3);
    // The fixed seed lets the whole fight play out with varied rolls and still run the same way
    // each time.
    random.after = &seeded;
    fullParty();
    scene.core().setAutoParty(true);
    scene.core().setAutoAdvance(true);
    EnemyList group{kSlime};
    ASSERT_TRUE(scene.start(group, 1, BattleParams{}));
    // The loop ends at the first call to a link. The frame limit turns a battle that never
    // finishes into a failed test instead of a hang.
    for (int frame = 0; frame < 5000 && links.calls.empty(); ++frame) scene.frame();
    EXPECT_EQ(links.calls, std::vector<std::string>{"field"});
}

TEST_F(BattleSceneTest, RefusedBattleLeavesTheFieldRunning) {
    // An empty enemy list makes start() return false. The caller has to check this, because no
    // link is called to report it.
    EXPECT_FALSE(scene.start(EnemyList{}, 1, BattleParams{}));
    EXPECT_FALSE(scene.core().running());
    EXPECT_TRUE(links.calls.empty());
}

TEST_F(BattleSceneTest, GivingUpAfterADefeatStartsOverFromTheTitle) {
    EnemyList group{kTitan};
    ASSERT_TRUE(scene.start(group, 1, BattleParams{}));
    // The party has a single member here, so one fainted fighter is enough for afterAction() to
    // see a defeat.
    scene.core().fighter(0).ailment(kFainted) = 1;
    scene.core().setActor(0);
    scene.core().afterAction();
    ASSERT_EQ(scene.core().state(), kStateDefeat);
    scene.core().defeatMessage();
    // Choice 1 gives up. The link is called only in the frame that follows, not by the choice
    // itself.
    scene.core().chooseRetry(1);
    scene.frame();
    EXPECT_EQ(links.calls, std::vector<std::string>{"title 0"});
}

TEST_F(BattleSceneTest, StoryDefeatOpensTheClosingSequence) {
    BattleParams params{};
    params.storyDefeat = 1;
    EnemyList group{kTitan};
    ASSERT_TRUE(scene.start(group, 1, params));
    scene.core().fighter(0).ailment(kFainted) = 1;
    scene.core().setActor(0);
    scene.core().afterAction();
    // With storyDefeat set there is no message and no choice: the frame after the defeat goes
    // straight to the title, with 3 in place of 0.
    scene.frame();
    EXPECT_EQ(links.calls, std::vector<std::string>{"title 3"});
}

} // namespace
