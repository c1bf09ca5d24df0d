// The event-script interpreter over a recording field: how sections are found and cut into
// lines, when lines run, and what the commands do to flags, the party and the screens.
#include "field/event_script.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "platform/service.h"
#include "tests/support/recording_scene_links.h"
#include "tools/nlscript/script_language.h"
#include "ui/glyph_codes.h"
#include "ui/message_system.h"
#include "ui/sjis.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string codes(const char* utf8) {
    return encodeGlyphCodes(toSjis(utf8));
}

// Stands in for the field and notes many calls in events in call order, so a test can check what
// came before what. Sounds and facings are kept apart, and calls with an empty body, such as
// redrawField, leave no trace.
class RecordingHost : public ScriptHost {
public:
    std::vector<std::string> shown; // glyph codes of every message, in order
    std::vector<std::string> events;
    std::vector<int> sounds;
    // Actor 0 is at (10, 10); actors 1 and 2 each share one coordinate with it, so the direction
    // between them is unambiguous. The true in the last entry marks an event drawn as a tile,
    // which the turning test needs.
    ScriptActor actors[4] = {
        {10, 10, false, 1}, {10, 12, false, 5}, {13, 10, false, 5}, {9, 9, true, 7}};
    int facings[4] = {};
    bool worldMap = false;
    bool battle = false;
    int frame = 0;
    std::vector<int> shownAtFrame;

    ScriptActor actor(int n) const override { return actors[n]; }
    void setActorFacing(int n, int f) override { facings[n] = f; }
    int playerFacing() const override { return 2; }
    bool onWorldMap() const override { return worldMap; }
    void refreshPages() override { events.push_back("pages"); }
    void redrawField() override {}
    void holdCamera(bool hold) override { events.push_back(hold ? "hold" : "free"); }
    void enterMap(int m, int x, int y, int f) override {
        events.push_back("enter " + std::to_string(m) + " " + std::to_string(x) + " " +
                         std::to_string(y) + " " + std::to_string(f));
    }
    void scriptStep(int a, int f, int s) override {
        events.push_back("step " + std::to_string(a) + " " + std::to_string(f) + " " +
                         std::to_string(s));
    }
    void setTint(int, int, int, int) override { events.push_back("tint"); }
    void startBreakEffect() override { events.push_back("break"); }
    void rebuildMarks() override { events.push_back("marks"); }
    bool otherSceneRunning() const override { return battle; }
    // Records the text but opens no window in MessageSystem, so no test has to press a button to
    // get past a message.
    bool showMessage(const std::string& c) override {
        shown.push_back(c);
        shownAtFrame.push_back(frame);
        events.push_back("message");
        return true;
    }
    void wipe() override { events.push_back("wipe"); }
    void showPortrait(int p, int s) override {
        events.push_back("portrait " + std::to_string(p) + " " + std::to_string(s));
    }
    void removePortrait(int) override {}
    void clearPortraits() override {}
    void playSound(int e) override { sounds.push_back(e); }
    void printLog(const std::string& t) override { events.push_back("log " + t); }
    void playFieldSong(int, bool) override {}
    void setBattleSong(int) override {}
};

class EventScriptTest : public ::testing::Test {
protected:
    EventScriptTest() : state(flags, random), script(host, state, flags, messages) {
        state.items.edit(3).words[kItemMaxValue] = 5;
        state.items.edit(3).words[kItemKind] = 1;
        std::strcpy(state.items.edit(3).name, codes("パン").c_str());
    }
    // Loads a fixture script written in the script language, compiled as the content build
    // compiles the game's own.
    void load(const std::string& source) {
        // ASSERT_TRUE returns from the function it stands in, which is why load returns void. The
        // streamed diagnostic is evaluated only when compiling failed, so front() is not called on
        // the empty list of a good compile.
        const auto compiled = script::compileScript(source);
        ASSERT_TRUE(compiled.ok()) << compiled.diagnostics.front().message;
        script.setText(std::string(compiled.text.begin(), compiled.text.end()));
    }
    // Runs interpreter frames until the section ends (or a limit), counting them.
    int runToEnd(int limit = 100) {
        int frames = 0;
        while (script.isRunning() && frames < limit) {
            host.frame = ++frames;
            script.frame();
        }
        return frames;
    }

    // Members are built in this order and destroyed in reverse: state needs flags and random,
    // linksScope needs links, and script needs host, state, flags and messages, so script stays
    // last.
    EventFlags flags;
    SeededRandom random{1};
    GameState state;
    MessageSystem messages;
    RecordingHost host;
    RecordingSceneLinks links;
    Service<SceneLinks>::Scope linksScope{links};
    EventScript script;
};

TEST_F(EventScriptTest, SectionEndingInTextEndsOnceTheTextIsAnswered) {
    script.setText("*1\n" + codes("HELLO") + "\n*2\n" + codes("OTHER") + "\n");
    // The arguments are the label, the part within the section and the speaking actor; -1 asks for
    // the section itself rather than one of its + parts.
    script.start(1, -1, 1);
    ASSERT_TRUE(script.isRunning());
    script.frame();
    EXPECT_EQ(host.shown, std::vector<std::string>{codes("HELLO")});
    EXPECT_FALSE(script.isRunning());
    EXPECT_EQ(host.events.back(), "free"); // the camera hold of the text is released
}

TEST_F(EventScriptTest, FindsSectionsByPlainTextSearch) {
    // The key of label 1 matches the start of section 12 when that comes first.
    script.setText("*12\nTWELVE\n*1\nONE\n");
    script.start(1, -1, 1);
    EXPECT_EQ(script.line(0), "*12");
    EXPECT_EQ(script.line(1), "TWELVE");

    // A +2 that belongs to the next section is not used; a missing label starts nothing.
    script.setText("*5\n+1\nTALK\n*6\n+2\nTHINK\n");
    script.start(5, EventScript::kTelepathy, 1);
    EXPECT_FALSE(script.isRunning());
    script.start(5, EventScript::kTalk, 1);
    EXPECT_TRUE(script.isRunning());
    EXPECT_EQ(script.line(0), "+1");
    EXPECT_EQ(script.lastLine(), 2); // the next * ends the part on an empty line
    EXPECT_EQ(script.line(3), EventScript::kEndCommand);
    // Section 5 is still running at this point, so this also shows that a failed start leaves no
    // earlier section active.
    script.start(7, -1, 1);
    EXPECT_FALSE(script.isRunning());
}

TEST_F(EventScriptTest, LongLinesCarryOnAndTheEndOfTextEndsTheSection) {
    script.setText("*1\n" + std::string(300, 'A'));
    script.start(1, -1, 1);
    EXPECT_EQ(script.line(1).size(), 195u);
    EXPECT_EQ(script.line(2).size(), 105u);
    EXPECT_EQ(script.lastLine(), 2);
    EXPECT_EQ(script.line(3), EventScript::kEndCommand);
}

TEST_F(EventScriptTest, WaitHoldsTheNextLineForItsFrames) {
    load("*1\n@wait 10\nあとで\n");
    script.start(1, -1, 1);
    runToEnd();
    // The wait runs on frame 1; frames 2..11 wait; the text comes on frame 12.
    EXPECT_EQ(host.shownAtFrame, std::vector<int>{12});
}

TEST_F(EventScriptTest, FlagTestEndsOrGoesOn) {
    const std::string text = "*1\n@stop-if-flag 5 on\nつづく\n";
    for (int flag : {0, 1}) {
        host.shown.clear();
        flags.set(5, flag);
        load(text);
        script.start(1, -1, 1);
        runToEnd();
        EXPECT_EQ(host.shown.size(), flag ? 0u : 1u) << "flag " << flag;
    }
}

TEST_F(EventScriptTest, GiftSetsItsFlagAndShowsTheNextPageAtOnce) {
    load("*1\n@give material 3 flag 40\n");
    script.start(1, -1, 1);
    script.frame();
    EXPECT_EQ(state.materials[3].count, 1);
    EXPECT_EQ(flags.test(40), 1);
    // Pages are re-evaluated before the message waits, so the event changes behind it.
    const auto pages = std::find(host.events.begin(), host.events.end(), "pages");
    const auto message = std::find(host.events.begin(), host.events.end(), "message");
    EXPECT_LT(pages, message);
    EXPECT_EQ(host.sounds, std::vector<int>{30});
    // materialName gives Shift-JIS while codes() takes UTF-8, hence the conversion back before
    // encoding.
    EXPECT_EQ(host.shown.front(), codes("ざいりょう:") +
                                      codes(sjisToUtf8(GameState::materialName(3)).c_str()) +
                                      codes("を＿1こ＿てにいれた!"));
}

TEST_F(EventScriptTest, FullBagEndsTheSectionAndLeavesTheFlagClear) {
    for (int i = 0; i < kBagUsed; ++i) state.bag[static_cast<size_t>(i)] = {3, 1};
    load("*1\n@give item 3 flag 41\nこない\n");
    script.start(1, -1, 1);
    runToEnd();
    EXPECT_EQ(flags.test(41), 0);
    EXPECT_EQ(host.shown, std::vector<std::string>{codes("アイテムが＿いっぱいだょ!")});
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(EventScriptTest, FruitTreeAnswersByTheStepsLeft) {
    const struct {
        int left;
        const char* answer;
    } cases[] = {{999, "あと＿すこしで＿しゅうかく＿できそうだ。"},
                 {14999, "かじつは＿まだ＿じゅくしていない…。"},
                 {15000, "かじつは＿まだまだ＿なりそうにない…。"}};
    // Timers hold the clock value at which the fruit is ripe, not a countdown: with the clock at
    // 1000 and 999 steps left the timer is 1999. The cases 14999 and 15000 sit on either side of
    // the limit between the last two answers.
    state.progress[kStepClock] = 1000;
    for (const auto& c : cases) {
        host.shown.clear();
        state.stepTimers[2] = 1000 + c.left;
        load("*1\n@harvest timer 2 material 5 amount 3 regrow 20000\n");
        script.start(1, -1, 1);
        runToEnd();
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0], codes(c.answer)) << c.left;
        EXPECT_EQ(state.materials[5].count, 0);
    }
    state.stepTimers[2] = 999; // ripe: harvested, and the tree regrows from now
    // The text loaded in the last round is still set, so start can run it again. The timer 999 is
    // behind the clock 1000, and the new one is 1000 + 20000 = 21000.
    script.start(1, -1, 1);
    runToEnd();
    EXPECT_EQ(state.materials[5].count, 3);
    EXPECT_EQ(state.stepTimers[2], 21000);
}

TEST_F(EventScriptTest, BreakSectionEndsWithItsEffectUnlessRefused) {
    script.setText("*4\n+3\nCRACK\n");
    // kBreak selects the +3 part. Its effect and sound 19 come from ending the part, as the text
    // holds no command for them.
    script.start(4, EventScript::kBreak, 1);
    runToEnd();
    EXPECT_EQ(host.sounds, std::vector<int>{19});
    EXPECT_NE(std::find(host.events.begin(), host.events.end(), "break"), host.events.end());

    host.sounds.clear();
    host.events.clear();
    state.members[0][kMemberCharId] = 0;
    // Level 1 is below the 3 the script asks for, so the section stops at the refusal, and the
    // break effect and its sound are both left out.
    state.members[0][kMemberEspLevel] = 1;
    load("*4\n+3\n@need-esp minami 3\nCRACK\n");
    script.start(4, EventScript::kBreak, 1);
    runToEnd();
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(std::find(host.events.begin(), host.events.end(), "break"), host.events.end());
    EXPECT_EQ(host.shown.back(), codes("ESPレベルが＿たりません。"));
}

TEST_F(EventScriptTest, MapChangeWipesAndEntersTheNewMapAtItsTile) {
    state.progress[kMapId] = 33;
    load("*1\n@warp 34 40 50 facing keep\nこない\n");
    script.start(1, -1, 1);
    script.frame();
    EXPECT_FALSE(script.isRunning());
    const auto wipe = std::find(host.events.begin(), host.events.end(), "wipe");
    const auto enter = std::find(host.events.begin(), host.events.end(), "enter 34 40 50 2");
    // Must be fatal: a missing enter event would give end(), which is greater than a found wipe,
    // and the order check below would pass.
    ASSERT_NE(enter, host.events.end());
    EXPECT_LT(wipe, enter);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(EventScriptTest, ScriptedBattleTakesTheBlockAndWaitsForTheField) {
    load("*9\n@enemies 26 26\n"
         "@battle kind 0 song 7 after 8 p4 1 style 2 sound 3 p7 1 final 5\nあとで\n");
    script.start(9, -1, 1);
    script.frame();
    ASSERT_EQ(links.calls, std::vector<std::string>{"battle"});
    EXPECT_EQ(links.useList, 1);
    EXPECT_EQ(links.enemies[0], 26);
    EXPECT_EQ(links.enemies[1], 26);
    EXPECT_EQ(links.params.song, 7);
    EXPECT_EQ(links.params.startSound, 3);
    EXPECT_EQ(links.params.retry, 0); // a script never asks for a retry
    EXPECT_EQ(links.params.storyDefeat, 5);
    // While otherSceneRunning is true a frame must not move on to the next line; once it is false
    // again, the text appears on the next frame.
    host.battle = true;
    script.frame();
    EXPECT_TRUE(host.shown.empty());
    host.battle = false;
    script.frame();
    EXPECT_EQ(host.shown, std::vector<std::string>{codes("あとで")});
}

TEST_F(EventScriptTest, SpeakerTurnsTowardThePlayerOnce) {
    script.setText("*1\nHI\nHI\n");
    const struct {
        int actor;
        int facing;
    } cases[] = {{1, 1}, {2, 3}};
    // Actor 1 stands two tiles further along y than the player and actor 2 three tiles further
    // along x. Facings start at 0, so the expected 1 and 3 can only come from a turn.
    for (const auto& c : cases) {
        script.start(1, -1, c.actor);
        runToEnd();
        EXPECT_EQ(host.facings[c.actor], c.facing) << c.actor;
    }
    host.facings[3] = -7; // a tile-drawn event never turns
    script.start(1, -1, 3);
    runToEnd();
    EXPECT_EQ(host.facings[3], -7);
}

TEST_F(EventScriptTest, UndefinedCodeWritesToThePrintLog) {
    load("*1\n@undefined\n");
    script.start(1, -1, 1);
    runToEnd();
    // Using front() also checks that the log entry is the first thing the host sees.
    EXPECT_EQ(host.events.front(), "log UNDEFINED CODE. ");
}

} // namespace
