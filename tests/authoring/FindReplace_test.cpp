// Find next, replace and replace all over a headless editor, the boxes answered by the test.
#include "FindReplace.h"
#include "MemoSearchEditor.h"
#include "ztCustomMemo.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace authoring {
namespace {

// Answers the question from the test's list and notes every box.
class TScriptedBoxes final : public TReplaceBoxes {
public:
    std::deque<bool> Answers;
    std::vector<std::string> Questions;
    std::vector<std::string> Messages;

    bool Confirm(const std::string& message) override {
        Questions.push_back(message);
        if (Answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << message;
            return false;
        }
        const bool yes = Answers.front();
        Answers.pop_front();
        return yes;
    }
    void Inform(const std::string& message) override { Messages.push_back(message); }
};

class FindReplaceTest : public ::testing::Test {
protected:
    void SetText(const std::string& text) {
        memo_.SetText(text);
        memo_.MoveCaret(0, 0);
        memo_.ResetSelection();
    }
    // Selects from (col, line) to (col2, line2), the caret at the second end.
    void Select(int col, int line, int col2, int line2) {
        memo_.MoveCaret(col, line);
        memo_.ResetSelection();
        memo_.MoveCaret(col2, line2);
        memo_.ExtendSelection();
    }
    TSearchResult ReplaceOnce(const std::string& find, const std::string& by, bool matchCase = false) {
        return Replace(editor_, boxes_, {find, matchCase, true}, by, false);
    }
    TSearchResult ReplaceAll(const std::string& find, const std::string& by, bool matchCase = false) {
        return Replace(editor_, boxes_, {find, matchCase, true}, by, true);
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
    [[nodiscard]] static std::string Count(int n) { return std::string(kReplaceCountMessage) + std::to_string(n); }

    zt::TztCustomMemo memo_;
    TMemoSearchEditor editor_{memo_};
    TScriptedBoxes boxes_;
};

TEST_F(FindReplaceTest, FindNextSelectsOneOccurrenceAfterAnotherAndReportsAMiss) {
    SetText("one two\r\ntwo three");
    const TSearch down{"two", false, true};
    EXPECT_EQ(FindNext(editor_, down), TSearchResult::Found);
    EXPECT_EQ(memo_.GetSelText(), "two");
    EXPECT_EQ(Caret(), (zt::TCaretPos{7, 0}));
    EXPECT_EQ(FindNext(editor_, down), TSearchResult::Found);
    EXPECT_EQ(Caret(), (zt::TCaretPos{3, 1}));
    EXPECT_EQ(FindNext(editor_, down), TSearchResult::NotFound);
    EXPECT_EQ(Caret(), (zt::TCaretPos{3, 1}));
    // Upward the caret goes to the match's start.
    EXPECT_EQ(FindNext(editor_, {"two", false, false}), TSearchResult::Found);
    EXPECT_EQ(Caret(), (zt::TCaretPos{0, 1}));
    EXPECT_EQ(FindNext(editor_, {"", false, true}), TSearchResult::NotFound);
}

TEST_F(FindReplaceTest, CyrillicCaseIsFoldedUnlessItMustMatch) {
    // «Привет мир» and «ПРИВЕТ» in Windows-1251.
    const std::string lower = "\xef\xf0\xe8\xe2\xe5\xf2";
    const std::string upper = "\xcf\xd0\xc8\xc2\xc5\xd2";
    SetText("\xcf\xf0\xe8\xe2\xe5\xf2 \xec\xe8\xf0\r\n" + upper);
    EXPECT_EQ(FindNext(editor_, {lower, false, true}), TSearchResult::Found);
    EXPECT_EQ(Caret(), (zt::TCaretPos{6, 0}));

    // The selected «Привет» counts as an occurrence of «привет» with case folded...
    EXPECT_EQ(ReplaceOnce(lower, "X"), TSearchResult::Found);
    EXPECT_EQ(Text(), "X \xec\xe8\xf0\r\n" + upper);
    EXPECT_EQ(memo_.GetSelText(), upper);
    // ...but not with case matching: then it is only searched past, and nothing more is found.
    EXPECT_EQ(ReplaceOnce(lower, "Y", true), TSearchResult::NotFound);
    EXPECT_EQ(Text(), "X \xec\xe8\xf0\r\n" + upper);
}

TEST_F(FindReplaceTest, ReplaceWithNothingSelectedOnlySelectsThenReplacesAndSelectsTheNext) {
    SetText("a cat, a cat, a cat");
    EXPECT_EQ(ReplaceOnce("cat", "dog"), TSearchResult::Found);
    EXPECT_EQ(Text(), "a cat, a cat, a cat");
    EXPECT_EQ(memo_.GetSelText(), "cat");
    EXPECT_EQ(Caret(), (zt::TCaretPos{5, 0}));

    EXPECT_EQ(ReplaceOnce("cat", "dog"), TSearchResult::Found);
    EXPECT_EQ(Text(), "a dog, a cat, a cat");
    EXPECT_EQ(Caret(), (zt::TCaretPos{12, 0}));
    EXPECT_EQ(memo_.GetSelText(), "cat");

    EXPECT_EQ(ReplaceOnce("cat", "dog"), TSearchResult::Found);
    // The last one replaced, the search for the next finds nothing; no box either way.
    EXPECT_EQ(ReplaceOnce("cat", "dog"), TSearchResult::NotFound);
    EXPECT_EQ(Text(), "a dog, a dog, a dog");
    EXPECT_TRUE(boxes_.Questions.empty());
    EXPECT_TRUE(boxes_.Messages.empty());
}

TEST_F(FindReplaceTest, ReplaceAllFromTheMiddleAsksOnceAndYesGoesThroughTheTextFromTheTop) {
    SetText("x1\r\nx2\r\nx3\r\nx4");
    Select(0, 2, 1, 2);
    boxes_.Answers = {true};
    EXPECT_EQ(ReplaceAll("x", "y"), TSearchResult::Counted);
    EXPECT_EQ(Text(), "y1\r\ny2\r\ny3\r\ny4");
    EXPECT_EQ(boxes_.Questions, (std::vector<std::string>{std::string(kEndReachedQuestion)}));
    // The first, selected occurrence is counted too.
    EXPECT_EQ(boxes_.Messages, (std::vector<std::string>{Count(4)}));
    EXPECT_EQ(Caret(), (zt::TCaretPos{0, 0}));
    EXPECT_TRUE(memo_.SelectionEmpty());
}

TEST_F(FindReplaceTest, ReplaceAllAnsweredNoCountsTheFirstPassAlone) {
    SetText("x1\r\nx2\r\nx3\r\nx4");
    Select(0, 2, 1, 2);
    boxes_.Answers = {false};
    EXPECT_EQ(ReplaceAll("X", "y"), TSearchResult::Counted);
    EXPECT_EQ(Text(), "x1\r\nx2\r\ny3\r\ny4");
    EXPECT_EQ(boxes_.Questions.size(), 1u);
    EXPECT_EQ(boxes_.Messages, (std::vector<std::string>{Count(2)}));
    EXPECT_EQ(Caret(), (zt::TCaretPos{1, 3}));
}

TEST_F(FindReplaceTest, ReplaceAllStartedAtTheTopAsksNothing) {
    // The occurrence at the very start, selected backwards so that the caret stands at 0, 0.
    SetText("ab ab\r\nab");
    Select(2, 0, 0, 0);
    EXPECT_EQ(ReplaceAll("ab", "c"), TSearchResult::Counted);
    EXPECT_EQ(Text(), "c c\r\nc");
    EXPECT_TRUE(boxes_.Questions.empty());
    EXPECT_EQ(boxes_.Messages, (std::vector<std::string>{Count(3)}));
}

TEST_F(FindReplaceTest, AReplaceTextHoldingTheFindTextIsFoundAgainOnlyInTheSecondPass) {
    SetText("cat\r\ncat\r\ncat");
    Select(0, 1, 3, 1);
    boxes_.Answers = {true};
    EXPECT_EQ(ReplaceAll("cat", "cats"), TSearchResult::Counted);
    // Second pass: line 0 once, and lines 1 and 2 again as their replacements hold "cat".
    EXPECT_EQ(Text(), "cats\r\ncatss\r\ncatss");
    EXPECT_EQ(boxes_.Messages, (std::vector<std::string>{Count(5)}));
    EXPECT_EQ(boxes_.Questions.size(), 1u);
}

TEST_F(FindReplaceTest, ReplaceAllWithNoOccurrenceSelectedOnlySearches) {
    SetText("a b a");
    EXPECT_EQ(ReplaceAll("a", "c"), TSearchResult::Found);
    EXPECT_EQ(Text(), "a b a");
    // Right after the last one was replaced by hand nothing is selected and nothing follows.
    memo_.MoveCaret(5, 0);
    memo_.ResetSelection();
    EXPECT_EQ(ReplaceAll("a", "c"), TSearchResult::NotFound);
    EXPECT_TRUE(boxes_.Messages.empty());
    EXPECT_TRUE(boxes_.Questions.empty());
}

TEST_F(FindReplaceTest, AnEmptyFindTextInsertsNothing) {
    SetText("abc");
    memo_.MoveCaret(1, 0);
    memo_.ResetSelection();
    EXPECT_EQ(ReplaceOnce("", "X"), TSearchResult::NotFound);
    EXPECT_EQ(ReplaceAll("", "X"), TSearchResult::NotFound);
    EXPECT_EQ(Text(), "abc");
    EXPECT_TRUE(boxes_.Messages.empty());
}

TEST_F(FindReplaceTest, EachReplacementIsUndoneOnItsOwn) {
    SetText("a a a");
    Select(1, 0, 0, 0);
    EXPECT_EQ(ReplaceAll("a", "bb"), TSearchResult::Counted);
    EXPECT_EQ(Text(), "bb bb bb");
    memo_.Undo();
    EXPECT_EQ(Text(), "bb bb a");
    memo_.Undo();
    memo_.Undo();
    EXPECT_EQ(Text(), "a a a");
    EXPECT_FALSE(memo_.CanUndo());
}

}  // namespace
}  // namespace authoring
