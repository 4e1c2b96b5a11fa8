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
// file is written atomically, then the journal is removed, and only once every file is durable: a write
// that fails keeps the journal and holds the batch (Unfinished) until it is done. A start that finds a
// journal writes its files again and removes it (Recover, run by DataFolder with the folder's lock held). A
// batch of one file is a plain atomic write. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/AtomicFile.h"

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

    // Writes every staged file; false (logged, and reported to SaveHealth) when any could not be made
    // durable. Then the batch is held (see Unfinished). Does nothing in a nested batch.
    bool Commit();

    // For the stores: whether writes are being batched, and the place to put them; the last bytes staged
    // for a file win.
    static bool IsOpen();
    static void Stage(const std::filesystem::path& path, std::string bytes);
    // A store's write of its file: staged into the open batch, else a batch of its own. False when it
    // could not be made durable.
    static bool Write(const std::filesystem::path& path, std::string bytes);

    // Whether a batch of this run is held: its files are not all durable yet. Its journal stays on the
    // disk (when it could be written), and the next write of the run merges into it and writes it all
    // again first, so no later write ever lands without the rest of that batch.
    static bool Unfinished();
    // A file as the stores must read it: the held batch's bytes for it, else the file on the disk.
    static FileRead ReadFile(const std::filesystem::path& path);
    // Forgets the held batch and anything staged (a new run: the data folder let go; tests).
    static void Forget();

    // Finishes the batch a kill interrupted in `folder`, if any. A journal that does not check out is kept
    // aside and changes nothing. Files that cannot be written now are held (Unfinished) and reported to
    // SaveHealth; the journal stays. False only when a journal that cannot be read could not be set
    // aside either: then nothing may write in the folder this run.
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
