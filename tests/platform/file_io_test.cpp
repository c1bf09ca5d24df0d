// The two file helpers every tool writes and reads through: a replacement is whole or nothing,
// and a whole-file read refuses what is not a file or has no end.
#include "platform/file_replacement.h"
#include "platform/whole_file.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own. Because names() lists everything in it, a test can
// also prove that no temporary file was left behind.
class FileIo : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/nl-file-io-XXXXXX";
        // If this fails, googletest skips the test body but still runs TearDown, with dir_ empty.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The error_code overload does not throw, so trouble while cleaning up cannot fail a test
        // that passed.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void put(const std::string& name, const std::string& text) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // text is on disk before the next call reads it.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string get(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(dir_)) found.push_back(e.path().filename());
        // Directory order is unspecified, so the names are sorted to compare with a fixed list.
        // Links appear under their own names.
        std::sort(found.begin(), found.end());
        return found;
    }
    fs::path dir_;
};

bool replace(const std::string& path, const std::string& text, std::string& reason) {
    return replaceFileWith(path, text.data(), text.size(), reason);
}

TEST_F(FileIo, AReplacementKeepsLinksAndPermissionsAndLeavesNothingBeside) {
    put("target.bin", "old");
    ::chmod(path("target.bin").c_str(), 0640);
    // The link text is relative and is resolved from the link's folder, not from the current
    // directory of the process.
    fs::create_symlink("target.bin", dir_ / "link.bin");
    std::string reason;
    ASSERT_TRUE(replace(path("link.bin"), "new", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.bin"));
    EXPECT_EQ(get("target.bin"), "new");
    // 0640 is neither the 0600 that mkstemp gives nor the 0644 left by a common umask, so a match
    // means the old file's mode was carried over.
    EXPECT_EQ(fs::status(dir_ / "target.bin").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(replace(path("fresh.bin"), "made", reason)) << reason;
    EXPECT_EQ(get("fresh.bin"), "made");
    // A dangling link makes the file it names, as writing through it always did.
    fs::create_symlink("made_through_link.bin", dir_ / "dangling.bin");
    ASSERT_TRUE(replace(path("dangling.bin"), "through", reason)) << reason;
    EXPECT_EQ(get("made_through_link.bin"), "through");
    // The complete listing also proves that both links still exist and that no temporary file
    // remains.
    EXPECT_EQ(names(), (std::vector<std::string>{"dangling.bin", "fresh.bin", "link.bin",
                                                 "made_through_link.bin", "target.bin"}));
}

TEST_F(FileIo, WhatIsNotCommittedNeverReachesTheTarget) {
    put("target.bin", "old");
    {
        // The inner block matters: the destructor must run at its closing brace, before the checks
        // that follow.
        FileReplacement file(path("target.bin"));
        ASSERT_TRUE(file.open());
        std::fputs("half of the new", file.stream());
        // Without the flush the text could still be in the stdio buffer, and the next check would
        // pass even if the stream wrote straight into the target.
        std::fflush(file.stream());
        EXPECT_EQ(get("target.bin"), "old");
    } // dropped without commit, as when a conversion fails half-way
    EXPECT_EQ(get("target.bin"), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"target.bin"});
}

TEST_F(FileIo, FailuresSayWhyInTheSystemsWords) {
    fs::create_directories(dir_ / "folder");
    struct Case {
        std::string target;
        std::string reason;
    };
    // The reasons are the C library's English texts for ENOENT, EISDIR and ENOSPC. /dev/full is a
    // Linux device that answers each write with the last of these.
    const Case cases[] = {
        {path("no_folder/out.bin"), "No such file or directory"},
        {path("folder"), "Is a directory"},
        {"/dev/full", "No space left on device"}, // a device is written as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::string reason;
        // 70000 bytes do not fit in a 64 KiB buffer, so a full device can be noticed during the
        // write as well as at the final flush.
        EXPECT_FALSE(replace(c.target, std::string(70000, 'x'), reason));
        EXPECT_EQ(reason, c.reason);
    }
    std::string reason;
    EXPECT_TRUE(replace("/dev/null", "fine", reason)) << reason;
    // A rename over the device would leave an ordinary file in its place, so the type is checked
    // after the write.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A process killed between naming its temporary file and renaming it leaves that file; the
// next write of the same program to the same target removes it, and nothing that may still
// belong to a running process or to another target.
TEST_F(FileIo, LeftoversOfKilledProcessesGoOnTheNextWrite) {
    // Obtains the number of a process that no longer runs. The child leaves through _exit so that
    // it does not flush copied buffers or run the test program's exit handlers. The parent must
    // then wait for it, because an unreaped child still counts as an existing process.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string target = path("out.bin");
    // Fakes another process's leftover by taking this process's temporary name and swapping the
    // process number, so 4321 becomes 4350, say. The last match is replaced because the folder
    // name could hold the same digits. If the number were not in the name, replace would throw.
    const auto leftover = [&](pid_t pid, const std::string& of) {
        std::string name = FileReplacement::temporaryName(of);
        name.replace(name.rfind(std::to_string(::getpid())), std::to_string(::getpid()).size(),
                     std::to_string(pid));
        std::ofstream(name) << "partial";
        return fs::path(name).filename().string();
    };
    const std::string stale = leftover(gone, target);
    // The parent process stands for a writer that may still be busy, so its file has to survive.
    const std::string running = leftover(::getppid(), target);
    const std::string otherTarget = leftover(gone, path("other.bin"));
    EXPECT_NE(stale.find("out.bin."), std::string::npos);
    EXPECT_EQ(stale.substr(stale.size() - 5), ".part");

    std::string reason;
    ASSERT_TRUE(replace(target, "new", reason)) << reason;
    // Only the stale file for this target is gone; the other two differ from it in one respect
    // each, the process or the target.
    std::vector<std::string> expected = {"out.bin", running, otherTarget};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(), expected);
}

TEST_F(FileIo, AWholeReadRefusesFoldersAndWhatHasNoEnd) {
    put("small.txt", "twelve bytes");
    fs::create_directories(dir_ / "folder");
    struct Case {
        std::string path;
        size_t limit;
        WholeFileRead result;
        std::string reason;
        size_t size;
    };
    // The limit is inclusive: 12 bytes pass a limit of 12 and fail one of 11. /dev/zero never
    // reaches an end, so only counting the bytes read can stop it, here at 16 << 20 = 16777216. An
    // empty input such as /dev/null is a success.
    const Case cases[] = {
        {path("small.txt"), 12, WholeFileRead::Ok, "", 12},
        {path("small.txt"), 11, WholeFileRead::TooLarge, "more than 11 bytes", 0},
        {path("folder"), 100, WholeFileRead::CannotRead, "Is a directory", 0},
        {path("missing.txt"), 100, WholeFileRead::CannotRead, "No such file or directory", 0},
        {"/dev/zero", size_t{16} << 20, WholeFileRead::TooLarge, "more than 16777216 bytes", 0},
        {"/dev/null", 100, WholeFileRead::Ok, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The old contents make the size check meaningful: after a refusal the caller must get an
        // empty buffer, not these three bytes.
        std::vector<uint8_t> bytes = {1, 2, 3};
        std::string reason;
        EXPECT_EQ(readWholeFile(c.path, c.limit, bytes, reason), c.result);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(bytes.size(), c.size);
    }
    std::string text, reason;
    ASSERT_EQ(readWholeFile(path("small.txt"), 100, text, reason), WholeFileRead::Ok);
    EXPECT_EQ(text, "twelve bytes");
}

} // namespace
