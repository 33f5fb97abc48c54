// The ordered colouring pass: rebuilds the attributes of stale lines from the first line down,
// which is what carries the comment and bracket state through the text.
#include <algorithm>

#include "ztSyntaxMemo.h"

namespace zt {

// Why the built-in handler may skip lines. The line store marks "every line below" stale as one
// range; a line inside it whose own flag is still on has the text and the start state its
// attributes were built from, so scanning it again would give the same attributes and the same end
// state, and its successor, if its own flag is on too, already starts in that end state. Only lines
// whose own flag is off need scanning; the pass stops once none is left. This holds while the
// configuration the attributes were built with is the current one: after a change of lists,
// markers or handler, lines that stayed valid are rebuilt the plain way until every line has been.
int TztSyntaxMemo::UpdateLineAttrs(int last) {
    if (!OnGetLineAttrs) return 0;
    TztMemoStrings& lines = Document().Lines();
    last = std::min(last, lines.Count() - 1);
    if (!builtInHandler()) {
        Document().Colouring.Config = 0;
        return TztCustomMemo::UpdateLineAttrs(last);
    }
    shownFrom_ = TopLine;
    shownTo_ = HasParent() && IsLineVisible(TopLine) ? LastVisibleLine() + 1 : -1;
    TztTextDocument::TColouring& built = Document().Colouring;
    if (built.Config != configStamp()) {
        if (lines.OwnStaleCount() < lines.Count()) {
            built.Mixed = true;
            built.RebuiltTo = 0;
        }
        built.Config = configStamp();
    }
    if (lines.OwnStaleCount() == lines.Count()) built.Mixed = false;
    return built.Mixed ? rebuildStale(last) : rebuildChanged(last);
}

int TztSyntaxMemo::rebuildStale(int last) {
    TztMemoStrings& lines = Document().Lines();
    TztTextDocument::TColouring& built = Document().Colouring;
    int scanned = 0;
    const int from = std::min(lines.OwnStaleFrom(), lines.StaleRangeStart());
    // Lines rebuilt without a gap from the last such pass on carry the current configuration.
    bool unbroken = from <= built.RebuiltTo;
    for (int i = from; i <= last; ++i) {
        if (lines.AttrsValid(i)) {
            if (i >= built.RebuiltTo) unbroken = false;
            continue;
        }
        rebuildLine(i, true);
        ++scanned;
        if (unbroken && i >= built.RebuiltTo) built.RebuiltTo = i + 1;
    }
    lines.SweptTo(last + 1);
    if (built.RebuiltTo >= lines.Count()) built.Mixed = false;
    return scanned;
}

int TztSyntaxMemo::rebuildChanged(int last) {
    TztMemoStrings& lines = Document().Lines();
    int scanned = 0;
    // Every change of the text goes through the store, which knows where the first changed line
    // may lie.
    if (lines.OwnStaleCount() > 0) scanned = sweepChanged(lines.OwnStaleFrom(), lines.StaleRangeStart(), last);
    lines.ConfirmStaleRange(last + 1);
    lines.SweptTo(last + 1);
    return scanned;
}

int TztSyntaxMemo::sweepChanged(int from, int rangeStart, int last) {
    TztMemoStrings& lines = Document().Lines();
    int scanned = 0;
    bool previousScanned = false;
    for (int i = from; i <= last && lines.OwnStaleCount() > 0; ++i) {
        if (lines.OwnAttrsValid(i)) {
            previousScanned = false;
            continue;
        }
        if (!previousScanned && i > rangeStart) {
            // A plain pass would have rebuilt the skipped line above, handing its end state down;
            // that matters when this line is new and still has the default start state.
            const TScanState end = endStateOf(i - 1);
            if (GetInComment(i) != end.InComment) SetInComment(i, end.InComment);
            if (GetOpenBracket(i) != end.OpenBracket) SetOpenBracket(i, end.OpenBracket);
        }
        // The lines skipped inside the range are valid; confirming them first keeps marking this
        // one valid from giving each of them its own stale mark.
        if (i > lines.StaleRangeStart()) lines.ConfirmStaleRange(i);
        rebuildLine(i);
        ++scanned;
        previousScanned = true;
    }
    return scanned;
}

// BuildLineAttrs and SetLineAttrs in one, the attributes made as runs straight from the tokens.
TScanState TztSyntaxMemo::endStateOf(int line) {
    TztMemoStrings& lines = Document().Lines();
    // A long line's segments keep its end state.
    const TScanState start{GetInComment(line), GetOpenBracket(line)};
    const TLongAttrs* segments = lines.LongAttrs(line);
    if (segments && !segments->Changed() && segments->Size() == lines.Length(line) && !segments->Segments().empty() &&
        segments->Config == configStamp() &&
        segments->Segments()[0].State == TLongAttrs::TState{start.InComment, start.OpenBracket})
        return {segments->End.InComment, segments->End.OpenBracket};
    return scanner().ScanLine(lines.View(line), start, nullptr);
}

void TztSyntaxMemo::rebuildLine(int line, bool whole) {
    TztMemoStrings& lines = Document().Lines();
    if (lines.Length(line) >= TLineText::kLongLine) {
        handOver(line, colourLongLine(line, whole));
        if (line >= shownFrom_ && line <= shownTo_) LineChanged(line);
        SetAttrsValid(line, true);
        return;
    }
    runsScratch_.clear();
    handOver(line, scanner().ScanLineRuns(lines.View(line), {GetInComment(line), GetOpenBracket(line)}, runsScratch_));
    lines.SetAttrRuns(line, runsScratch_);
    if (line >= shownFrom_ && line <= shownTo_) LineChanged(line);
    SetAttrsValid(line, true);
}

}  // namespace zt
