// The pieces of a long line.
#include "ztLongText.h"

#include <algorithm>
#include <cstring>

namespace zt {

namespace {

// A piece is cut this long, and split again once an edit makes it twice as long: a key moves at
// most that many bytes, and a line of 50 MB has some 1,600 offsets to renumber.
constexpr std::size_t kPiece = 32 * 1024;
// Room a piece gets beyond its bytes when it is copied for an edit, for the keys that follow.
constexpr std::size_t kSlack = 4 * 1024;

}  // namespace

// Room comes out above 0 even for n == 0, which is what marks the piece as the text's own and not
// part of the block.
TLongText::TPiece TLongText::ownPiece(const char* data, std::size_t n) {
    TPiece p;
    p.Own.reset(new char[n + kSlack]);
    if (n) std::memcpy(p.Own.get(), data, n);
    p.Data = p.Own.get();
    p.Size = static_cast<std::uint32_t>(n);
    p.Room = static_cast<std::uint32_t>(n + kSlack);
    return p;
}

TLongText::TLongText(std::string_view s) : size_(s.size()) {
    // The second condition makes an empty s run the loop once, so that there is at least one
    // piece, which pieceAt and renumberFrom rely on. 70,000 bytes become pieces of 32,768, 32,768
    // and 4,464.
    for (std::size_t at = 0; at < s.size() || pieces_.empty(); at += kPiece) {
        starts_.push_back(at);
        pieces_.push_back(ownPiece(s.data() + at, std::min(kPiece, s.size() - at)));
    }
}

TLongText::TLongText(std::string_view s, TBlock block) : size_(s.size()), block_(std::move(block)) {
    for (std::size_t at = 0; at < s.size() || pieces_.empty(); at += kPiece) {
        // Room stays 0, so own copies the piece before its first edit and the shared bytes are
        // never written to.
        TPiece p;
        p.Data = s.data() + at;
        p.Size = static_cast<std::uint32_t>(std::min(kPiece, s.size() - at));
        starts_.push_back(at);
        pieces_.push_back(std::move(p));
    }
}

std::size_t TLongText::Capacity() const noexcept {
    std::size_t n = joined_.capacity();
    for (const TPiece& p : pieces_) n += p.Room;
    return n;
}

std::size_t TLongText::pieceAt(std::size_t i) const noexcept {
    // The first start is 0, so the search never stops at the beginning and the subtraction cannot
    // wrap. With starts 0 and 32,768, offset 32,767 lies in piece 0 and 32,768 in piece 1.
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), i);
    return static_cast<std::size_t>(it - starts_.begin()) - 1;
}

char TLongText::At(std::size_t i) const noexcept {
    const std::size_t k = pieceAt(i);
    return pieces_[k].Data[i - starts_[k]];
}

// The view points into the only piece or into joined_, so it holds only until the next change of
// the text.
std::string_view TLongText::View() {
    if (pieces_.size() == 1) return {pieces_[0].Data, pieces_[0].Size};
    if (!joinedValid_) {
        joined_.clear();
        joined_.reserve(size_);
        for (const TPiece& p : pieces_) joined_.append(p.Data, p.Size);
        joinedValid_ = true;
    }
    return joined_;
}

std::string_view TLongText::Range(std::size_t from, std::size_t to) {
    if (from >= to) return {};
    const std::size_t k = pieceAt(from);
    if (to <= starts_[k] + pieces_[k].Size) return {pieces_[k].Data + (from - starts_[k]), to - from};
    if (joinedValid_) return std::string_view(joined_).substr(from, to - from);
    // One buffer serves every text on the thread: a gathered result is overwritten by the next
    // call that gathers, so it must be used or copied before then.
    thread_local std::string gathered;
    gathered.clear();
    for (std::size_t j = k, at = from; at < to; ++j) {
        const std::size_t off = at - starts_[j];
        const std::size_t n = std::min<std::size_t>(pieces_[j].Size - off, to - at);
        gathered.append(pieces_[j].Data + off, n);
        at += n;
    }
    return gathered;
}

// The returned reference points into pieces_ and ends with any insertion or removal there. A piece
// in the block has Room 0 and is copied here even when extra is 0.
TLongText::TPiece& TLongText::own(std::size_t k, std::size_t extra) {
    TPiece& p = pieces_[k];
    if (p.Room != 0 && p.Size + extra <= p.Room) return p;
    const std::size_t room = p.Size + extra + kSlack;
    std::unique_ptr<char[]> fresh(new char[room]);
    // The old bytes are copied before Own is replaced, since Data may point into the very array
    // that the assignment frees.
    if (p.Size) std::memcpy(fresh.get(), p.Data, p.Size);
    p.Own = std::move(fresh);
    p.Data = p.Own.get();
    p.Room = static_cast<std::uint32_t>(room);
    return p;
}

// at may be 0 to size(), the end falling in the last piece. s must not view this text's own bytes,
// which own may free and the memmove shifts before s is copied.
void TLongText::Insert(std::size_t at, std::string_view s) {
    if (s.empty()) return;
    const std::size_t k = pieceAt(at);
    const std::size_t off = at - starts_[k];
    TPiece& p = own(k, s.size());
    char* d = p.Own.get();
    std::memmove(d + off + s.size(), d + off, p.Size - off);
    std::memcpy(d + off, s.data(), s.size());
    p.Size += static_cast<std::uint32_t>(s.size());
    size_ += s.size();
    // The split comes first because it adds pieces; the offsets after k are then recounted from
    // the final sizes.
    splitIfLarge(k);
    renumberFrom(k + 1);
    changed();
}

// A range past the end is cut to what is there. Erasing 32,800 bytes at 32,760 from pieces of
// 32,768, 32,768 and 4,464 takes 8 from the first, drops the second whole and takes 24 from the
// third, leaving 32,760 and 4,440.
void TLongText::Erase(std::size_t at, std::size_t n) {
    n = std::min(n, size_ - std::min(at, size_));
    if (n == 0) return;
    std::size_t k = pieceAt(at);
    const std::size_t first = k;
    std::size_t off = at - starts_[k];
    size_ -= n;
    while (n > 0) {
        const std::size_t take = std::min<std::size_t>(n, pieces_[k].Size - off);
        // A piece taken whole is dropped without copying it, and k stays, as the next piece has
        // moved into its place. The last remaining piece is kept and emptied instead, so the list
        // never runs out.
        if (take == pieces_[k].Size && pieces_.size() > 1) {
            pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(k));
            starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            TPiece& p = own(k, 0);
            std::memmove(p.Own.get() + off, p.Own.get() + off + take, p.Size - off - take);
            p.Size -= static_cast<std::uint32_t>(take);
            ++k;
        }
        n -= take;
        off = 0;
    }
    // The start of the first piece touched may itself be out of date if that piece was dropped, so
    // recounting begins there and not after it.
    renumberFrom(std::max<std::size_t>(first, 1));
    changed();
}

TLongText::TLongText() : pieces_(1), starts_(1, 0) {}

std::unique_ptr<TLongText> TLongText::SplitOff(std::size_t at) {
    std::unique_ptr<TLongText> tail(new TLongText());
    at = std::min(at, size_);
    tail->pieces_.clear();
    // Both texts hold the block from here on, as either may keep pieces that lie in it.
    tail->block_ = block_;
    if (at < size_) {
        std::size_t k = pieceAt(at);
        const std::size_t off = at - starts_[k];
        if (off > 0) {
            // The piece that holds `at` is cut: its part in the file's bytes stays there, a part
            // of the text's own is copied.
            TPiece& p = pieces_[k];
            TPiece rest;
            if (p.Room == 0) {
                rest.Data = p.Data + off;
                rest.Size = p.Size - static_cast<std::uint32_t>(off);
            } else {
                rest = ownPiece(p.Data + off, p.Size - off);
            }
            // The cut piece keeps its array and room; only its size shrinks. Breaking at 40,000 a
            // line of 32,768, 32,768 and 4,464 leaves 32,768 and 7,232 here and gives 25,536 and
            // 4,464 to the tail.
            p.Size = static_cast<std::uint32_t>(off);
            tail->pieces_.push_back(std::move(rest));
            ++k;
        }
        const auto from = pieces_.begin() + static_cast<std::ptrdiff_t>(k);
        tail->pieces_.insert(tail->pieces_.end(), std::make_move_iterator(from),
                             std::make_move_iterator(pieces_.end()));
        pieces_.erase(from, pieces_.end());
    }
    // Either side may be left without characters, at 0 or at the end; an empty piece keeps the
    // rule of at least one.
    if (pieces_.empty()) pieces_.emplace_back();
    if (tail->pieces_.empty()) tail->pieces_.emplace_back();
    // The starts kept here are still right, as nothing before the cut moved; the tail's are
    // counted afresh.
    starts_.resize(pieces_.size());
    tail->starts_.resize(tail->pieces_.size());
    tail->renumberFrom(1);
    tail->size_ = size_ - at;
    size_ = at;
    changed();
    return tail;
}

void TLongText::Append(TLongText&& tail) {
    if (tail.size_ == 0) return;
    if (tail.block_ && tail.block_ != block_) {
        if (!block_) {
            block_ = tail.block_;
        } else {
            // Pieces of another file's bytes become the text's own: one block is kept alive.
            for (TPiece& p : tail.pieces_)
                if (p.Room == 0 && p.Size > 0) p = ownPiece(p.Data, p.Size);
        }
    }
    // The empty placeholder piece goes, so that the tail's pieces can start the list.
    if (size_ == 0) {
        pieces_.clear();
        starts_.clear();
    }
    // Pieces from k on are new and get their starts below. Merging into the last piece changes
    // only its size, not its own start.
    std::size_t k = pieces_.size();
    for (TPiece& p : tail.pieces_) {
        if (p.Size == 0) continue;
        if (!pieces_.empty() && pieces_.back().Size + p.Size <= kPiece) {
            // Two small pieces where the lines meet become one.
            TPiece& last = own(pieces_.size() - 1, p.Size);
            std::memcpy(last.Own.get() + last.Size, p.Data, p.Size);
            last.Size += p.Size;
            continue;
        }
        pieces_.push_back(std::move(p));
        starts_.push_back(0);
    }
    renumberFrom(k);
    size_ += tail.size_;
    // The tail is left as a usable empty text, with one empty piece starting at 0.
    tail.pieces_.clear();
    tail.pieces_.emplace_back();
    tail.starts_.assign(1, 0);
    tail.size_ = 0;
    tail.changed();
    changed();
}

// Exactly 65,536 bytes stay whole. A piece of 32,768 that takes in 40,000 more has 72,768 and
// becomes 32,768, 32,768 and 7,232.
void TLongText::splitIfLarge(std::size_t k) {
    if (pieces_[k].Size <= 2 * kPiece) return;
    // The piece's bytes, cut into pieces of kPiece, each with its own room.
    const TPiece big = std::move(pieces_[k]);
    std::vector<TPiece> cut;
    for (std::size_t at = 0; at < big.Size; at += kPiece)
        cut.push_back(ownPiece(big.Data + at, std::min<std::size_t>(kPiece, big.Size - at)));
    const auto at = static_cast<std::ptrdiff_t>(k);
    pieces_.erase(pieces_.begin() + at);
    pieces_.insert(pieces_.begin() + at, std::make_move_iterator(cut.begin()), std::make_move_iterator(cut.end()));
    // Places for the added pieces keep starts_ as long as pieces_; their values are filled in by
    // renumberFrom.
    starts_.insert(starts_.begin() + at + 1, cut.size() - 1, 0);
    renumberFrom(k + 1);
}

// Each start comes from the one before it, so the starts before k must already be right and both
// lists equally long.
void TLongText::renumberFrom(std::size_t k) noexcept {
    starts_[0] = 0;
    for (std::size_t j = std::max<std::size_t>(k, 1); j < pieces_.size(); ++j)
        starts_[j] = starts_[j - 1] + pieces_[j - 1].Size;
}

}  // namespace zt
