// The field with its real event script: a talk runs the section, a flag the script sets shows
// the event's next page at once, a scripted step walks an actor, a map change enters the map,
// the entry script of a map runs on its first frame, and a new game drops a running section.
#include "field/field_script_bridge.h"
#include "tests/field/field_fixture.h"
#include "ui/message_system.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace fixture_tile;

std::string command(const std::string& head) {
    std::string line = head;
    for (auto i = std::count(head.begin(), head.end(), ','); i < 15; ++i) line += ",0";
    return line;
}

class FieldWithScript : public ::testing::Test {
protected:
    FieldWorld w;
    MessageSystem messages;
    FieldScriptHost host{w.field};
    EventScript script{host, w.game, w.flags, messages};
    FieldEventScripts scripts{script};
    Service<FieldScripts>::Scope scriptsScope{scripts};
};

TEST_F(FieldWithScript, ATalkRunsTheSectionAndItsFlagShowsTheNextPageAtOnce) {
    MapFile map = openMap();
    EventPage& person = placePerson(map, 1, 21, 20, 5);
    person.scriptLabel = 30;
    EventPage& later = map.events[1].pages[1];
    later = person;
    later.graphic = 9;
    later.conditions[0] = 400;
    w.enter(map, {20, 20}, kFaceRight);
    script.setText("*30\n+1\n" + command("@24,400,1") + "\n" + command("@48,1") + "\n" +
                   command("@31,1,2,1") + "\n");
    w.frame(); // the entry script (this map's text has no section 0)
    w.frame(pad::kCircle);
    w.frame();
    EXPECT_EQ(w.flags.test(400), 1);
    EXPECT_EQ(w.field.actor(1).graphic, 9);
    // After a one-frame wait, the scripted step: actor 1 steps right at speed class 1.
    w.frames(6);
    EXPECT_EQ(w.field.actor(1).tile(), (TilePos{22, 20}));
    EXPECT_FALSE(script.isRunning());
}

TEST_F(FieldWithScript, AMapChangeEntersTheMapAndItsEntryScriptRunsFirst) {
    w.writeMap("other.map", openMap());
    w.enter(openMap(), {20, 20});
    script.setText("*0\n" + command("@20,2,7,8,3,1") + "\n");
    w.frame();
    EXPECT_EQ(w.field.loadedMapName(), "other.map");
    EXPECT_EQ(w.player().tile(), (TilePos{7, 8}));
    EXPECT_EQ(w.player().facing, kFaceLeft);
    EXPECT_FALSE(w.field.entryScriptStarted()) << "the new map's entry script comes next";
}

TEST_F(FieldWithScript, ANewGameDropsTheSectionThatWasRunning) {
    // A section waiting (here for a few frames, in the game for a lost battle) must not go on
    // in the new game that a give-up starts.
    w.enter(openMap(), {20, 20});
    script.setText("*0\n" + command("@48,3") + "\n" + command("@24,401,1") + "\n");
    w.frame();
    ASSERT_TRUE(script.isRunning());
    w.game.newGame(false);
    EXPECT_FALSE(script.isRunning());
    w.enter(openMap(), {20, 20});
    script.setText("*0\n");
    w.frames(8); // long past the old section's wait
    EXPECT_EQ(w.flags.test(401), 0);
}

} // namespace
