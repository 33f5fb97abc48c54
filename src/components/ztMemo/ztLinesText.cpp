// Texts held as lines.
#include "ztLinesText.h"

#include <algorithm>
#include <cstring>

namespace zt {

namespace {

// Calls piece(view) for each part of text between CR LF pairs.
template <typename F>
void forEachCrLfPiece(std::string_view text, F&& piece) {
    // The tail after the last break is passed on even when empty, so there is one more piece than
    // breaks: "" gives one empty piece, and "a\r\n" gives "a" and "".
    std::size_t start = 0;
    for (;;) {
        std::size_t brk = text.find("\r\n", start);
        if (brk == std::string_view::npos) {
            piece(text.substr(start));
            return;
        }
        piece(text.substr(start, brk - start));
        start = brk + 2;
    }
}

}  // namespace

TLinesText TLinesText::FromCrLf(std::string text, std::size_t minBlock) {
    TLinesText out;
    if (text.size() < minBlock) {
        forEachCrLfPiece(text, [&](std::string_view p) { out.Lines.emplace_back(p); });
        return out;
    }
    // The string moves into its shared home before it is cut, since the slices point at the
    // block's bytes; moving the pointer into Blocks afterwards leaves those bytes where they are.
    auto block = std::make_shared<const std::string>(std::move(text));
    forEachCrLfPiece(*block, [&](std::string_view p) { out.Lines.push_back(TLineText::Slice(p)); });
    out.Blocks.push_back(std::move(block));
    return out;
}

TLinesText TLinesText::OneLine(std::string_view s) {
    TLinesText out;
    out.Lines.emplace_back(s);
    return out;
}

TLinesText TLinesText::Copy() const {
    TLinesText out;
    out.Blocks = Blocks;
    out.Lines.reserve(Lines.size());
    for (const TLineText& l : Lines) out.Lines.push_back(l.IsSlice() ? TLineText::Slice(l.View()) : l.Copy());
    return out;
}

// Line breaks are kept as they were: "a|b" joined with "c|d" gives "a|bc|d", three lines out of
// two and two.
void TLinesText::Append(TLinesText&& tail) {
    if (tail.Lines.empty()) return;
    if (Lines.empty()) {
        *this = std::move(tail);
        return;
    }
    // With an empty first line in tail the last line here stays untouched, a slice included;
    // otherwise the joined line becomes a copy of its own.
    if (!tail.Lines[0].empty()) {
        std::string joined(Lines.back().View());
        joined += tail.Lines[0].View();
        Lines.back() = TLineText(joined);
    }
    Lines.reserve(Lines.size() + tail.Lines.size() - 1);
    for (std::size_t k = 1; k < tail.Lines.size(); ++k) Lines.push_back(std::move(tail.Lines[k]));
    // Moved lines may be slices of tail's blocks, so those must be held here too; a block both
    // texts share is held once.
    for (TTextBlock& b : tail.Blocks)
        if (std::find(Blocks.begin(), Blocks.end(), b) == Blocks.end()) Blocks.push_back(std::move(b));
}

std::size_t TLinesText::CrLfSize() const noexcept {
    if (Lines.empty()) return 0;
    // Lines "ab" and "c" give 2 for the one break and 3 characters, 5 in all.
    std::size_t n = 2 * (Lines.size() - 1);
    for (const TLineText& l : Lines) n += l.size();
    return n;
}

std::string TLinesText::CrLf() const {
    std::string out;
    out.reserve(CrLfSize());
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i) out += "\r\n";
        out += Lines[i].View();
    }
    return out;
}

}  // namespace zt
