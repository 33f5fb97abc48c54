// The macro lookup of the main window's key handler over a headless editor.
#include "FormMacros.h"
#include "ztCustomMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovu {
namespace {

using zt::TKey;
using zt::TShiftState;
using zt::TShortcut;

constexpr TShortcut kCtrlAltC{TKey::C, TShiftState::Ctrl | TShiftState::Alt};

class FormMacrosTest : public ::testing::Test {
protected:
    void SetText(const std::string& text, int col, int line) {
        memo_.SetText(text);
        memo_.MoveCaret(col, line);
        memo_.ResetSelection();
    }
    void SelectTo(int col, int line) {
        memo_.MoveCaret(col, line);
        memo_.ExtendSelection();
    }
    int Run(const std::vector<std::string>& list, TShortcut key,
            utf8::Replacement mode = utf8::Replacement::CharacterReference) {
        return RunMacros(list, key, memo_, utf8::TDocumentCodec{false, mode});
    }
    // The lines joined by CR LF. The caret line may hold blanks after its text until the caret
    // leaves it; they are not part of what is compared.
    [[nodiscard]] std::string Text() const {
        std::string text;
        for (int i = 0; i < memo_.Lines().Count(); ++i) {
            const std::string& line = memo_.Lines()[i];
            text += (i > 0 ? "\r\n" : "") + line.substr(0, line.find_last_not_of(' ') + 1);
        }
        return text;
    }
    [[nodiscard]] zt::TCaretPos Caret() const { return memo_.Caret(); }

    zt::TztCustomMemo memo_;
    const std::vector<std::string> defaults_{"Ctrl+Alt+C|<code>\\c\\s</code>"};
};

TEST_F(FormMacrosTest, TheDefaultMacroWrapsTheSelectionOrPutsTheCaretBetweenTheTags) {
    SetText("say Hello now", 4, 0);
    SelectTo(9, 0);
    EXPECT_EQ(Run(defaults_, kCtrlAltC), 1);
    EXPECT_EQ(Text(), "say <code>Hello</code> now");
    EXPECT_EQ(Caret(), (zt::TCaretPos{22, 0}));
    EXPECT_TRUE(memo_.SelectionEmpty());

    SetText("", 0, 0);
    EXPECT_EQ(Run(defaults_, kCtrlAltC), 1);
    EXPECT_EQ(Text(), "<code></code>");
    EXPECT_EQ(Caret(), (zt::TCaretPos{6, 0}));
}

TEST_F(FormMacrosTest, AMacroWithoutTheSelectionMarkDropsTheSelectedText) {
    SetText("title", 0, 0);
    SelectTo(5, 0);
    EXPECT_EQ(Run({"Ctrl+Q|<h1>\\c</h1>"}, {TKey::Q, TShiftState::Ctrl}), 1);
    EXPECT_EQ(Text(), "<h1></h1>");
    EXPECT_EQ(Caret(), (zt::TCaretPos{4, 0}));
}

TEST_F(FormMacrosTest, LinesStartedByALineBreakMarkBeginAtColumnZero) {
    SetText("    <p>", 7, 0);
    EXPECT_EQ(Run({"Ctrl+Shift+K|<ul>\\n<li>\\s</li>\\n</ul>"}, {TKey::K, TShiftState::Ctrl | TShiftState::Shift}), 1);
    EXPECT_EQ(Text(), "    <p><ul>\r\n<li></li>\r\n</ul>");
    EXPECT_EQ(Caret(), (zt::TCaretPos{5, 2}));
}

TEST_F(FormMacrosTest, EveryMatchingEntryIsInsertedInListOrderAndOnlyExactShortcutsMatch) {
    SetText("x", 0, 0);
    SelectTo(1, 0);
    const std::vector<std::string> list = {
        "Ctrl+J|[\\s]", "ctrl+j|lower", "Ctrl+Shift+J|shifted", "Ctrl+J|a|b", "Ctrl+J", "Ctrl+J |blank",
    };
    // The second entry on the key sees the selection the first one left: none.
    // An entry without a bar has an empty text, which inserts nothing.
    EXPECT_EQ(Run(list, {TKey::J, TShiftState::Ctrl}), 3);
    EXPECT_EQ(Text(), "[x]a|b");
}

TEST_F(FormMacrosTest, OnlyCtrlCombinationsAreMacros) {
    SetText("", 0, 0);
    EXPECT_EQ(Run(defaults_, {TKey::C, TShiftState::Alt}), 0);
    EXPECT_EQ(Run(defaults_, {TKey::None, TShiftState::Ctrl | TShiftState::Alt}), 0);
    EXPECT_EQ(Run({"Ctrl+p|help"}, {TKey::F1, TShiftState::Ctrl}), 1);
    EXPECT_EQ(Text(), "help");
}

TEST_F(FormMacrosTest, TheMacroTextIsConvertedToTheCodePageAsTypedTextIs) {
    // «Привет ✓» in UTF-8: the tick is not in Windows-1251.
    const std::vector<std::string> list = {"Ctrl+R|\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xe2\x9c\x93"};
    SetText("", 0, 0);
    EXPECT_EQ(Run(list, {TKey::R, TShiftState::Ctrl}), 1);
    EXPECT_EQ(Text(), "\xcf\xf0\xe8\xe2\xe5\xf2 &#10003;");
    SetText("", 0, 0);
    EXPECT_EQ(Run(list, {TKey::R, TShiftState::Ctrl}, utf8::Replacement::QuestionMark), 1);
    EXPECT_EQ(Text(), "\xcf\xf0\xe8\xe2\xe5\xf2 ?");
}

}  // namespace
}  // namespace tovu
