// A text of one or more lines held as lines: what a deletion takes out of the line store and an
// insertion puts in, so that a block of lines moves between the store and the undo history as it is
// instead of being joined into one string and cut up again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ztLineText.h"
#include "ztTypes.h"

namespace zt {

// The shared blocks that slices point into; a holder keeps the bytes alive.
using TTextBlock = std::shared_ptr<const std::string>;

// The lines of a text, in one array: a text of one line (a typed character, a removed word, what
// most edits are) is kept without a block of memory of its own.
class TLineList {
public:
    TLineList() noexcept = default;
    TLineList(TLineList&& o) noexcept { *this = std::move(o); }
    TLineList& operator=(TLineList&& o) noexcept {
        if (this != &o) {
            one_ = std::move(o.one_);
            many_ = std::move(o.many_);
            count_ = std::exchange(o.count_, 0);
            inMany_ = std::exchange(o.inMany_, false);
            o.many_.clear();
        }
        return *this;
    }
    TLineList(const TLineList&) = delete;
    TLineList& operator=(const TLineList&) = delete;
    ~TLineList() = default;

    [[nodiscard]] std::size_t size() const noexcept { return inMany_ ? many_.size() : count_; }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    [[nodiscard]] TLineText* begin() noexcept { return inMany_ ? many_.data() : &one_; }
    [[nodiscard]] TLineText* end() noexcept { return begin() + size(); }
    [[nodiscard]] const TLineText* begin() const noexcept { return inMany_ ? many_.data() : &one_; }
    [[nodiscard]] const TLineText* end() const noexcept { return begin() + size(); }
    [[nodiscard]] TLineText& operator[](std::size_t i) noexcept { return begin()[i]; }
    [[nodiscard]] const TLineText& operator[](std::size_t i) const noexcept { return begin()[i]; }
    [[nodiscard]] TLineText& front() noexcept { return *begin(); }
    [[nodiscard]] TLineText& back() noexcept { return end()[-1]; }
    [[nodiscard]] const TLineText& back() const noexcept { return end()[-1]; }

    void reserve(std::size_t n) {
        if (n > 1) toMany(n);
    }
    void push_back(TLineText&& l) {
        if (!inMany_ && count_ == 0) {
            one_ = std::move(l);
            count_ = 1;
            return;
        }
        if (!inMany_) toMany(2);
        many_.push_back(std::move(l));
    }
    template <typename... A>
    void emplace_back(A&&... args) {
        push_back(TLineText(std::forward<A>(args)...));
    }

private:
    void toMany(std::size_t n) {
        if (!inMany_) {
            many_.reserve(std::max<std::size_t>(n, 2));
            if (count_) many_.push_back(std::move(one_));
            count_ = 0;
            inMany_ = true;
        } else {
            many_.reserve(n);
        }
    }

    TLineText one_;
    std::vector<TLineText> many_;
    std::uint32_t count_ = 0;  // of one_, while many_ is not in use
    bool inMany_ = false;
};

struct TLinesText {
    // At least one line once built; the pieces between CR LF breaks.
    TLineList Lines;
    // The blocks that slices among the lines lie in.
    std::vector<TTextBlock> Blocks;

    // text cut at every CR LF pair (a lone CR or LF stays a character of its line). A text of
    // at least minBlock bytes becomes a block the lines are slices of; a shorter one is copied.
    [[nodiscard]] static TLinesText FromCrLf(std::string text, std::size_t minBlock = 64 * 1024);
    // A single line, copied.
    [[nodiscard]] static TLinesText OneLine(std::string_view s);

    // A copy: slices stay slices of the same blocks, lines of their own are copied.
    [[nodiscard]] TLinesText Copy() const;
    [[nodiscard]] std::size_t LineCount() const noexcept { return Lines.size(); }
    // The text with CR LF between lines, and its length.
    [[nodiscard]] std::string CrLf() const;
    [[nodiscard]] std::size_t CrLfSize() const noexcept;
    // No characters and no line break.
    [[nodiscard]] bool Empty() const noexcept { return Lines.size() <= 1 && (Lines.empty() || Lines[0].empty()); }
    // tail joined on: its first line continues the last line here.
    void Append(TLinesText&& tail);

    // Where the text ends when it starts at start.
    [[nodiscard]] TCaretPos EndFrom(TCaretPos start) const noexcept {
        if (Lines.size() <= 1) return {start.Col + static_cast<int>(Lines.empty() ? 0 : Lines[0].size()), start.Line};
        return {static_cast<int>(Lines.back().size()), start.Line + static_cast<int>(Lines.size()) - 1};
    }
};

}  // namespace zt
