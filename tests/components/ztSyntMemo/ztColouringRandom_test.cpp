// Random edits on two controls, one with the built-in pass that scans only changed lines and one
// whose handler makes it rebuild every stale line: after each pass both hold the same attributes
// and start states, and they equal a colouring of the same text from scratch.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "../ztMemo/TestHost.h"
#include "SyntFixture.h"

using namespace zt;

namespace {

// With keywords every token is made; without, the scanner skips plain text.
void Configure(TztSyntaxMemo& m, bool keywords) {
    // Called for the twins and for the control coloured from scratch alike, so a difference in
    // their attributes can't come from different rules.
    zt::test::AddTagStyle(m);
    m.MultiCommentLeft = "/*";
    m.MultiCommentRight = "*/";
    m.LineComment = "//";
    if (keywords) {
        // The numbers 5, 6 and 7 give these entries digits of their own in the dump, apart from
        // the tag style's 4. All stay below 10, as one digit per character requires.
        m.WordList().Add("body", 5);
        m.WordList().Add("P", 6);
    }
    m.SpecialList().Add("&", 7);
}

// The state of every line, for comparison and for the failure message.
std::string Dump(const TztSyntaxMemo& m) {
    std::ostringstream out;
    // One row a line, such as "0 [<html>] 444444 c0 b-1": text, style digits, whether the line
    // starts inside a comment, and the bracket pair open at its start, -1 for none. The stale mark
    // is part of the text, so two dumps are equal only if the same lines are valid.
    for (int i = 0; i < m.Lines().Count(); ++i)
        out << i << " [" << m.Lines()[i] << "] " << zt::test::AttrDigits(m, i) << " c" << m.GetInComment(i) << " b"
            << m.GetOpenBracket(i) << (m.GetAttrsValid(i) ? "" : " stale") << "\n";
    return out.str();
}

// Applies one seeded stream of edits to both controls. Every random choice is drawn once, before
// the edit is applied, so both get the same operation, and a seed with the same settings replays
// the same run.
class TwinEditor {
public:
    // With slices, passes may stop at a line, as the first paint and the idle slices do.
    TwinEditor(unsigned seed, bool keywords, bool slices = false) : rng_(seed), keywords_(keywords), slices_(slices) {
        for (TztSyntaxMemo* m : both()) Configure(*m, keywords);
        // The scanner's own BuildLineAttrs is wrapped in a lambda, so both controls colour a line
        // with the same code and differ only in which lines the pass visits. The lambda keeps
        // this, so the object must stay where it was built.
        plain_.OnGetLineAttrs = [this](TztCustomMemo& s, int l, std::string& a) { plain_.BuildLineAttrs(s, l, a); };
        // With a host and a cell size the top rows count as visible, so storing their attributes
        // goes through LineChanged as it does on screen.
        fast_.SetHost(&fastHost_);
        plain_.SetHost(&plainHost_);
        for (TztSyntaxMemo* m : both()) {
            m->CharWidth = 8;
            m->LineHeight = 16;
            m->DelErase = true;
            m->SetLines(std::vector<std::string>{"<html>", "  <body>", "    <p>text 1.5</p>", "/* note", "  */",
                                                 "  </body>", "</html>"});
            m->ClearUndo();
        }
    }

    TztSyntaxMemo& Fast() { return fast_; }
    const std::string& Log() const { return log_; }

    void Step() {
        // Draws 0 to 25. Operations with several case labels come up more often: typing has 5
        // chances in 26, Enter 2, and 25 falls to the default, a pass.
        const int op = pick(26);
        switch (op) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: {
                static const char alphabet[] = "<>/*ab P&1.\"= xy";
                // The -1 leaves out the string's closing zero. The blank stands in the alphabet
                // twice and so is typed twice as often as any other character.
                const char c = alphabet[pick(sizeof(alphabet) - 1)];
                say(std::string("type ") + c);
                apply([c](TztSyntaxMemo& m) {
                    // A selection left by a shifted arrow or by case 20 goes first, so the typed
                    // character replaces it.
                    if (!m.SelectionEmpty()) m.DeleteSelection(true);
                    m.InsertChar(c);
                });
                break;
            }
            case 5:
            case 6: key("Enter", TCtrlChar::Enter); break;
            case 7: key("Backspace", TCtrlChar::Backspace); break;
            case 8: key("Delete", TKey::Delete); break;
            case 9: key("Ctrl+Y", TCtrlChar::CtrlY); break;
            case 10: key("Ctrl+Backspace", TCtrlChar::CtrlBackspace); break;
            case 11:
            case 12: {
                // The two arrays are read as pairs: k of 0 is left, 1 right, 2 up and 3 down. One
                // move in three holds Shift and extends the selection.
                static const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
                const int k = pick(4);
                const TShiftState shift = pick(3) == 0 ? TShiftState::Shift : TShiftState::None;
                say("arrow " + std::to_string(k));
                apply([&](TztSyntaxMemo& m) { m.MoveBy(dx[k], dy[k], shift); });
                break;
            }
            case 13: key("End", TKey::End); break;
            case 14: key("Home", TKey::Home); break;
            case 15:
            case 16: {
                // The line may lie up to two past the end: with 7 lines pick(9) gives 0 to 8,
                // while the last index is 6. Asking one control for the count is enough as long as
                // the twins agree.
                const int col = pick(14), line = pick(fast_.Lines().Count() + 2);
                say("click " + std::to_string(col) + "," + std::to_string(line));
                apply([&](TztSyntaxMemo& m) {
                    m.MoveCaret(col, line);
                    m.ResetSelection();
                });
                break;
            }
            case 17:
            case 18: {
                static const char* clips[] = {"<b>",      "a\r\nb", "x /* y\r\nz */ w", "<a\r\nhref=1>",
                                              "\r\n\r\n", "// c",   "&amp; P body"};
                const char* c = clips[pick(sizeof(clips) / sizeof(clips[0]))];
                say(std::string("paste ") + c);
                // Each control has its own host and clipboard, so both must be filled or the
                // pastes would differ.
                fastHost_.clipboard = c;
                plainHost_.clipboard = c;
                apply([](TztSyntaxMemo& m) { m.PasteFromClipboard(); });
                break;
            }
            case 19: {
                static const char* snippets[] = {"<p>\r\a\r</p>", "<b>\a</b>", "<!-- \a -->", "/*\r\a\r*/"};
                const char* s = snippets[pick(sizeof(snippets) / sizeof(snippets[0]))];
                say("snippet");
                apply([s](TztSyntaxMemo& m) { m.InsertSnippet(s); });
                break;
            }
            case 20: {
                const int line = pick(fast_.Lines().Count()), col = pick(10);
                say("select to " + std::to_string(col) + "," + std::to_string(line));
                apply([&](TztSyntaxMemo& m) {
                    m.SetCaretLine(line);
                    m.SetCaretCol(col);
                    m.ExtendSelection();
                });
                break;
            }
            case 21: key("Cut", TCtrlChar::CtrlX); break;
            case 22:
                say("undo");
                apply([](TztSyntaxMemo& m) { m.Undo(); });
                break;
            case 23:
                say("redo");
                apply([](TztSyntaxMemo& m) { m.Redo(); });
                break;
            case 24: {
                // Switching case happens in about one step of 208 (26 times 8), some four times in
                // a run of 800. A skipped draw leaves nothing in the log.
                if (pick(8) != 0) break;
                say("case");
                apply([](TztSyntaxMemo& m) { m.SetCaseSensitive(!m.CaseSensitive()); });
                break;
            }
            default:
                if (slices_) {
                    // Gives -1 up to the last index: with 7 lines pick(8) returns 0 to 7, less
                    // one. Both controls stop at the same line, so their stale marks can be
                    // compared too.
                    const int last = pick(fast_.Lines().Count() + 1) - 1;
                    say("pass to " + std::to_string(last));
                    for (TztSyntaxMemo* m : both()) m->UpdateLineAttrs(last);
                    break;
                }
                say("pass");
                Pass();
                break;
        }
    }

    void Pass() {
        for (TztSyntaxMemo* m : both()) m->UpdateLineAttrs();
    }

    // Empty when the two controls agree with each other.
    std::string CheckTwins() const {
        const std::string fast = Dump(fast_), plain = Dump(plain_);
        if (fast != plain) return "fast pass:\n" + fast + "plain pass:\n" + plain;
        return {};
    }

    // Empty when the two controls agree with each other and with a colouring from scratch.
    std::string Check() {
        // Call it right after a whole Pass: the fresh control has no stale lines, so one left in
        // the twins would show as a difference.
        const std::string fast = Dump(fast_), plain = Dump(plain_);
        if (fast != plain) return "fast pass:\n" + fast + "plain pass:\n" + plain;
        TztSyntaxMemo fresh;
        Configure(fresh, keywords_);
        // Case sensitivity is the one rule the steps change, so it is copied from the edited
        // control; Configure supplies the rest.
        fresh.SetCaseSensitive(fast_.CaseSensitive());
        std::vector<std::string> lines;
        for (int i = 0; i < fast_.Lines().Count(); ++i) lines.push_back(fast_.Lines()[i]);
        fresh.SetLines(lines);
        fresh.UpdateLineAttrs();
        const std::string scratch = Dump(fresh);
        if (fast != scratch) return "after the edits:\n" + fast + "from scratch:\n" + scratch;
        return {};
    }

private:
    std::vector<TztSyntaxMemo*> both() { return {&fast_, &plain_}; }
    // Both ends are included, hence n - 1. n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    void say(const std::string& s) { log_ += s + "; "; }
    template <typename F>
    void apply(F f) {
        // f runs twice, so it must not call pick: the second control would get another value.
        for (TztSyntaxMemo* m : both()) f(*m);
    }
    void key(const char* name, TKey code) {
        say(name);
        apply([code](TztSyntaxMemo& m) { m.ExecuteKey(code, TShiftState::None); });
    }
    void key(const char* name, TCtrlChar code) {
        say(name);
        apply([code](TztSyntaxMemo& m) { m.ExecuteKey(code); });
    }

    std::mt19937 rng_;
    bool keywords_;
    bool slices_;
    // The hosts are declared before the controls, so they are destroyed after them and the
    // controls never outlive the host they point to.
    test::TestHost fastHost_;
    test::TestHost plainHost_;
    TztSyntaxMemo fast_;
    TztSyntaxMemo plain_;
    std::string log_;
};

}  // namespace

TEST(RandomColouring, ChangedLinesPassEqualsPlainPassAndFromScratch) {
    for (const bool keywords : {true, false}) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            TwinEditor ed(seed, keywords);
            for (int step = 0; step < 800; ++step) {
                ed.Step();
                // Checks after steps 6, 13, 20 and so on, so the edits of up to seven steps pile
                // up before a pass has to sort them out.
                if (step % 7 != 6) continue;
                ed.Pass();
                const std::string bad = ed.Check();
                ASSERT_TRUE(bad.empty()) << "keywords " << keywords << " seed " << seed << " step " << step << "\n"
                                         << bad << "ops: " << ed.Log();
            }
        }
    }
}

TEST(RandomColouring, PassesThatStopAtALineAgreeWithEachOtherAndEndAsAWholePass) {
    for (const bool keywords : {true, false}) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            TwinEditor ed(seed, keywords, true);
            for (int step = 0; step < 800; ++step) {
                ed.Step();
                // Compared after every step, with lines still stale: the twins must agree on what
                // is left to do, not just on the finished colours.
                const std::string twins = ed.CheckTwins();
                ASSERT_TRUE(twins.empty()) << "keywords " << keywords << " seed " << seed << " step " << step << "\n"
                                           << twins << "ops: " << ed.Log();
                // The comparison with a fresh colouring needs a whole pass first, made here after
                // steps 10, 21, 32 and so on.
                if (step % 11 != 10) continue;
                ed.Pass();
                const std::string bad = ed.Check();
                ASSERT_TRUE(bad.empty()) << "keywords " << keywords << " seed " << seed << " step " << step << "\n"
                                         << bad << "ops: " << ed.Log();
            }
        }
    }
}
