// nlpack as players use it: every verb round-trips, and each kind of failure gives one clear
// line on stderr and the right exit status.
#include "content/icons/slot_icons.h"
#include "data/data_scrambler.h"
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "tests/data/sample_inputs.h"
#include "tests/data/test_files.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>

namespace {

struct Result {
    // Holds -1 when the shell did not exit normally, a value no test expects.
    int status;
    std::string err;
};

// Google Test builds a new fixture object for each test, so every test starts with a folder object
// of its own.
class NlpackTest : public ::testing::Test {
protected:
    // The arguments are pasted in unquoted, so the shell splits them into words, and the cd makes
    // relative names resolve in the scratch folder.
    Result run(const std::string& args) {
        const std::string errFile = folder.file("stderr.txt").string();
        const std::string cmd = "cd '" + folder.root() + "' && '" NLPACK_PATH "' " + args +
                                " >/dev/null 2>'" + errFile + "'";
        // std::system returns a wait status, not an exit code, so it has to be unpacked with the
        // macros below.
        const int raw = std::system(cmd.c_str());
        const auto err = folder.read("stderr.txt");
        // Removed after each run so that the folder holds just the test's own files; the last
        // check of OutputsAreReplacedWholeOrNotAtAll counts them.
        std::filesystem::remove(errFile);
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(err.begin(), err.end())};
    }
    // Counts newline characters, so a message without its final newline counts as 0 lines and
    // fails a check for 1.
    static size_t lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }
    ScratchFolder folder;
};

TEST_F(NlpackTest, EveryVerbRoundTrips) {
    const auto record = sample::saveRecord();
    folder.write("plain.bin", record);
    folder.write("system/package16.grp", makeSlotIconStore());

    struct Case {
        const char* there;
        const char* back;
    };
    // scramble and flip undo themselves, so the same verb stands on both sides.
    const Case cases[] = {
        {"compress plain.bin packed.bin", "expand packed.bin back.bin"},
        {"scramble plain.bin packed.bin", "scramble packed.bin back.bin"},
        {"flip plain.bin packed.bin", "flip packed.bin back.bin"},
        {"wrap-slot plain.bin packed.bin --slot 9 --icons system/package16.grp",
         "strip-slot packed.bin back.bin"},
    };
    // The cases share packed.bin and back.bin. The ASSERTs end the test at the first failed run,
    // so a file left by the previous case is not compared in its place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.there);
        ASSERT_EQ(run(c.there).status, 0);
        // Catches a verb that merely copies its input, which would pass the round trip.
        EXPECT_NE(folder.read("packed.bin"), record);
        ASSERT_EQ(run(c.back).status, 0);
        EXPECT_EQ(folder.read("back.bin"), record);
    }
    // The library and the tool make the same files.
    PackCodec codec;
    std::vector<uint8_t> packed;
    codec.compress(record, packed);
    // packed.bin still holds the slot wrapped by the last case, so it is made afresh before the
    // comparison.
    run("compress plain.bin packed.bin");
    EXPECT_EQ(folder.read("packed.bin"), packed);
    const auto slot = (run("wrap-slot plain.bin slot.ico --slot 9 --icons system/package16.grp"),
                       folder.read("slot.ico"));
    // 766 is 16 leading bytes plus 750 of icon; the compressed data follows. The size is asserted
    // first because the ranges below would run past the end of a shorter file.
    ASSERT_EQ(slot.size(), 766 + packed.size());
    const auto store = makeSlotIconStore();
    // Icons lie 756 bytes apart in the store, so icon 9 starts at 9 * 756 = 6804, and 750 bytes
    // are compared from there.
    EXPECT_TRUE(std::equal(slot.begin() + 16, slot.begin() + 766, store.begin() + 9 * 756));
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), slot.begin() + 766));
}

TEST_F(NlpackTest, FailuresGiveOneLineAndAStatus) {
    folder.write("plain.bin", sample::text(5000));
    std::vector<uint8_t> broken = {6, 0, 0, 0, 0x30, 0x98, 0x8C, 0x7C};
    folder.write("broken.bin", broken);
    // Exactly the size of a store but filled with text, so it passes the size check and fails on
    // the first icon's head.
    folder.write("twelve_k.bin", sample::text(SlotIconPack::kStoreSize));
    folder.write("short.bin", std::vector<uint8_t>(500, 0));
    // The boundary case: a complete head with no data after it is still refused.
    folder.write("head_only.bin", std::vector<uint8_t>(766, 0));
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    // Status 1 is a conversion that failed, status 2 a command line that was not understood. The
    // text need only occur somewhere in the message.
    const Case cases[] = {
        {"expand missing.bin out.bin", 1, "cannot read 'missing.bin'"},
        {"compress plain.bin no_folder/out.bin", 1, "cannot write 'no_folder/out.bin'"},
        {"compress plain.bin /dev/full", 1, "cannot write '/dev/full'"},
        {"expand broken.bin out.bin", 1,
         "'broken.bin' is corrupt at byte 7 bit 3: code 259 is not defined (258 codes exist); 3 "
         "of 6 bytes expanded"},
        {"expand plain.bin out.bin", 1, "is corrupt"},
        {"wrap-slot plain.bin out.bin --slot 3 --icons system/package16.grp", 1,
         "cannot read 'system/package16.grp'"},
        {"wrap-slot plain.bin out.bin --slot 3 --icons plain.bin", 1,
         "'plain.bin' is not an icon store: 5000 bytes, not the 12096 of 16 icons"},
        {"wrap-slot plain.bin out.bin --slot 3 --icons twelve_k.bin", 1,
         "'twelve_k.bin' is not an icon store: icon 0 does not start like a 32 x 32 icon"},
        {"strip-slot short.bin out.bin", 1,
         "'short.bin' is not a save slot: 500 bytes, but a slot is the 766-byte icon head"},
        {"strip-slot head_only.bin out.bin", 1, "766 bytes, but a slot is the 766-byte icon"},
        {"", 2, "no verb"},
        {"squash a b", 2, "unknown verb 'squash'"},
        {"compress plain.bin", 2, "expected an input and an output"},
        {"flip a b --fast", 2, "unknown option '--fast'"},
        {"wrap-slot plain.bin out.bin", 2, "--slot N is required"},
        {"wrap-slot plain.bin out.bin --slot 16", 2, "0 to 15"},
        {"wrap-slot plain.bin out.bin --slot -1", 2, "0 to 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = run(c.args);
        // Outputs are replaced rather than written in place, so this makes sure that no run has
        // put an ordinary file where the device was.
        ASSERT_TRUE(std::filesystem::is_character_file("/dev/full"));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(folder.exists("out.bin"));
    }
    // --partial keeps what could be expanded.
    EXPECT_EQ(run("expand broken.bin out.bin --partial").status, 1);
    EXPECT_EQ(folder.read("out.bin"), (std::vector<uint8_t>{'a', 'b', 'c'}));
}

// Like the game, the tool takes the icon store of the folder it lives in, wherever it is
// started from.
TEST_F(NlpackTest, WrapSlotTakesTheIconsOfTheToolsOwnGameFolder) {
    folder.write("plain.bin", sample::saveRecord());
    // Neither --icons nor a store in the scratch folder is given here, so the icons must come from
    // beside the tool.
    ASSERT_EQ(run("wrap-slot plain.bin slot.ico --slot 4").status, 0);
    const auto slot = folder.read("slot.ico");
    std::ifstream in(std::filesystem::path(NLPACK_PATH).parent_path() / "system/package16.grp",
                     std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> store((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    ASSERT_EQ(store.size(), SlotIconPack::kStoreSize);
    ASSERT_GE(slot.size(), 766u);
    EXPECT_TRUE(std::equal(slot.begin() + 16, slot.begin() + 766, store.begin() + 4 * 756));
}

// A conversion replaces its output whole or not at all: a damaged input leaves the old file (and
// a link to it) as it was, a good one replaces the file a link points to and keeps the link, and
// nothing is left beside them.
TEST_F(NlpackTest, OutputsAreReplacedWholeOrNotAtAll) {
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    const auto text = sample::text(50000);
    folder.write("plain.bin", text);
    folder.write("broken.bin", {6, 0, 0, 0, 0x30, 0x98, 0x8C, 0x7C});
    ASSERT_EQ(run("compress plain.bin packed.bin").status, 0);
    folder.write("kept.bin", old);
    // The relative target is resolved from the link's own folder, not from where the test runs.
    std::filesystem::create_symlink("kept.bin", folder.file("link.bin"));

    for (const char* target : {"kept.bin", "link.bin"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(run(std::string("expand broken.bin ") + target).status, 1);
        EXPECT_EQ(folder.read("kept.bin"), old);
        // Renaming a new file over the link itself would turn it into a regular file.
        EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.bin")));
    }
    ASSERT_EQ(run("expand packed.bin link.bin").status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.bin")));
    EXPECT_EQ(folder.read("kept.bin"), text);

    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.root())) {
        ++files;
    }
    EXPECT_EQ(files, 5u) << "plain, broken, packed, kept and the link, and nothing else";
}

TEST_F(NlpackTest, EveryVerbHasHelp) {
    for (const char* verb : {"compress", "expand", "scramble", "flip", "wrap-slot", "strip-slot"}) {
        // Help needs no input or output names and must leave stderr empty.
        const Result r = run(std::string(verb) + " --help");
        EXPECT_EQ(r.status, 0) << verb;
        EXPECT_TRUE(r.err.empty()) << verb;
    }
    EXPECT_EQ(run("--help").status, 0);
}

} // namespace
