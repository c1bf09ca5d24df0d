// Every tool and content compiler replaces its output whole or not at all: killed in the middle
// of writing, or stopped by a full disk, it leaves the old file exactly as it was and nothing
// beside it, and a full disk is reported with the file and the reason.
//
// Both faults are real ones, made without any hook in the tools: a limit on the size of the
// files a process may write (ulimit -f) kills it with SIGXFSZ as it writes past the limit, or,
// with that signal ignored, makes the write fail with "File too large" as a full disk would.
#include "tests/support/run_command.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kGame = NL_GAME_DIR;
const std::string kSource = NL_SOURCE_DIR;

std::vector<uint8_t> noise(size_t size) {
    std::vector<uint8_t> bytes(size);
    uint32_t state = 12345;
    for (uint8_t& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 16);
    }
    return bytes;
}

class OutputReplacement : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/nl-outputs-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const auto random = noise(200000);
        std::ofstream(dir_ / "random.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(random.data()),
                   static_cast<std::streamsize>(random.size()));
        fs::copy_file(kSource + "/tests/fixtures/maps/cove.tmj", dir_ / "cove.tmj");
        fs::copy_file(kSource + "/tests/fixtures/maps/cove.tsj", dir_ / "cove.tsj");
        fs::copy_file(kSource + "/content/scripts/town.txt", dir_ / "town.txt");
        fs::copy_file(kSource + "/content/tables/items.txt", dir_ / "items.txt");
        fs::copy_file(kSource + "/content/music/songs/title.txt", dir_ / "title.txt");
        fs::copy_file(kGame + "/Org/title.org", dir_ / "title.org");
        // The inputs of the reverse directions, made by the tools themselves.
        for (const char* make :
             {"nlpack compress random.bin packed.bin",
              "nlpack wrap-slot random.bin slot.ico --slot 3", "nlmap compile cove.tmj cove.map",
              "nlmap compile cove.tsj cove.tls", "nlscript compile town.txt town.scr"}) {
            const CommandResult r = run(make);
            ASSERT_EQ(r.status, 0) << make << ": " << r.output;
        }
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Runs "TOOL ARGS" from the scratch folder, the tools found by name; `limit` (shell words)
    // goes before it in the same subshell.
    static CommandResult run(const std::string& command, const std::string& limit = "") {
        return runCommand("cd '" + dir_.string() +
                          "' && PATH='" NL_TOOL_FOLDERS "':\"$PATH\" && (" + limit + " exec " +
                          command + ")");
    }
    static std::string read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::string> listing() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    static fs::path dir_;
};

fs::path OutputReplacement::dir_;

// A limit of 1 block is 512 or 1024 bytes, whichever block size the shell counts in; every
// output below is larger.
const char kKilledMidWrite[] = "ulimit -f 1;";
const char kDiskFull[] = "trap '' XFSZ; ulimit -f 1;";

TEST_F(OutputReplacement, AKilledOrFailedWriteLeavesTheOldFileAndNothingElse) {
    struct Case {
        std::string command; // OUT is the output
        std::string out;
    };
    const Case cases[] = {
        {"nlpack compress random.bin OUT", "out.bin"},
        {"nlpack expand packed.bin OUT", "out.bin"},
        {"nlpack strip-slot slot.ico OUT", "out.bin"},
        {"nlpack flip random.bin OUT", "out.bin"},
        {"nlpack scramble random.bin OUT", "out.bin"},
        {"nlpack wrap-slot random.bin OUT --slot 5", "out.ico"},
        {"nlmap compile cove.tmj OUT", "out.map"},
        {"nlmap compile cove.tsj OUT", "out.tls"},
        {"nlmap decompile cove.map OUT", "out.tmj"},
        {"nlmap decompile cove.tls OUT", "out.tsj"},
        {"nlscript compile town.txt OUT", "out.scr"},
        {"nlscript decompile town.scr OUT", "out.txt"},
        {"nltables items items.txt OUT", "out.orz"},
        {"nlorgc title.txt OUT", "out.org"},
        {"nlorg2wav --game '" + kGame + "' --seconds 1 title.org OUT", "out.wav"},
    };
    const std::string old = "the file as it was before\n";
    for (const Case& c : cases) {
        std::string command = c.command;
        command.replace(command.find("OUT"), 3, c.out);
        SCOPED_TRACE(command);
        std::ofstream(dir_ / c.out, std::ios::binary) << old;
        const std::vector<std::string> before = listing();

        const CommandResult killed = run(command, kKilledMidWrite);
        EXPECT_NE(killed.status, 0) << killed.output;
        EXPECT_EQ(read(c.out), old);
        EXPECT_EQ(listing(), before);

        const CommandResult full = run(command, kDiskFull);
        EXPECT_EQ(full.status, 1) << full.output;
        EXPECT_NE(full.output.find("cannot write"), std::string::npos) << full.output;
        EXPECT_NE(full.output.find(c.out), std::string::npos) << full.output;
        EXPECT_NE(full.output.find("File too large"), std::string::npos) << full.output;
        EXPECT_EQ(read(c.out), old);
        EXPECT_EQ(listing(), before);

        // Without a limit the same command replaces the file; the output is larger than the
        // limit, so the faults above really struck in the middle of the write.
        const CommandResult done = run(command);
        EXPECT_EQ(done.status, 0) << done.output;
        EXPECT_GT(read(c.out).size(), 1024u);
        EXPECT_EQ(listing(), before);
        fs::remove(dir_ / c.out);
    }
}

} // namespace
