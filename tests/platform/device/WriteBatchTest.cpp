// Several files written as one step: a stop at any moment leaves all old or all new.

#include <gtest/gtest.h>

#include <stdexcept>

#include "harness/TestCore.h"
#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/FileFaults.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/WriteBatch.h"

using namespace tumbleton;

namespace {

using engine::AtomicFile;
using engine::FileFaults;
using engine::SaveHealth;
using engine::WriteBatch;
namespace fs = std::filesystem;

// Thrown by the rename hook in place of a real process death. It has its own type so that
// CommitBoth swallows this one alone and any other exception still fails the test.
struct SimulatedKill : std::runtime_error {
    SimulatedKill() : std::runtime_error("killed") {}
};

class WriteBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("a", "old a");
        folder.Write("b", "old b");
    }

    // Stages new contents of both files and commits, with a kill at the rename of write number `killAt`
    // (1 = the journal, 2 = file a, 3 = file b; 0 = no kill).
    void CommitBoth(int killAt) {
        int renames = 0;
        // The hook captures the local counter by reference, so it has to be taken out again before
        // this function returns.
        AtomicFile::SetBeforeRenameHookForTests([&](const fs::path&) {
            if (++renames == killAt) throw SimulatedKill();
        });
        try {
            // Declared inside the try block: a kill unwinds it, so the batch is gone before
            // recovery runs, as it would be after a restart.
            WriteBatch batch;
            WriteBatch::Stage(folder.File("a"), "first a");
            WriteBatch::Stage(folder.File("b"), "new b");
            WriteBatch::Stage(folder.File("a"), "new a");  // the last bytes staged win
            batch.Commit();
        } catch (const SimulatedKill&) {
        }
        AtomicFile::SetBeforeRenameHookForTests({});
        // What the next start does.
        AtomicFile::RemoveStaleTemporaries(folder.Path());
        WriteBatch::Recover(folder.Path());
    }
    harness::TestCore core;
    // Bound to a member of `core`, so `core` must stay declared first.
    harness::TempFolder& folder = core.folder;
};

TEST_F(WriteBatchTest, AKillAtAnyWriteLeavesAllOldOrAllNew) {
    // The journal is the turning point. A kill at write 1 leaves no journal in place, so the old
    // contents stand. From write 2 on it is in place, and Recover finishes what the commit began:
    // at 3, file a is already new and b follows.
    const struct {
        int killAt;
        const char* a;
        const char* b;
    } cases[] = {{0, "new a", "new b"}, {1, "old a", "old b"}, {2, "new a", "new b"}, {3, "new a", "new b"}};
    for (const auto& c : cases) {
        folder.Write("a", "old a");
        folder.Write("b", "old b");
        CommitBoth(c.killAt);
        EXPECT_EQ(folder.Read("a"), c.a) << "kill at write " << c.killAt;
        EXPECT_EQ(folder.Read("b"), c.b) << "kill at write " << c.killAt;
        EXPECT_FALSE(folder.Exists(".journal")) << "kill at write " << c.killAt;
    }
}

TEST_F(WriteBatchTest, ANestedBatchJoinsTheOuterOne) {
    WriteBatch outer;
    {
        WriteBatch inner;
        WriteBatch::Stage(folder.File("a"), "new a");
        // The inner commit reports success though nothing is on disk yet; the outer commit does
        // the writing.
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(folder.Read("a"), "old a");
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(folder.Read("a"), "new a");
}

TEST_F(WriteBatchTest, AJournalThatDoesNotCheckOutIsKeptAsideAndWritesNothing) {
    std::string text = WriteBatch::JournalText({{"a", "new a"}, {"b", "new b"}});
    std::vector<WriteBatch::Entry> entries;
    // The untouched text must parse first, or the refusals below would prove nothing.
    ASSERT_TRUE(WriteBatch::ParseJournal(text, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].bytes, "new b");

    // "evil!" is as long as "new a", so a check of lengths alone would let the second one through.
    // The third is written by JournalText itself, so only its path can get it refused.
    const std::string tampered[] = {
        text.substr(0, text.size() - 5),                            // cut short
        std::string(text).replace(text.find("new a"), 5, "evil!"),  // changed
        WriteBatch::JournalText({{"../outside", "x"}}),             // names a file elsewhere
    };
    for (const auto& bad : tampered) EXPECT_FALSE(WriteBatch::ParseJournal(bad, entries)) << bad;

    folder.Write(".journal", tampered[1]);
    WriteBatch::Recover(folder.Path());
    EXPECT_EQ(folder.Read("a"), "old a");
    EXPECT_FALSE(folder.Exists(".journal"));
    EXPECT_EQ(AtomicFile::CopiesAside(folder.File(".journal")).size(), 1u);
}

// A write that fails (a full disk, an input/output error, a read-only remount) at any one system call of
// a batch: the journal stays until every file is durable, the run is told, and the next write of the
// run, once the fault passes, finishes the batch before it lands; a start on the files the failure left
// finds all old or all new.
TEST_F(WriteBatchTest, AFailedWriteKeepsTheJournalUntilEveryFileIsDurable) {
    const struct {
        FileFaults::Call call;
        int error;
        const char* name;
    } calls[] = {{FileFaults::Call::Open, ENOSPC, "open"},
                 {FileFaults::Call::Write, EIO, "write"},
                 {FileFaults::Call::Fsync, EIO, "fsync"},
                 {FileFaults::Call::Rename, EROFS, "rename"},
                 {FileFaults::Call::Unlink, EROFS, "unlink"}};
    for (const auto& c : calls) {
        for (int when = 1;; ++when) {
            const std::string at = std::string(c.name) + " number " + std::to_string(when);
            engine::DataFolder::Release();  // a new run: nothing held
            SaveHealth::Reset();
            folder.Write("a", "old a");
            folder.Write("b", "old b");
            FileFaults::Inject(c.call, c.error, when);
            bool ok = false;
            {
                WriteBatch batch;
                WriteBatch::Stage(folder.File("a"), "new a");
                WriteBatch::Stage(folder.File("b"), "new b");
                ok = batch.Commit();
            }
            FileFaults::Clear();
            if (ok) {
                EXPECT_GT(when, 1) << c.name << ": a batch made no such call";
                EXPECT_FALSE(folder.Exists(".journal")) << at;
                EXPECT_FALSE(SaveHealth::Problem()) << at;
                break;
            }
            EXPECT_TRUE(SaveHealth::Problem()) << at << ": the run must say it did not save";
            EXPECT_TRUE(WriteBatch::Unfinished()) << at;

            // What the next start would find: all old, or (from the journal) all new.
            const std::string a = folder.Read("a"), b = folder.Read("b");
            if (folder.Exists(".journal")) {
                std::vector<WriteBatch::Entry> entries;
                ASSERT_TRUE(WriteBatch::ParseJournal(folder.Read(".journal"), entries)) << at;
                ASSERT_EQ(entries.size(), 2u) << at;
                EXPECT_EQ(entries[0].bytes, "new a") << at;
                EXPECT_EQ(entries[1].bytes, "new b") << at;
            } else {
                EXPECT_TRUE(a + "|" + b == "old a|old b" || a + "|" + b == "new a|new b")
                    << at << ": half a batch without its journal: " << a << "|" << b;
            }

            // The fault passes; the run's next write, of one file only, finishes the batch first.
            ASSERT_TRUE(WriteBatch::Write(folder.File("a"), "newer a")) << at;
            EXPECT_FALSE(WriteBatch::Unfinished()) << at;
            EXPECT_EQ(folder.Read("a"), "newer a") << at;
            EXPECT_EQ(folder.Read("b"), "new b") << at << ": the held batch was not finished";
            EXPECT_FALSE(folder.Exists(".journal")) << at;
        }
    }
}

TEST_F(WriteBatchTest, AStartThatCannotFinishAJournalReadsItsContentsAndTriesAgainOnTheNextWrite) {
    folder.Write(".journal", WriteBatch::JournalText({{"a", "new a"}, {"b", "new b"}}));
    folder.Write("a", "new a");  // the kill came after the first file
    engine::DataFolder::Release();
    FileFaults::Inject(FileFaults::Call::Rename, EROFS, 1, true);
    EXPECT_TRUE(engine::DataFolder::Writable());
    FileFaults::Clear();
    EXPECT_TRUE(SaveHealth::Problem());
    EXPECT_TRUE(folder.Exists(".journal"));
    EXPECT_EQ(WriteBatch::ReadFile(folder.File("b")).bytes, "new b")
        << "the stores must read the journal's b";
    ASSERT_TRUE(WriteBatch::Write(folder.File("c"), "c"));
    EXPECT_EQ(folder.Read("b"), "new b");
    EXPECT_FALSE(folder.Exists(".journal"));
}

}  // namespace
