// Input: held / pressed / repeat per frame, resetRepeat, and the key-cast file layout.
#include "data/game_folder.h"
#include "platform/scan_codes.h"
#include "platform/service.h"
#include "tests/support/unique_temp_folder.h"
#include "ui/input.h"
#include "ui/sjis.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Drives Input a frame at a time with made-up pad bits and keys, then checks the key-cast bytes
// that carry its button bindings. One run is one update, so the frame numbers in the repeat tests
// count calls of run, and what Input remembers between calls separates held from pressed and
// repeated.
struct Frames {
    Input input;
    // Indexed by scan code and kept between runs, so a key stays down until a test clears it.
    std::array<uint8_t, 256> keys{};
    void run(int pad) { input.update(keys.data(), pad); }
};

TEST(InputRepeat, FiresOnFrames1_14_15_17_19) {
    Frames f;
    f.run(0);
    std::vector<int> fired;
    for (int frame = 1; frame <= 24; ++frame) {
        f.run(pad::kButton2); // X: ○ by default
        EXPECT_TRUE(f.input.isHeld(button::kCircle));
        EXPECT_EQ(f.input.isPressed(button::kCircle), frame == 1) << frame;
        if (f.input.isRepeat(button::kCircle)) fired.push_back(frame);
    }
    // The press fires at once, then 12 silent frames pass before 14 and 15; from there every
    // second frame fires, so 16 and 24 are silent.
    EXPECT_EQ(fired, (std::vector<int>{1, 14, 15, 17, 19, 21, 23}));
    f.run(0);
    EXPECT_FALSE(f.input.isHeld(button::kCircle));
    EXPECT_FALSE(f.input.isRepeat(button::kCircle));
    // A new press starts the rhythm over.
    f.run(pad::kButton2);
    EXPECT_TRUE(f.input.isRepeat(button::kCircle));
}

TEST(InputRepeat, ResetRepeatSilencesAHeldButtonUntilPressedAgain) {
    Frames f;
    f.run(pad::kUp);
    f.run(pad::kUp);
    f.input.resetRepeat();
    EXPECT_FALSE(f.input.isRepeat(button::kUp));
    // Forty frames go well past the wait before frame 14, so a reset that only restarted the count
    // would show up here.
    for (int frame = 0; frame < 40; ++frame) {
        f.run(pad::kUp);
        EXPECT_TRUE(f.input.isHeld(button::kUp));
        EXPECT_FALSE(f.input.isRepeat(button::kUp)) << frame;
    }
    // The released frame is needed: the repeat comes back with a new press, not with time.
    f.run(0);
    f.run(pad::kUp);
    EXPECT_TRUE(f.input.isRepeat(button::kUp));
}

TEST(InputKeys, PressedOnlyOnTheFirstPollOfAHold) {
    Frames f;
    f.keys[scan::kEnd] = 1;
    f.run(0);
    EXPECT_TRUE(f.input.isKeyDown(scan::kEnd));
    EXPECT_TRUE(f.input.isKeyPressed(scan::kEnd));
    f.run(0);
    EXPECT_TRUE(f.input.isKeyDown(scan::kEnd));
    EXPECT_FALSE(f.input.isKeyPressed(scan::kEnd));
    f.keys[scan::kEnd] = 0;
    f.run(0);
    EXPECT_FALSE(f.input.isKeyDown(scan::kEnd));
}

// Lays each value out as four bytes, lowest first: 2048 becomes 00 08 00 00 and -7 becomes F9 FF
// FF FF. The cast to unsigned comes before the shift so that negative values give their plain bit
// pattern.
std::vector<uint8_t> bindingBytes(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> bytes;
    for (int32_t v : values) {
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
    }
    return bytes;
}

// Sixteen bindings of 4 bytes fill 0 to 63, the 71-byte note fills 64 to 134, and a zero at 135
// ends it, 136 in all.
TEST(KeyCast, FileLayoutIsBindingsThenTheNote) {
    Input input;
    input.setBinding(button::kCircle, 16);
    input.setBinding(12, -7);
    const Input::KeyCastBytes bytes = input.keyCastBytes();
    EXPECT_EQ(bytes.size(), 136u);
    const std::vector<uint8_t> expected =
        bindingBytes({8, 1, 4, 2, 16, 64, 128, 16, 2048, 1024, 0, 0, -7, 0, 0, 0});
    // Compares just the 64 binding bytes; the note behind them is checked on its own below.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
    const std::string note =
        toSjis("\nこのファイルを消去しますと、キーキャストの設定がデフォルトに戻ります。");
    ASSERT_EQ(note.size(), 71u);
    EXPECT_EQ(std::string(bytes.begin() + 64, bytes.begin() + 135), note);
    EXPECT_EQ(bytes[135], 0);

    Input reread;
    reread.applyKeyCast(bytes.data(), bytes.size());
    EXPECT_EQ(reread.binding(button::kCircle), 16);
    EXPECT_EQ(reread.binding(12), -7);
}

TEST(KeyCast, ShortDamagedAndDirectionEditingFiles) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        std::array<int32_t, 10> bindings;
    };
    std::vector<uint8_t> directions = bindingBytes({64, 64, 64, 64, 32, 32});
    // Five whole entries: the four zeros fall on the directions and are ignored, and 256 lands on
    // entry 4. Entries 5 to 9 are absent and keep their defaults.
    std::vector<uint8_t> partial = bindingBytes({0, 0, 0, 0, 256});
    partial.push_back(0x7F); // half an entry: ignored
    const Case cases[] = {
        {"empty", {}, {8, 1, 4, 2, 32, 64, 128, 16, 2048, 1024}},
        {"directions cannot be rebound; two buttons may share a bit",
         directions,
         {8, 1, 4, 2, 32, 32, 128, 16, 2048, 1024}},
        {"short", partial, {8, 1, 4, 2, 256, 64, 128, 16, 2048, 1024}},
    };
    for (const Case& c : cases) {
        Input input;
        input.applyKeyCast(c.data.data(), c.data.size());
        for (int b = 0; b < 10; ++b)
            EXPECT_EQ(input.binding(b), c.bindings[b]) << c.what << " " << b;
    }
    // Two buttons bound to the same bit both report it.
    Input shared;
    shared.applyKeyCast(directions.data(), directions.size());
    std::array<uint8_t, 256> keys{};
    // The first update of a new Input already counts as a press, so no released frame comes before
    // it.
    shared.update(keys.data(), pad::kButton2);
    EXPECT_TRUE(shared.isPressed(button::kCircle));
    EXPECT_TRUE(shared.isPressed(button::kCross));
}

// The key-cast file lives in the game folder that is installed, whatever the working folder.
TEST(KeyCast, SavedAndReadInTheInstalledGameFolder) {
    namespace fs = std::filesystem;
    const UniqueTempFolder scratch("keycast_in_game_folder");
    const fs::path root = scratch.path();
    GameFolder folder(root.string());
    Service<GameFolder>::Scope scope(folder);

    Input saved;
    saved.setBinding(button::kCircle, 512);
    ASSERT_TRUE(saved.saveKeyCast(Input::kKeyCastFile));
    EXPECT_TRUE(fs::exists(root / "keycast.ini"));
    // A second Input reads the file, so 512 can't be left over from the first; the default would
    // be 32.
    const Input loaded(Input::kKeyCastFile);
    EXPECT_EQ(loaded.binding(button::kCircle), 512);
}

// Button n gives n, and 0 means no joypad button was found. With buttons 3 and 8 down together the
// answer is 3.
TEST(KeyCast, ChoiceIsTheLowestJoypadButtonBit) {
    EXPECT_EQ(Input::keyCastChoice(0), 0);
    EXPECT_EQ(Input::keyCastChoice(pad::kUp | pad::kEscape | pad::kSpace), 0);
    EXPECT_EQ(Input::keyCastChoice(pad::kButton1), 1);
    EXPECT_EQ(Input::keyCastChoice(pad::kButton8 | pad::kButton3), 3);
    EXPECT_EQ(Input::keyCastChoice(pad::kButton8), 8);
}

} // namespace
