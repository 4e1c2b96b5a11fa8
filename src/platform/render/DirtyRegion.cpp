/*
 * Finds the parts of a frame that differ from the last one kept by comparing one 64-bit hash per
 * cell. A frame goes through Begin, which resets the hashes, Add for its commands in draw order,
 * Changed, which turns differing cells into rectangles, and Keep, which makes these hashes the
 * ones to compare with next time. The grids cells_ and kept_ have the same size and are indexed
 * row by row. After a resize or Forget, Changed returns the whole target until the next Keep.
 */
#include "platform/render/DirtyRegion.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr uint64_t Seed = 14695981039346656037ull;

// Multiplying and rotating after the xor makes the result depend on order, so two commands that
// swap places give a different fold, barring a collision.
uint64_t Mix(uint64_t into, uint64_t value) {
    return std::rotl((into ^ value) * 0x9e3779b97f4a7c15ull, 29);
}

}  // namespace

void DirtyRegion::Begin(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // Rounded up so that a partial cell at the edge counts: a width of 730 gives 46 columns,
        // the last one 10 pixels wide.
        columns_ = (width + Cell - 1) / Cell;
        rows_ = (height + Cell - 1) / Cell;
        cells_.assign(static_cast<size_t>(columns_) * rows_, Seed);
        kept_.assign(cells_.size(), Seed);
        keptValid_ = false;
        return;
    }
    std::fill(cells_.begin(), cells_.end(), Seed);
}

void DirtyRegion::Add(uint64_t hash, const SDL_Rect& box) {
    const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
    const int x1 = std::min(box.x + box.w, width_), y1 = std::min(box.y + box.h, height_);
    if (x0 >= x1 || y0 >= y1) return;
    // The far edges are exclusive, hence the minus one: a box from x 10 to 32 touches columns 0
    // and 1, not 2.
    for (int row = y0 / Cell; row <= (y1 - 1) / Cell; ++row) {
        uint64_t* cell = cells_.data() + static_cast<size_t>(row) * columns_;
        for (int column = x0 / Cell; column <= (x1 - 1) / Cell; ++column)
            cell[column] = Mix(cell[column], hash);
    }
}

const std::vector<SDL_Rect>& DirtyRegion::Changed(size_t most) {
    changed_.clear();
    changedPixels_ = 0;
    if (width_ == 0 || height_ == 0) return changed_;
    if (!keptValid_) {
        changed_.push_back({0, 0, width_, height_});
        changedPixels_ = static_cast<long>(width_) * height_;
        return changed_;
    }
    // Runs of changed cells along each row, each joined to a run of the same columns that ends just above.
    constexpr size_t TooManyRuns = 512;  // a frame changed all over: drawn whole
    runs_.clear();
    for (int row = 0; row < rows_ && runs_.size() < TooManyRuns; ++row) {
        const size_t base = static_cast<size_t>(row) * columns_;
        for (int column = 0; column < columns_;) {
            if (cells_[base + column] == kept_[base + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && cells_[base + column] != kept_[base + column]) ++column;
            // Only a rectangle whose bottom edge is this row can grow, so one with an unchanged
            // row below it stays closed.
            const auto above = std::find_if(runs_.begin(), runs_.end(), [&](const CellRect& r) {
                return r.x0 == first && r.x1 == column && r.y1 == row;
            });
            if (above != runs_.end())
                above->y1 = row + 1;
            else
                runs_.push_back({first, row, column, row + 1});
        }
    }
    // The scan stops early at the limit, so runs_ may miss changed cells and only the whole target
    // is sure to cover them.
    if (runs_.size() >= TooManyRuns) {
        changed_.push_back({0, 0, width_, height_});
        changedPixels_ = static_cast<long>(width_) * height_;
        return changed_;
    }
    if (runs_.empty()) return changed_;
    Join(std::max<size_t>(most, 1));
    for (const CellRect& r : runs_) {
        // The last column and row may be partial cells, so their rectangles are cut to the target.
        const SDL_Rect px{r.x0 * Cell, r.y0 * Cell, std::min(r.x1 * Cell, width_) - r.x0 * Cell,
                          std::min(r.y1 * Cell, height_) - r.y0 * Cell};
        changed_.push_back(px);
        changedPixels_ += static_cast<long>(px.w) * px.h;
    }
    if (changedPixels_ > WholeShare * static_cast<float>(width_) * static_cast<float>(height_)) {
        changed_.assign(1, SDL_Rect{0, 0, width_, height_});
        changedPixels_ = static_cast<long>(width_) * height_;
    }
    return changed_;
}

void DirtyRegion::Join(size_t most) {
    // Many scattered runs: their bounding rectangle, rather than many walks of the frame.
    constexpr size_t ManyRuns = 192;
    if (runs_.size() > ManyRuns) {
        CellRect all = runs_.front();
        for (const CellRect& r : runs_)
            all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1),
                   std::max(all.y1, r.y1)};
        runs_.assign(1, all);
        return;
    }
    // 2048 / 256 gives 8 cells. Above the limit of rectangles the cheapest pair is joined at any
    // cost; at or below it, only while the union adds 8 cells or fewer.
    const long slack = MergePixels / (Cell * Cell);  // in cells
    while (runs_.size() > 1) {
        size_t bestA = 0, bestB = 1;
        long bestExtra = -1;
        // Runs come in the order of their first rows, so near ones are near in the list: each is tried
        // with the next few only, which keeps a frame of many small changes cheap to join.
        constexpr size_t Near = 12;
        for (size_t a = 0; a < runs_.size(); ++a)
            for (size_t b = a + 1; b < runs_.size() && b <= a + Near; ++b) {
                const CellRect& p = runs_[a];
                const CellRect& q = runs_[b];
                const CellRect u{std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1),
                                 std::max(p.y1, q.y1)};
                const long extra = u.Area() - p.Area() - q.Area();
                if (bestExtra < 0 || extra < bestExtra) {
                    // Overlapping rectangles can make extra negative; it is stored as 0 because a
                    // negative bestExtra means that no pair has been tried yet.
                    bestExtra = std::max(extra, 0l);
                    bestA = a;
                    bestB = b;
                }
            }
        if (runs_.size() <= most && bestExtra > slack) break;
        CellRect& p = runs_[bestA];
        const CellRect q = runs_[bestB];
        p = {std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
        // bestB is always greater than bestA, so the erase does not move the joined rectangle.
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

// The swap leaves the older folds in cells_, so Begin must reset them before the next Add.
void DirtyRegion::Keep() {
    kept_.swap(cells_);
    keptValid_ = true;
}

void DirtyRegion::Forget() {
    keptValid_ = false;
}

void DirtyRegion::Spoil(const SDL_Rect& rect) {
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, width_), y1 = std::min(rect.y + rect.h, height_);
    for (int row = y0 / Cell; x0 < x1 && row <= (y1 - 1) / Cell && y0 < y1; ++row)
        for (int column = x0 / Cell; column <= (x1 - 1) / Cell; ++column)
            kept_[static_cast<size_t>(row) * columns_ + column] ^= 1;  // matches no fold
}

}  // namespace engine
