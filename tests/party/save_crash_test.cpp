// A save never costs the player the save that was there: stopped at any point between its
// steps (the process killed there), or stopped by a full disk, the slot loads as the old save
// or the new one, whole, and the summary file holds the old summaries or the new ones.
//
// The faults are real ones in a child process: it ends itself at the chosen step without
// cleaning up (as a kill would leave it), or it runs under a limit on the size of the files it
// may write, which makes a write fail as a full disk does.
#include "save_fixture.h"

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SaveCrash : public SaveTest {
protected:
    static constexpr int kSlot = 5;
    static constexpr int kOldMoney = 1111;
    static constexpr int kNewMoney = 2222;
    static constexpr int kOldTime = 100;
    static constexpr int kNewTime = 200;

    std::string oldSlot, oldSummaries;

    // An old save in the slot; then the game goes on to the state a new save would keep.
    void SetUp() override {
        SaveTest::SetUp();
        fillEveryBlock();
        state.progress[kMoney] = kOldMoney;
        ASSERT_TRUE(saves.save(kSlot, kOldTime).summariesWritten);
        oldSlot = fileBytes(SaveFiles::slotPath(kSlot));
        oldSummaries = fileBytes(SaveFiles::kSummaryPath);
        state.progress[kMoney] = kNewMoney;
    }

    // Runs the save in a child process, which first runs `prepare`; returns its wait status.
    template <class Prepare> int saveInChild(Prepare prepare) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            prepare();
            const SaveFiles::SaveResult r = saves.save(kSlot, kNewTime);
            ::_exit(r.summariesWritten ? 0 : 3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }

    // The slot loads wholly as the old save or the new one; the summaries are the old ones or
    // the new ones; and a later save goes through and loads.
    void expectWholeOldOrNew(const std::string& when) {
        SCOPED_TRACE(when);
        const std::string summaries = fileBytes(SaveFiles::kSummaryPath);
        ASSERT_EQ(summaries.size(), 2080u);
        SaveSlotHeader summary;
        summary.read(reinterpret_cast<const uint8_t*>(summaries.data()) +
                     kSlot * SaveSlotHeader::kBytes);
        const bool newSummaries = summaries != oldSummaries;
        EXPECT_EQ(summary.playTime, newSummaries ? kNewTime : kOldTime);

        const SaveFiles::LoadResult loaded = saves.load(kSlot);
        ASSERT_TRUE(loaded.loaded);
        EXPECT_TRUE(loaded.messages.empty()) << ::testing::PrintToString(utf8(loaded.messages));
        EXPECT_TRUE(loaded.faults.empty()) << ::testing::PrintToString(loaded.faults);
        const int money = state.progress[kMoney];
        EXPECT_TRUE(money == kOldMoney || money == kNewMoney) << money;
        EXPECT_EQ(state.progress[kPlayTime], money == kNewMoney ? kNewTime : kOldTime);
        if (fileBytes(SaveFiles::slotPath(kSlot)) == oldSlot) {
            EXPECT_EQ(money, kOldMoney);
        }
        // New summaries are written only after the new slot is in place.
        if (newSummaries) {
            EXPECT_EQ(money, kNewMoney);
        }

        state.progress[kMoney] = 3333;
        ASSERT_TRUE(saves.save(kSlot, 300).summariesWritten);
        state.newGame(false);
        ASSERT_TRUE(saves.load(kSlot).loaded);
        EXPECT_EQ(state.progress[kMoney], 3333);
    }

    void restoreOld() {
        writeFile(SaveFiles::slotPath(kSlot), oldSlot);
        writeFile(SaveFiles::kSummaryPath, oldSummaries);
        state.progress[kMoney] = kNewMoney;
    }
};

TEST_F(SaveCrash, KilledBetweenAnyTwoStepsEachFileIsWhollyOldOrNew) {
    for (SaveStep stop :
         {SaveStep::PayloadWritten, SaveStep::SlotReplaced, SaveStep::SummariesReplaced}) {
        const int status = saveInChild([&] {
            saves.afterStep = [stop](SaveStep s) {
                if (s == stop) ::_exit(9); // no clean-up, as if killed here
            };
        });
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
        expectWholeOldOrNew("stopped after step " + std::to_string(static_cast<int>(stop)));
        restoreOld();
    }
}

TEST_F(SaveCrash, KilledInTheMiddleOfAnyWriteEachFileIsWhollyOldOrNew) {
    // From the chosen point on, the child is killed (SIGXFSZ) by its first write past the
    // limit: in the middle of the record, of the slot, or of the summaries.
    for (std::optional<SaveStep> after :
         {std::optional<SaveStep>{}, std::optional{SaveStep::PayloadWritten},
          std::optional{SaveStep::SlotReplaced}}) {
        for (rlim_t limit : {1, 1000}) {
            auto cap = [limit] {
                const rlimit files{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &files);
            };
            const int status = saveInChild([&] {
                if (!after) cap();
                saves.afterStep = [&](SaveStep s) {
                    if (s == after) cap();
                };
            });
            const std::string when = "killed past " + std::to_string(limit) + " bytes after step " +
                                     std::to_string(after ? static_cast<int>(*after) : -1);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << when;
            expectWholeOldOrNew(when);
            restoreOld();
        }
    }
}

// The disk fills up before the save, or right after one of its steps, so that every write of
// the steps after it fails.
TEST_F(SaveCrash, AFullDiskAtAnyStepIsToldAndLeavesEachFileOldOrNew) {
    auto fillDisk = [] {
        std::signal(SIGXFSZ, SIG_IGN); // writes past the limit fail, as on a full disk
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
    };
    struct Case {
        const char* when;
        std::optional<SaveStep> after; // none: before the save starts
        bool slotIsNew;
    };
    for (const Case& c : {Case{"before the save", std::nullopt, false},
                          Case{"after the record", SaveStep::PayloadWritten, false},
                          Case{"after the slot", SaveStep::SlotReplaced, true}}) {
        const int status = saveInChild([&] {
            if (!c.after) fillDisk();
            saves.afterStep = [&](SaveStep s) {
                if (s == c.after) fillDisk();
            };
        });
        ASSERT_TRUE(WIFEXITED(status)) << c.when;
        EXPECT_EQ(WEXITSTATUS(status), 3) << c.when << ": the save reported success";
        EXPECT_EQ(fileBytes(SaveFiles::slotPath(kSlot)) == oldSlot, !c.slotIsNew) << c.when;
        EXPECT_EQ(fileBytes(SaveFiles::kSummaryPath), oldSummaries) << c.when;
        expectWholeOldOrNew(c.when);
        restoreOld();
    }
}

} // namespace
