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
int TztSyntaxMemo::UpdateLineAttrs() {
    if (!OnGetLineAttrs) return 0;
    TztMemoStrings& lines = Lines().Store();
    int scanned = 0;
    if (!builtInHandler()) {
        scanned = TztCustomMemo::UpdateLineAttrs();
        builtConfig_.reset();
    } else {
        if (!builtConfig_ || !configIsCurrent(*builtConfig_)) {
            if (lines.OwnStaleCount() < lines.Count()) mixedConfig_ = true;
            builtConfig_ = currentConfig();
        }
        if (lines.OwnStaleCount() == lines.Count()) mixedConfig_ = false;
        if (mixedConfig_) {
            scanned = TztCustomMemo::UpdateLineAttrs();
            if (scanned == lines.Count()) mixedConfig_ = false;
        } else {
            scanned = rebuildChanged();
        }
    }
    return scanned;
}

int TztSyntaxMemo::rebuildChanged() {
    TztMemoStrings& lines = Lines().Store();
    int scanned = 0;
    // Every change of the text goes through the store, which knows where the first changed line
    // may lie.
    if (lines.OwnStaleCount() > 0) scanned = sweepChanged(lines.OwnStaleFrom(), lines.StaleRangeStart());
    lines.ConfirmStaleRange(lines.Count());
    return scanned;
}

int TztSyntaxMemo::sweepChanged(int from, int rangeStart) {
    TztMemoStrings& lines = Lines().Store();
    int scanned = 0;
    bool previousScanned = false;
    for (int i = from; i < lines.Count() && lines.OwnStaleCount() > 0; ++i) {
        if (lines.OwnAttrsValid(i)) {
            previousScanned = false;
            continue;
        }
        if (!previousScanned && i > rangeStart) {
            // A plain pass would have rebuilt the skipped line above, handing its end state down;
            // that matters when this line is new and still has the default start state.
            const TScanState end =
                scanner().ScanLine(lines.View(i - 1), {GetInComment(i - 1), GetOpenBracket(i - 1)}, nullptr);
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

void TztSyntaxMemo::rebuildLine(int line) {
    BuildLineAttrs(*this, line, attrsScratch_);
    SetLineAttrs(line, attrsScratch_);
    SetAttrsValid(line, true);
}

}  // namespace zt
