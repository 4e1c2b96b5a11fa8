// Several files written as one step: a stop at any moment leaves all old or all new.

#include <gtest/gtest.h>

#include <stdexcept>

#include "harness/TestCore.h"
#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/WriteBatch.h"

using engine::AtomicFile;
using engine::WriteBatch;
namespace fs = std::filesystem;

namespace {

// Thrown by the rename hook in place of a real process death. It has its own type so that
// CommitBoth swallows this one alone and any other exception still fails the test.
struct SimulatedKill : std::runtime_error {
    SimulatedKill() : std::runtime_error("killed") {}
};

}  // namespace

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
