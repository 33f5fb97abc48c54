// Painting: frame, margin, gutter, bars, then each row composed in the row image and copied in
// one block, so the window never shows a half-drawn row and its background is never erased.
#include <algorithm>

#include "ztBevel.h"
#include "ztCustomMemo.h"
#include "ztRowParts.h"

namespace zt {

void TztCustomMemo::Paint(TztCanvas& canvas) {
    if (doc_->UpdateLevel() > 0) return;
    const bool measured = ensureMetrics();
    styles_.SetBkColor(0, BkColor);
    const TRect tr = TextRect();
    if (!lineBitmap_) lineBitmap_ = canvas.CreateRowImage();
    lineBitmap_->SetSize(std::max(tr.Width(), 0), std::max(LineHeight, 0));
    lineBitmap_->Canvas().SetFont(font_);

    DrawBevel(canvas, {0, 0, Width(), Height()}, TBevelStyle::bsSunken);
    // The margin stays white whatever BkColor is.
    for (int k = 1; k <= TextMargin; ++k) canvas.Line({tr.Left - k, tr.Top}, {tr.Left - k, tr.Bottom + 1}, clWhite);
    UpdateGutterBounds();
    if (GutterWidth >= 2) gutter_.Paint(canvas);
    UpdateScrollBars();
    if (VertBarShown()) vertBar_.Paint(canvas);
    if (HorzBarShown()) horzBar_.Paint(canvas);
    if (VertBarShown() && HorzBarShown())
        canvas.FillRect(
            {vertBar_.Left, horzBar_.Top + 1, vertBar_.Left + vertBar_.Width, horzBar_.Top + horzBar_.Height},
            clSilver);

    canvas.IntersectClipRect(tr);
    if (!measured) {
        canvas.FillRect(tr, BkColor);
        return;
    }
    const TRect clip = canvas.ClipBox();
    const int first = PointToPos(clip.Left, clip.Top).Line;
    const int last = PointToPos(clip.Left, clip.Bottom).Line;
    // Only the lines on screen are coloured now, so a first paint costs the same on any page;
    // the lines below follow when the window is idle.
    UpdateLineAttrs(LastVisibleLine() + 1);
    if (host_ && (AttrsPending() || Lines().MeasurePending())) host_->RequestIdleWork();
    if (clip.IsEmpty()) return;
    for (int i = first; i <= last; ++i) PaintLine(canvas, i);
}

int TztCustomMemo::UpdateLineAttrs(int last) {
    if (!OnGetLineAttrs) return 0;
    TztMemoStrings& lines = doc_->Lines();
    last = std::min(last, lines.Count() - 1);
    int rebuilt = 0;
    // One pass in line order: a line's end state reaches the next line before that one is built.
    // No line above the first changed one and the stale range is stale.
    std::string attrs;
    for (int i = std::min(lines.OwnStaleFrom(), lines.StaleRangeStart()); i <= last; ++i) {
        if (lines.AttrsValid(i)) continue;
        attrs.clear();
        OnGetLineAttrs(*this, i, attrs);
        SetLineAttrs(i, attrs);
        SetAttrsValid(i, true);
        ++rebuilt;
    }
    lines.SweptTo(last + 1);
    return rebuilt;
}

bool TztCustomMemo::AttrsPending() const noexcept {
    const TztMemoStrings& lines = doc_->Lines();
    return OnGetLineAttrs && (lines.OwnStaleCount() > 0 || lines.StaleRangeStart() < lines.Count());
}

bool TztCustomMemo::IdleWork(std::chrono::steady_clock::duration budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    // A few hundred lines at a time, so that the clock is read often enough to stop in time.
    constexpr int kSlice = 256;
    while (AttrsPending()) {
        UpdateLineAttrs(std::min(Lines().OwnStaleFrom(), Lines().StaleRangeStart()) + kSlice - 1);
        if (std::chrono::steady_clock::now() >= until) return true;
    }
    // Then the widths of a UTF-8 document's lines in cells, for the horizontal scroll range.
    if (doc_->IsUtf8) {
        TztMemoStrings& lines = doc_->Lines();
        lines.CountCells(true);
        const int was = lines.MaxLength();
        while (lines.MeasureLines(kSlice) && std::chrono::steady_clock::now() < until) {}
        if (lines.MaxLength() != was) UpdateScrollBars();
        return lines.MeasurePending();
    }
    return false;
}

void TztCustomMemo::PaintLine(TztCanvas& canvas, int lineIndex) {
    const TRect tr = TextRect();
    const TRect cell = CellRect(0, lineIndex - TopLine);
    const TRect row{tr.Left, cell.Top, tr.Right, cell.Bottom};
    if (lineIndex < 0 || lineIndex >= lineCount()) {
        canvas.FillRect(row, BkColor);
        return;
    }
    if (doc_->IsUtf8) {
        // A long line has its column index and is read only where the row shows it.
        const utf8::TColumnIndex* index = columnIndex(lineIndex);
        if (index || !TztLineCells(line(lineIndex), true).Plain()) {
            paintClusters(lineIndex, index);
            finishRow(canvas, lineIndex, row);
            return;
        }
    }
    const int length = static_cast<int>(Lines().Length(lineIndex));
    const int from = std::min(LeftCol, length);
    const int visible = length - from;
    const TRowParts parts = SplitRow(lineIndex, length, visible, LeftCol, SelRange());
    // Columns past the row image's right edge cannot show; drawing stops there, and only the
    // characters that show are read (a very long line is not gathered into one piece to paint).
    const int fits = (tr.Width() + CharWidth - 1) / CharWidth;
    const std::string_view v = Lines().Range(lineIndex, static_cast<std::size_t>(from),
                                             static_cast<std::size_t>(from + std::min(visible, fits)));
    // The styles of the columns shown. Without a handler everything is style 0; missing
    // attributes read as style 0 too.
    std::string& attrs = rowAttrs_;
    attrs.clear();
    if (OnGetLineAttrs)
        Lines().DecodeAttrs(lineIndex, static_cast<std::size_t>(from), static_cast<std::size_t>(fits), attrs);
    auto attrAt = [&](int col) -> int {
        const int k = col - from;
        return k < static_cast<int>(attrs.size()) ? static_cast<unsigned char>(attrs[static_cast<std::size_t>(k)]) : 0;
    };

    paintX_ = tr.Left;
    const int bounds[] = {0, parts.SelStart, parts.SelEnd, visible};
    for (int part = 0; part < 3; ++part) {
        const bool selected = part == 1;
        int p = std::min(bounds[part], fits);
        const int end = std::min(bounds[part + 1], fits);
        while (p < end) {
            const int a = attrAt(from + p);
            int q = p + 1;
            while (q < end && attrAt(from + q) == a) ++q;
            DrawRun(v.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(q - p)), a, selected);
            p = q;
        }
    }
    finishRow(canvas, lineIndex, row);
}

void TztCustomMemo::finishRow(TztCanvas& canvas, int lineIndex, const TRect& row) {
    lineBitmap_->Canvas().FillRect({paintX_ - row.Left, 0, row.Width(), LineHeight},
                                   styles_.GetBkColor(GetLineStyle(lineIndex)));
    paintMarks(lineIndex);
    canvas.CopyRowImage(*lineBitmap_, row.Left, row.Top);
}

void TztCustomMemo::paintMarks(int lineIndex) {
    // Red as spelling checkers underline, and the selection's blue for the tag's partner.
    constexpr TColor kUnderline = 0x0000E0;
    constexpr TColor kFrame = 0xC08040;
    TztCanvas& row = lineBitmap_->Canvas();
    const int width = lineBitmap_->Width();
    const TztLineCells cells = LineCells(lineIndex);
    for (const TztTextMarks* layer : {&pairMarks_, &hintMarks_}) {
        for (const TTextMark& mark : layer->OnLine(lineIndex)) {
            const int left = (cells.CellOf(static_cast<std::size_t>(mark.From)) - LeftCol) * CharWidth;
            // Only what the row shows is drawn, however long the marked stretch of a long line is.
            const int right = std::min(
                std::max((cells.CellOf(static_cast<std::size_t>(mark.To)) - LeftCol) * CharWidth, left + CharWidth),
                width + 2);
            if (right <= 0 || left >= width) continue;
            if (mark.Kind == TMarkKind::Frame) {
                row.FrameRect({left, 0, right, LineHeight}, kFrame);
                continue;
            }
            // A wave two pixels high along the row's foot.
            const int bottom = LineHeight - 1;
            // Begun where the row begins when the stretch does further left, in the same phase.
            const int start = left >= 0 ? left : left + -left / 4 * 4;
            for (int x = start; x < right; x += 2) {
                const bool rising = (x - left) / 2 % 2 == 0;
                row.Line({x, rising ? bottom : bottom - 1}, {std::min(x + 2, right), rising ? bottom - 1 : bottom},
                         kUnderline);
            }
        }
    }
}

void TztCustomMemo::paintClusters(int lineIndex, const utf8::TColumnIndex* index) {
    const TRect tr = TextRect();
    const int fits = (tr.Width() + CharWidth - 1) / CharWidth;
    const TztMemoStrings& lines = Lines();
    RowClusters(TStoreLine(lines, lineIndex), LeftCol, fits, index, rowClusters_);
    const auto length = static_cast<int>(lines.Length(lineIndex));
    // The selection and the styles are bytes of the line; a character takes those of its first.
    const TRowParts sel = SplitRow(lineIndex, length, length, 0, SelRange());
    const std::size_t first = rowClusters_.empty() ? 0 : rowClusters_.front().Byte;
    const std::size_t last = rowClusters_.empty() ? 0 : rowClusters_.back().Byte + rowClusters_.back().Bytes;
    std::string& attrs = rowAttrs_;
    attrs.clear();
    if (OnGetLineAttrs) lines.DecodeAttrs(lineIndex, first, last - first, attrs);
    auto attrAt = [&](std::size_t byte) -> int {
        const std::size_t k = byte - first;
        return k < attrs.size() ? static_cast<unsigned char>(attrs[k]) : 0;
    };
    // The row's characters, read last: a long line's part may be gathered in a buffer the walk
    // above used too.
    const std::string_view shown = lines.Range(lineIndex, first, last);
    auto bytes = [&](std::size_t byte, std::size_t n) { return shown.substr(byte - first, n); };
    TztCanvas& row = lineBitmap_->Canvas();
    paintX_ = tr.Left;
    for (std::size_t k = 0; k < rowClusters_.size();) {
        const TRowCluster& c = rowClusters_[k];
        const int a = attrAt(c.Byte);
        const bool selected = static_cast<int>(c.Byte) >= sel.SelStart && static_cast<int>(c.Byte) < sel.SelEnd;
        const int x = c.Cell * CharWidth;
        if (c.Bytes == 1 && static_cast<unsigned char>(bytes(c.Byte, 1)[0]) < 0x80) {
            // A run of ASCII in one style is drawn as the code page's text is: ASCII is the same in both.
            std::size_t j = k + 1;
            while (j < rowClusters_.size() && rowClusters_[j].Bytes == 1 &&
                   static_cast<unsigned char>(bytes(rowClusters_[j].Byte, 1)[0]) < 0x80 &&
                   attrAt(rowClusters_[j].Byte) == a &&
                   (static_cast<int>(rowClusters_[j].Byte) >= sel.SelStart &&
                    static_cast<int>(rowClusters_[j].Byte) < sel.SelEnd) == selected)
                ++j;
            paintX_ = tr.Left + x;
            DrawRun(bytes(c.Byte, j - k), a, selected);
            k = j;
            continue;
        }
        const TCharStyle& style = styles_.Get(a);
        const int w = c.Cells * CharWidth;
        row.SetFontStyle(style.Style);
        row.FillRect({x, 0, x + w, lineBitmap_->Height()}, selected ? SelBkColor : style.BkColor);
        row.SetTextColor(selected ? SelColor : style.TextColor);
        // A byte that is no UTF-8 shows as the replacement mark; it stays the byte in the file.
        const std::string_view text = bytes(c.Byte, c.Bytes);
        const bool bad = c.Bytes == 1;
        if (w > 0) row.TextOutCluster(x, 0, w, bad ? std::string_view("\xEF\xBF\xBD") : text);
        paintX_ = tr.Left + x + w;
        ++k;
    }
}

void TztCustomMemo::DrawRun(std::string_view text, int attr, bool selected) {
    if (!lineBitmap_) return;
    const TCharStyle& style = styles_.Get(attr);
    const int w = CharWidth * static_cast<int>(text.size());
    const int x = paintX_ - TextRect().Left;
    TztCanvas& row = lineBitmap_->Canvas();
    // A selected character keeps its style's bold or italic but takes the selection colours.
    row.SetFontStyle(style.Style);
    row.FillRect({x, 0, x + w, lineBitmap_->Height()}, selected ? SelBkColor : style.BkColor);
    row.SetTextColor(selected ? SelColor : style.TextColor);
    row.TextOut(x, 0, text);
    paintX_ += w;
}

}  // namespace zt
