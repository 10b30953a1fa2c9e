#pragma once

#include <cstddef>
#include <vector>

namespace zelvo {

/// Entries that can be stepped back and forth over.
template <class Entry>
class EditHistoryStack {
public:
    /// Returns the entries that had been undone, which can now never be redone.
    std::vector<Entry> push(Entry entry) {
        std::vector<Entry> dropped(entries_.begin() + static_cast<std::ptrdiff_t>(done_), entries_.end());
        entries_.resize(done_++);
        entries_.push_back(std::move(entry));
        return dropped;
    }

    // Each gives the entry that it stepped over, or null at the end.
    const Entry* undo() { return done_ > 0 ? &entries_[--done_] : nullptr; }
    const Entry* redo() { return done_ < entries_.size() ? &entries_[done_++] : nullptr; }

private:
    std::vector<Entry> entries_;
    std::size_t done_ = 0;
};

}  // namespace zelvo
