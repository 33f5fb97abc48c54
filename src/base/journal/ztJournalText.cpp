// The text of a journal's record as the editor hands it over.
#include "ztJournalText.h"

#include <algorithm>

namespace zt {

namespace {

constexpr std::string_view kBreak = "\r\n";

// bytes with each lone CR and LF written as CR LF.
void appendWidened(std::string_view bytes, std::string& out) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c != '\r' && c != '\n') continue;
        out.append(bytes.substr(start, at - start));
        out += kBreak;
        if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        start = at + 1;
    }
    out.append(bytes.substr(start));
}

}  // namespace

void TJournalText::Copy(std::string_view bytes) {
    if (bytes.empty()) return;
    size_ += bytes.size();
    own_ += bytes;
    if (pieces_.empty()) return;
    if (pieces_.back().Data == nullptr)
        pieces_.back().Size += bytes.size();
    else
        pieces_.push_back({nullptr, bytes.size(), 0, false});
}

void TJournalText::Break() {
    if (pieces_.empty() || pieces_.back().Data == nullptr || pieces_.back().BreakAfter) {
        Copy(kBreak);
        return;
    }
    pieces_.back().BreakAfter = true;
    size_ += kBreak.size();
}

void TJournalText::Share(std::string_view bytes, const TBlock& block, std::size_t loneBreaks) {
    if (bytes.empty()) return;
    const std::string* in = block.get();
    if (in == nullptr || bytes.data() < in->data() ||
        bytes.size() > in->size() - static_cast<std::size_t>(bytes.data() - in->data())) {
        Copy(bytes);
        return;
    }
    // Bytes of two blocks never join, even where one ends right where the other starts.
    const bool sameBlock = in == last_;
    if (!sameBlock) {
        if (std::find(blocks_.begin(), blocks_.end(), block) == blocks_.end()) blocks_.push_back(block);
        last_ = in;
    }
    // What was copied before the first shared piece is a piece of its own.
    if (pieces_.empty() && !own_.empty()) pieces_.push_back({nullptr, own_.size(), 0, false});
    size_ += bytes.size() + loneBreaks;
    if (sameBlock && loneBreaks == 0 && !pieces_.empty()) {
        TPiece& last = pieces_.back();
        if (last.Data != nullptr && !last.BreakAfter && last.LoneBreaks == 0 && last.Data + last.Size == bytes.data()) {
            last.Size += bytes.size();
            return;
        }
    }
    pieces_.push_back({bytes.data(), bytes.size(), loneBreaks, false});
}

void TJournalText::AppendTo(std::string& out) const {
    if (pieces_.empty()) {
        out += own_;
        return;
    }
    std::size_t own = 0;
    for (const TPiece& p : pieces_) {
        if (p.Data == nullptr) {
            out.append(own_, own, p.Size);
            own += p.Size;
        } else if (p.LoneBreaks == 0) {
            out.append(p.Data, p.Size);
        } else {
            appendWidened({p.Data, p.Size}, out);
        }
        if (p.BreakAfter) out += kBreak;
    }
}

std::string TJournalText::Bytes() const {
    std::string out;
    out.reserve(size_);
    AppendTo(out);
    return out;
}

}  // namespace zt
