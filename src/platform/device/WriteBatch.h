#pragma once
// Several files of one folder written as one durable step: after a kill at any moment, either all of
// them hold their old content or all hold their new content.
//
//   {
//       engine::WriteBatch batch;          // the stores now stage their writes instead of writing
//       Attributes::AddGold(10); ...       // any number of changes to any store
//   }                                      // one write per file, as one step
//
// The new contents go first into a journal (".journal" in the folder, written atomically), then each
// file is written atomically, then the journal is removed. A start that finds a journal writes its files
// again and removes it (Recover, run by DataFolder with the folder's lock held). A batch of one file is a
// plain atomic write. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WriteBatch final {
public:
    static constexpr std::string_view JournalName = ".journal";

    // Opens the batch; a batch opened inside another joins it, and the outermost one commits.
    WriteBatch();
    // Commits what was staged, unless Commit already did.
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // Writes every staged file; false (logged, and reported to SaveHealth) when any could not be written.
    // Does nothing in a nested batch.
    bool Commit();

    // For the stores: whether writes are being batched, and the place to put them; the last bytes staged
    // for a file win.
    static bool IsOpen();
    static void Stage(const std::filesystem::path& path, std::string bytes);

    // Finishes the batch a kill interrupted in `folder`, if any. A journal that does not check out is kept
    // aside and changes nothing. False when a journal stays because its files could not be written (or
    // it could not be set aside): then nothing may write in the folder this run.
    static bool Recover(const std::filesystem::path& folder);

    // The journal's text for these files (names within one folder) and its reading; for tests and tools.
    struct Entry {
        std::string name;
        std::string bytes;
    };
    static std::string JournalText(const std::vector<Entry>& entries);
    static bool ParseJournal(std::string_view text, std::vector<Entry>& entries);

private:
    bool outermost = false;
    bool committed = false;
};

}  // namespace engine
