// A list of strings in which every entry carries an integer tag (a style index).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt {

class TztStringList {
public:
    struct TEntry {
        std::string Text;
        int Tag = 0;
        friend bool operator==(const TEntry&, const TEntry&) = default;
    };

    // Appends an entry and returns its index; duplicates are kept, nothing is sorted.
    int Add(std::string text) { return Add(std::move(text), 0); }
    int Add(std::string text, int tag);

    // Index errors raise "Incorrect index of list item " and the index; nothing changes.
    [[nodiscard]] const std::string& Get(int i) const;
    [[nodiscard]] const std::string& operator[](int i) const { return Get(i); }
    [[nodiscard]] int Tag(int i) const;
    void SetTag(int i, int tag);

    [[nodiscard]] int Count() const noexcept { return static_cast<int>(entries_.size()); }
    [[nodiscard]] bool Empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] const std::vector<TEntry>& Entries() const noexcept { return entries_; }

    void Clear() noexcept;
    // Copies texts and tags.
    void Assign(const TztStringList& src);
    void Assign(std::vector<TEntry> entries);

    // Grows with every change, so that tables derived from the list know when to be rebuilt.
    [[nodiscard]] std::uint64_t ChangeCount() const noexcept { return changes_; }

private:
    void checkIndex(int i) const;

    std::vector<TEntry> entries_;
    std::uint64_t changes_ = 0;
};

}  // namespace zt
