// What the editor widget tells a screen reader while one is active.
#include "ztMemoAnnouncer.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <string>

#include "Graphemes.h"
#include "ztCustomMemo.h"
#include "ztQtCodePage.h"
#include "ztTextDocument.h"

namespace {

// The text of [from, to) of the document as it stands now, "\n" for each line break.
std::string ShownText(const zt::TztTextDocument& doc, zt::TCaretPos from, zt::TCaretPos to) {
    const zt::TztMemoStrings& lines = doc.Lines();
    std::string text;
    for (int line = from.Line; line <= to.Line; ++line) {
        const std::size_t length = lines.Length(line);
        const std::size_t start = std::min(length, line == from.Line ? static_cast<std::size_t>(from.Col) : 0);
        const std::size_t end = std::min(length, line == to.Line ? static_cast<std::size_t>(to.Col) : length);
        if (end > start) text += lines.Range(line, start, end);
        if (line < to.Line) text += '\n';
    }
    return text;
}

// What a change took out of the text, "\n" for each line break.
std::string RemovedText(const zt::TLinesText& removed) {
    std::string text;
    bool first = true;
    for (const zt::TLineText& line : removed.Lines) {
        if (!first) text += '\n';
        first = false;
        text += line.View();
    }
    return text;
}

// The two texts without the end they share: what an edit that put back the rest of its line after
// its own text (Enter, a snippet) really changed. The cut falls between two characters of both.
void CutCommonEnd(std::string& removed, std::string& inserted, bool utf8) {
    std::size_t same = 0;
    const std::size_t most = std::min(removed.size(), inserted.size());
    while (same < most && removed[removed.size() - 1 - same] == inserted[inserted.size() - 1 - same]) ++same;
    const auto between = [utf8](const std::string& s, std::size_t at) {
        return !utf8 || at == 0 || utf8::IsClusterBoundary(s, at);
    };
    while (same > 0 && !(between(removed, removed.size() - same) && between(inserted, inserted.size() - same))) --same;
    removed.resize(removed.size() - same);
    inserted.resize(inserted.size() - same);
}

}  // namespace

TztMemoAnnouncer::TztMemoAnnouncer(QWidget& widget, zt::TztCustomMemo& memo) : widget_(widget), memo_(memo) {}

TztMemoAnnouncer::~TztMemoAnnouncer() = default;

int TztMemoAnnouncer::ToInt(std::int64_t offset) noexcept {
    return static_cast<int>(std::clamp<std::int64_t>(offset, -1, INT_MAX));
}

zt::TztCharIndex& TztMemoAnnouncer::indexOf(zt::TztTextDocument& document) {
    // A document that went leaves its index without one; another may come at its address.
    std::erase_if(indexes_, [](const auto& index) { return index->Document() == nullptr; });
    for (const auto& index : indexes_) {
        if (index->Document() == &document) return *index;
    }
    return *indexes_.emplace_back(std::make_unique<zt::TztCharIndex>(document));
}

const zt::TztCharIndex& TztMemoAnnouncer::Text() { return indexOf(memo_.Document()); }

QString TztMemoAnnouncer::ToQString(std::string_view bytes) const {
    return zt::qt::FromDocumentText(bytes, memo_.Document().IsUtf8);
}

void TztMemoAnnouncer::send(QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }

void TztMemoAnnouncer::TextChanged(const zt::TTextChange& change) {
    // A document that was not told yet is told whole when the operation ends.
    if (&change.Document != told_ || &change.Document != &memo_.Document()) return;
    if (change.Kind == zt::TChangeKind::Reset) {
        told_ = nullptr;
        return;
    }
    // The text before the change's start is as it was, so its offset is that of the text before
    // the change, which the index may still count.
    const int at = ToInt(indexOf(memo_.Document()).OffsetOf(change.Start));
    std::string gone = RemovedText(change.Removed);
    std::string come = ShownText(change.Document, change.Start, change.NewEnd);
    CutCommonEnd(gone, come, change.Document.IsUtf8);
    const QString removed = ToQString(gone);
    const QString inserted = ToQString(come);
    if (removed.isEmpty() && inserted.isEmpty()) return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(&widget_, at, inserted);
        send(event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(&widget_, at, removed);
        send(event);
    } else {
        QAccessibleTextUpdateEvent event(&widget_, at, removed, inserted);
        send(event);
    }
}

void TztMemoAnnouncer::ViewChanged() {
    zt::TztTextDocument& doc = memo_.Document();
    const zt::TztCharIndex& text = indexOf(doc);
    // Another document, or the whole text replaced: caret and selection are told afresh.
    const bool fresh = told_ != &doc;
    told_ = &doc;
    std::int64_t selStart = -1;
    std::int64_t selEnd = -1;
    if (!memo_.SelectionEmpty()) {
        const zt::TTextRange range = memo_.SelRange();
        selStart = text.OffsetOf(range.Start);
        selEnd = text.OffsetOf(range.End);
    }
    if (selStart != selStart_ || selEnd != selEnd_ || (fresh && selStart >= 0)) {
        selStart_ = selStart;
        selEnd_ = selEnd;
        QAccessibleTextSelectionEvent event(&widget_, ToInt(selStart), ToInt(selEnd));
        event.setCursorPosition(ToInt(text.OffsetOf(memo_.Caret())));
        send(event);
    }
    const std::int64_t caret = text.OffsetOf(memo_.Caret());
    if (caret != caret_ || fresh) {
        caret_ = caret;
        QAccessibleTextCursorEvent event(&widget_, ToInt(caret));
        send(event);
    }
}
