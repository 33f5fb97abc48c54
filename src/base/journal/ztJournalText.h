// The text of a journal's record as the editor hands it over: bytes copied, and pieces of blocks
// that never change, which it holds until the writer thread has written them, so that a large text
// put back (an undone deletion, a paste) costs the editor's thread no copy of its bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

class TJournalText {
public:
    // Bytes that are never changed while someone holds them.
    using TBlock = std::shared_ptr<const std::string>;

    TJournalText() = default;
    explicit TJournalText(std::string bytes) : own_(std::move(bytes)), size_(own_.size()) {}

    // bytes appended as a copy.
    void Copy(std::string_view bytes);
    // bytes, which lie in block, appended where they lie; block is held from now on. loneBreaks:
    // bytes hold that many lone CRs and LFs, and each is a line break to be written as CR LF.
    void Share(std::string_view bytes, const TBlock& block, std::size_t loneBreaks = 0);
    // A line break: CR LF.
    void Break();

    [[nodiscard]] std::size_t Size() const noexcept { return size_; }
    void AppendTo(std::string& out) const;
    [[nodiscard]] std::string Bytes() const;
    // How many blocks it holds, and in how many pieces its bytes lie.
    [[nodiscard]] std::size_t Blocks() const noexcept { return blocks_.size(); }
    [[nodiscard]] std::size_t Pieces() const noexcept { return pieces_.size(); }

private:
    // Data null: the next Size bytes of own_. BreakAfter: a CR LF follows the piece.
    struct TPiece {
        const char* Data;
        std::size_t Size;
        std::size_t LoneBreaks;
        bool BreakAfter;
    };

    // Everything copied; while no piece is shared, the whole text.
    std::string own_;
    std::size_t size_ = 0;
    std::vector<TPiece> pieces_;
    std::vector<TBlock> blocks_;
    // The block shared last, in which the last shared piece lies.
    const std::string* last_ = nullptr;
};

}  // namespace zt
