// Long random sequences of mixed edits from fixed seeds: the text stays well formed after every
// step, and undoing a batch gives back the text before it, redoing it the text after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "MemoFixture.h"
#include "TestHost.h"
#include "Utf8Decode.h"
#include "ztUndoList.h"

using namespace zt;
using zt::test::VisibleLinesOf;

namespace {

// Edits a memo at random in batches of 1 to 50 steps, then undoes a whole batch and redoes it,
// comparing the visible lines with copies taken before and after. RandomEditor picks and logs the
// operations from its own generator while the test draws the batch lengths from another, so a seed
// fixes the whole run. CheckInvariants is asked after each step and after the undo and the redo,
// and the log of the batch is printed when a check fails. Environment variables set the number of
// seeds and steps; unset or empty ones leave the defaults.
int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class RandomEditor {
public:
    // longText: the text as a file's bytes, as opening one gives it; else the small page. utf8: the
    // document is UTF-8 and much of what is typed and pasted is beyond ASCII.
    explicit RandomEditor(unsigned seed, std::string longText = {}, bool utf8 = false)
        : rng_(seed), utf8_(utf8), anywhere_(!longText.empty()) {
        memo_.SetHost(&host_);
        memo_.DelErase = true;
        memo_.Document().IsUtf8 = utf8;
        if (longText.empty())
            memo_.SetLines(std::vector<std::string>{"<html>", "  <body>", "    text here", "  </body>", "</html>"});
        else
            memo_.AssignText(std::move(longText));
        memo_.ClearUndo();
    }

    TztCustomMemo& Memo() { return memo_; }
    const std::string& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

    // One random operation; undo and redo only when allowed.
    void Step(bool allowUndo) {
        const int op = pick(allowUndo ? 24 : 22);
        switch (op) {
            case 0:
            case 1:
            case 2:
                if (utf8_)
                    typeCharacter();
                else
                    type(randomChar());
                break;
            case 3:
                say("Enter");
                memo_.ExecuteKey(TCtrlChar::Enter);
                break;
            case 4: type('\t'); break;
            case 5:
                say("Backspace");
                memo_.ExecuteKey(TCtrlChar::Backspace);
                break;
            case 6:
                say("Delete");
                memo_.ExecuteKey(TKey::Delete, TShiftState::None);
                break;
            case 7:
                say("Ctrl+Backspace");
                memo_.ExecuteKey(TCtrlChar::CtrlBackspace);
                break;
            case 8:
                say("Ctrl+Y");
                memo_.ExecuteKey(TCtrlChar::CtrlY);
                break;
            case 9:
            case 10:
            case 11: arrow(); break;
            case 12: home_end(); break;
            case 13: {
                // Near the line's start, or in a text of long lines anywhere along the line (Enter
                // there breaks it in the middle).
                const int line = pick(memo_.Lines().Count() + 1);
                const int length = line < memo_.Lines().Count() ? static_cast<int>(memo_.Lines().Length(line)) : 0;
                const int col = pick(anywhere_ ? length + 12 : 12);
                say("Click " + std::to_string(col) + "," + std::to_string(line));
                memo_.MoveCaret(col, line);
                memo_.ResetSelection();
                break;
            }
            case 14:
            case 15: paste(); break;
            case 16: snippet(); break;
            case 17:
                say("DeleteSelection");
                memo_.DeleteSelection(true);
                break;
            case 18:
                say("Copy");
                memo_.ExecuteKey(TCtrlChar::CtrlC);
                break;
            case 19:
                say("Cut");
                memo_.ExecuteKey(TCtrlChar::CtrlX);
                break;
            case 20:
            case 21: type(' '); break;
            case 22:
                say("Undo");
                memo_.Undo();
                break;
            case 23:
                say("Redo");
                memo_.Redo();
                break;
        }
    }

    // Empty when the text and the positions are well formed; otherwise what is wrong.
    std::string CheckInvariants() const {
        const TztMemoStrings& l = memo_.Lines();
        if (l.Count() < 1) return "no line";
        for (int i = 0; i < l.Count(); ++i)
            if (l[i].find_first_of("\r\n") != std::string::npos) return "line break inside line " + std::to_string(i);
        auto valid = [&](int col, int line) { return col >= 0 && line >= 0 && line < l.Count(); };
        if (!valid(memo_.CaretCol(), memo_.CaretLine())) return "caret outside the text";
        if (!valid(memo_.AnchorCol(), memo_.AnchorLine())) return "anchor outside the text";
        if (!valid(memo_.SelEndCol(), memo_.SelEndLine())) return "selection end outside the text";
        // A UTF-8 document that only ever took whole characters holds no bad byte.
        if (utf8_)
            for (int i = 0; i < l.Count(); ++i)
                if (utf8::CountBadBytes(l[i]) != 0) return "a character cut in line " + std::to_string(i);
        // In a UTF-8 document the caret never stands inside a character.
        const TztLineCells cells = memo_.LineCells(memo_.CaretLine());
        if (cells.Snap(static_cast<std::size_t>(memo_.CaretCol())) != static_cast<std::size_t>(memo_.CaretCol()))
            return "caret inside a character";
        return {};
    }

private:
    // The distribution includes both bounds, so the result is 0 to n - 1 and n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    void say(const std::string& s) { log_ += s + "; "; }

    char randomChar() {
        static const char alphabet[] = "ab<>/=\". x\xe0\xc0";
        // The array also holds the closing NUL; taking one off draws from the 12 real characters
        // and never inserts a NUL.
        return alphabet[pick(sizeof(alphabet) - 1)];
    }

    void type(char c) {
        say(std::string("Type '") + c + "'");
        if (memo_.DelErase && !memo_.SelectionEmpty()) memo_.DeleteSelection(true);
        memo_.InsertChar(c);
    }

    // A character of many bytes, typed as a UTF-8 document takes it: emoji (with modifiers, ZWJ,
    // flags), Cyrillic, CJK, a combining accent that joins the character before it.
    void typeCharacter() {
        static const char* chars[] = {"ж", "Ё", "😀", "👍🏽", "👩‍💻", "🇷🇺", "中", "\u0301", "₽", "→", "é"};
        const char* c = chars[pick(sizeof(chars) / sizeof(chars[0]))];
        say(std::string("TypeText '") + c + "'");
        memo_.TypeText(c);
    }

    void arrow() {
        // Read in pairs: 0 is left, 1 right, 2 up and 3 down. Shift is added in half of the moves
        // and Ctrl, independently, in a quarter.
        static const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
        const int k = pick(4);
        TShiftState shift = TShiftState::None;
        if (pick(2)) shift |= TShiftState::Shift;
        if (pick(4) == 0) shift |= TShiftState::Ctrl;
        say("Arrow " + std::to_string(dx[k]) + "," + std::to_string(dy[k]) + " shift " +
            std::to_string(static_cast<int>(shift)));
        memo_.MoveBy(dx[k], dy[k], shift);
    }

    void home_end() {
        const TKey key = pick(2) ? TKey::End : TKey::Home;
        TShiftState shift = TShiftState::None;
        if (pick(2)) shift |= TShiftState::Shift;
        if (pick(3) == 0) shift |= TShiftState::Ctrl;
        say((key == TKey::End ? "End" : "Home") + std::string(" shift ") + std::to_string(static_cast<int>(shift)));
        memo_.ExecuteKey(key, shift);
    }

    void paste() {
        // No tab characters: a tab that comes to stand at a line's end is trimmed, unrecorded,
        // when the caret leaves the line, and padding later gives back a blank in its place, so
        // undo cannot restore it. Blanks are given back by the padding, which is why lines are
        // compared without their trailing blanks.
        static const char* clips[] = {"x",        "two\r\nlines", "a\nb",    "c\rd",   "\r\n",
                                      "tab here", "  lead",       "trail  ", "p\n\rq", "<b>\r\n  </b>\r\n"};
        static const char* utf8Clips[] = {"Цены 😀", "👩‍💻\r\n🇷🇺", "е\u0301ж", "中文\nб"};
        const char* c = utf8_ && pick(2) ? utf8Clips[pick(sizeof(utf8Clips) / sizeof(utf8Clips[0]))]
                                         : clips[pick(sizeof(clips) / sizeof(clips[0]))];
        host_.clipboard = c;
        std::string shown(c);
        for (char& ch : shown)
            if (ch == '\r' || ch == '\n') ch = '|';
        say("Paste \"" + shown + "\"");
        memo_.ExecuteKey(TCtrlChar::CtrlV);
    }

    void snippet() {
        static const char* snippets[] = {"<b>\a</b>", "<p>\r\a\r</p>",  "<br>", "\r\n\a", "<ul>\r  <li>\a\r</ul>",
                                         "\a",        "<a href=\"\a\">"};
        const char* s = snippets[pick(sizeof(snippets) / sizeof(snippets[0]))];
        // The log names a snippet by its length, 8 for "<b>\a</b>". The lengths in the table all
        // differ, so the number tells which one it was; a new snippet should keep it that way.
        say("Snippet " + std::to_string(std::string(s).size()));
        memo_.InsertSnippet(s);
    }

    std::mt19937 rng_;
    bool utf8_ = false;
    bool anywhere_ = false;
    // Declared before the memo, which is given its address, so that it is destroyed after the
    // memo.
    test::TestHost host_;
    TztCustomMemo memo_;
    std::string log_;
};

// The brackets make empty lines visible in a failure message.
std::string Show(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& l : lines) out << "[" << l << "]\n";
    return out.str();
}

}  // namespace

namespace {

// Random batches from each seed; each batch undone and redone exactly.
void RunBatches(int seeds, int steps, const std::string& text, bool utf8 = false) {
    for (int seed = 1; seed <= seeds; ++seed) {
        RandomEditor ed(static_cast<unsigned>(seed), text, utf8);
        std::mt19937 batchRng(static_cast<unsigned>(seed) * 7919u);
        int done = 0;
        while (done < steps) {
            const int batch = std::uniform_int_distribution<int>(1, 50)(batchRng);
            TztCustomMemo& m = ed.Memo();
            m.ClearUndo();
            ed.ClearLog();
            const auto before = VisibleLinesOf(m);
            for (int k = 0; k < batch; ++k) {
                ed.Step(true);
                const std::string bad = ed.CheckInvariants();
                ASSERT_TRUE(bad.empty()) << "seed " << seed << " step " << done + k << ": " << bad << "\n" << ed.Log();
            }
            done += batch;
            const auto after = VisibleLinesOf(m);
            const int undoable = m.UndoList().Count() - m.UndoList().Position();
            for (int k = 0; k < undoable; ++k) m.Undo();
            ASSERT_TRUE(ed.CheckInvariants().empty()) << "seed " << seed;
            ASSERT_EQ(VisibleLinesOf(m), before)
                << "seed " << seed << " undo of batch ending at step " << done << "\nexpected:\n"
                << Show(before) << "got:\n"
                << Show(VisibleLinesOf(m)) << "ops: " << ed.Log();
            for (int k = 0; k < undoable; ++k) m.Redo();
            ASSERT_TRUE(ed.CheckInvariants().empty()) << "seed " << seed;
            ASSERT_EQ(VisibleLinesOf(m), after)
                << "seed " << seed << " redo of batch ending at step " << done << "\nexpected:\n"
                << Show(after) << "got:\n"
                << Show(VisibleLinesOf(m)) << "ops: " << ed.Log();
        }
    }
}

}  // namespace

TEST(RandomEditing, BatchesUndoAndRedoExactly) {
    RunBatches(EnvInt("TOVU_SOAK_SEEDS", 12), EnvInt("TOVU_SOAK_STEPS", 1500), {});
}

// A page of two lines long enough to be held in pieces (a minified page), each of `count` parts,
// every `every`-th of them `other`.
std::string TwoLongLines(int count, const char* part, int every, const char* other) {
    std::string text = "<html>\r\n";
    for (int line = 0; line < 2; ++line) {
        for (int k = 0; k < count; ++k) text += k % every ? part : other;
        text += "\r\n";
    }
    return text + "</html>\r\n";
}

// Long lines: the same edits, the same exactness.
TEST(RandomEditing, LongLinesUndoAndRedoExactly) {
    RunBatches(EnvInt("TOVU_SOAK_SEEDS", 4), EnvInt("TOVU_SOAK_STEPS", 800),
               TwoLongLines(30000, "<b>x</b>", 7, "  \xe0 "));
}

// The same in a UTF-8 document, whose long lines keep column indexes through breaks and joins.
TEST(RandomEditing, LongUtf8LinesUndoAndRedoExactly) {
    RunBatches(EnvInt("TOVU_SOAK_SEEDS", 4), EnvInt("TOVU_SOAK_STEPS", 800),
               TwoLongLines(25000, "<b>ж</b>", 5, " 😀 е\u0301"), true);
}

// A UTF-8 document with characters of many bytes typed and pasted among the rest: the caret never
// stands inside one, and every batch undoes and redoes exactly.
TEST(RandomEditing, Utf8CharactersUndoAndRedoExactly) {
    RunBatches(
        EnvInt("TOVU_SOAK_SEEDS", 8), EnvInt("TOVU_SOAK_STEPS", 1200),
        "<html>\r\n  <body>\r\n    <p>Цены 😀 100 ₽</p>\r\n    👩‍💻 🇷🇺 е\u0301 中文\r\n  "
        "</body>\r\n</html>\r\n",
        true);
}
