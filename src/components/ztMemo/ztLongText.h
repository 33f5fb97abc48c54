// The characters of a very long line (a minified page or script of many megabytes) as a list of
// pieces of at most a few tens of kilobytes: a key anywhere in the line changes one piece and the
// offsets after it, never the rest of the line. Pieces read from a file stay in the file's bytes
// until they are edited, so that the first key after an open copies one piece, not the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

class TLongText {
public:
    // The bytes that pieces may still lie in; kept alive by the text.
    using TBlock = std::shared_ptr<const std::string>;

    // s copied into pieces of the text's own.
    explicit TLongText(std::string_view s);
    // s where it lies, in `block` (which holds it).
    TLongText(std::string_view s, TBlock block);
    TLongText(const TLongText&) = delete;
    TLongText& operator=(const TLongText&) = delete;

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    // Bytes of the text's own, the unused room of its pieces included.
    [[nodiscard]] std::size_t Capacity() const noexcept;

    // The whole line in one piece: gathered once after a change, then kept until the next one.
    [[nodiscard]] std::string_view View();
    // Characters [from, to) in one piece: where they lie when one piece holds them all, else
    // gathered (a part as long as a row of the screen costs what it holds).
    [[nodiscard]] std::string_view Range(std::size_t from, std::size_t to);
    [[nodiscard]] char At(std::size_t i) const noexcept;

    void Insert(std::size_t at, std::string_view s);
    void Erase(std::size_t at, std::size_t n);
    // The characters from `at` on moved into a text of their own, this one keeping [0, at): a
    // line broken in two, where only the piece that holds `at` is copied.
    [[nodiscard]] std::unique_ptr<TLongText> SplitOff(std::size_t at);
    // The characters of `tail` moved after this text's, `tail` left empty: two lines joined.
    void Append(TLongText&& tail);

private:
    TLongText();

    struct TPiece {
        const char* Data = nullptr;
        std::uint32_t Size = 0;
        std::uint32_t Room = 0;  // 0: the bytes lie in the block; else the size of Own
        std::unique_ptr<char[]> Own;
    };

    // A piece of the text's own holding a copy of [data, data + n), with room for keys after it.
    [[nodiscard]] static TPiece ownPiece(const char* data, std::size_t n);
    // The piece that holds character i (i < size), or for i == size the last one.
    [[nodiscard]] std::size_t pieceAt(std::size_t i) const noexcept;
    // Piece k with bytes of its own and room for `extra` more.
    TPiece& own(std::size_t k, std::size_t extra);
    void splitIfLarge(std::size_t k);
    void renumberFrom(std::size_t k) noexcept;
    void changed() noexcept {
        std::string().swap(joined_);
        joinedValid_ = false;
    }

    std::vector<TPiece> pieces_;
    std::vector<std::size_t> starts_;  // offset of each piece in the line
    std::size_t size_ = 0;
    TBlock block_;
    std::string joined_;  // View's copy, and Range's across pieces
    bool joinedValid_ = false;
};

}  // namespace zt
