// Shared helpers of the editor control's tests: a headless control loaded with given lines.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ztCustomMemo.h"
#include "ztTextUtil.h"

namespace zt {

inline void PrintTo(const TCaretPos& p, std::ostream* os) { *os << "(" << p.Col << ", " << p.Line << ")"; }

}  // namespace zt

namespace zt::test {

inline std::vector<std::string> LinesOf(const TztCustomMemo& m) {
    std::vector<std::string> out;
    for (int i = 0; i < m.Lines().Count(); ++i) out.push_back(m.Lines()[i]);
    return out;
}

// The lines without the trailing blanks the caret rules add and take away.
inline std::vector<std::string> VisibleLinesOf(const TztCustomMemo& m) {
    std::vector<std::string> out = LinesOf(m);
    for (std::string& s : out) s = TrimRight(s);
    return out;
}

// Loads the lines, puts the caret at (col, line) with an empty selection and forgets the history.
inline void Load(TztCustomMemo& m, const std::vector<std::string>& lines, int col = 0, int line = 0) {
    m.SetLines(lines);
    m.MoveCaret(col, line);
    m.ResetSelection();
    m.ClearUndo();
}

// Counts how often each event fired.
struct EventCounter {
    int change = 0, move = 0, selection = 0, status = 0, undo = 0;
    bool lastCanUndo = false, lastCanRedo = false;
    explicit EventCounter(TztCustomMemo& m) {
        m.OnChange = [this](TztCustomMemo&) { ++change; };
        m.OnMoveCursor = [this](TztCustomMemo&) { ++move; };
        m.OnSelectionChange = [this](TztCustomMemo&) { ++selection; };
        m.OnStatusChange = [this](TztCustomMemo&) { ++status; };
        m.OnUndoChange = [this](TztCustomMemo&, bool u, bool r) {
            ++undo;
            lastCanUndo = u;
            lastCanRedo = r;
        };
    }
    void Reset() { change = move = selection = status = undo = 0; }
};

}  // namespace zt::test
