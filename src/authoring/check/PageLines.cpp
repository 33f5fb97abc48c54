// The lines of a page being checked, and the columns a user sees in them.
#include "PageLines.h"

#include "Graphemes.h"
#include "Utf8Decode.h"

#include <algorithm>
#include <cstring>

namespace authoring {

// Records the byte offset at which each line starts, then answers every question about lines and
// columns from that table. The first entry is 0 even for an empty text, so there is at least one
// line. For "a\nb\n" the starts are 0, 2 and 4, and the last is dropped, which leaves two lines.
// Only a view of the text is kept, so the text must outlive this object.
TPageLines::TPageLines(std::string_view text, bool isUtf8) : text_(text), isUtf8_(isUtf8) {
    starts_.push_back(0);
    for (std::size_t pos = 0; pos < text.size();) {
        const void* lf = std::memchr(text.data() + pos, '\n', text.size() - pos);
        if (!lf) break;
        pos = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1;
        starts_.push_back(pos);
    }
    // A break at the very end opens no further line, as in the editor.
    if (starts_.size() > 1 && starts_.back() == text.size()) starts_.pop_back();
}

std::string_view TPageLines::Line(int line) const noexcept {
    const std::size_t start = LineStart(line);
    // The last line may end with the text's final break.
    std::size_t end = line + 1 < Count() ? LineStart(line + 1) - 1 : text_.size();
    if (line + 1 == Count() && end > start && text_[end - 1] == '\n') --end;
    return text_.substr(start, end - start);
}

int TPageLines::LineOf(std::size_t offset) const noexcept {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return static_cast<int>(after - starts_.begin()) - 1;
}

int TPageLines::ColumnOf(std::size_t offset) const noexcept {
    const int line = LineOf(offset);
    const std::string_view text = Line(line);
    // An offset on the line's break counts as the line's end.
    const std::size_t inLine = std::min(offset - LineStart(line), text.size());
    if (!isUtf8_) return static_cast<int>(inLine);
    return utf8::MeasureBytes(text, 0, inLine).Columns;
}

int TPageLines::ColumnsBetween(std::size_t from, std::size_t to) const noexcept {
    const int line = LineOf(from);
    const std::string_view text = Line(line);
    const std::size_t start = std::min(from - LineStart(line), text.size());
    // The inner min keeps the unsigned subtraction from wrapping when to lies before the line, and
    // the clamp cuts a range that runs on into later lines. For a line of 5 bytes starting at 10,
    // [12, 30) gives start 2 and end 5.
    const std::size_t end = std::clamp(to - std::min(to, LineStart(line)), start, text.size());
    const int columns = isUtf8_ ? utf8::MeasureBytes(text, 0, end).Columns - utf8::MeasureBytes(text, 0, start).Columns
                                : static_cast<int>(end - start);
    return std::max(columns, 1);
}

std::size_t TPageLines::OffsetOfCharacter(int line, int characters) const noexcept {
    // A line number out of range falls to the nearest line, so the starts are not read outside the
    // table.
    line = std::clamp(line, 0, Count() - 1);
    const std::string_view text = Line(line);
    std::size_t at = 0;
    if (!isUtf8_) {
        // Negative counts become 0 before the cast, which would otherwise make them huge.
        at = std::min(static_cast<std::size_t>(std::max(characters, 0)), text.size());
    } else {
        for (int i = 0; i < characters && at < text.size(); ++i) at += utf8::DecodeAt(text, at).Length;
    }
    return LineStart(line) + at;
}

}  // namespace authoring
