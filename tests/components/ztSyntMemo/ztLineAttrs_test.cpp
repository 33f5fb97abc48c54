// Attribute strings of whole lines and the ordered colouring pass: the state handed from line to
// line, how far a change runs down, and the plain pass kept for handlers from outside.
#include <gtest/gtest.h>

#include "SyntFixture.h"

using namespace zt;
using zt::test::AllAttrDigits;
using zt::test::AttrDigits;
using zt::test::Load;

namespace {

class LineAttrsTest : public ::testing::Test {
protected:
    void SetUp() override { zt::test::AddTagStyle(m); }

    // Colours the text as a fresh control with the same rules would.
    std::vector<std::string> FromScratch() {
        TztSyntaxMemo fresh;
        fresh.SetBracketList(m.BracketList());
        fresh.SetWordList(m.WordList());
        fresh.SetSpecialList(m.SpecialList());
        fresh.SetCaseSensitive(m.CaseSensitive());
        fresh.LineComment = m.LineComment;
        fresh.MultiCommentLeft = m.MultiCommentLeft;
        fresh.MultiCommentRight = m.MultiCommentRight;
        std::vector<std::string> lines;
        for (int i = 0; i < m.Lines().Count(); ++i) lines.push_back(m.Lines()[i]);
        fresh.SetLines(lines);
        fresh.UpdateLineAttrs();
        return AllAttrDigits(fresh);
    }

    void ExpectAllValid() {
        for (int i = 0; i < m.Lines().Count(); ++i) ASSERT_TRUE(m.GetAttrsValid(i)) << "line " << i;
    }

    // count lines of "text 1", with a line "a>b" at closeAt when it is not negative.
    static std::vector<std::string> Text(int count, int closeAt = -1) {
        std::vector<std::string> lines(static_cast<std::size_t>(count), "text 1");
        if (closeAt >= 0) lines[static_cast<std::size_t>(closeAt)] = "a>b";
        return lines;
    }

    void TypeAt(int col, int line, const std::string& s) {
        m.MoveCaret(col, line);
        m.ResetSelection();
        for (const char c : s) m.InsertChar(c);
    }

    TztSyntaxMemo m;
};

struct LinesCase {
    const char* Name;
    std::vector<std::string> Lines;
    std::vector<std::string> Attrs;
};

}  // namespace

TEST_F(LineAttrsTest, LinesColouredInOrder) {
    const std::vector<LinesCase> cases = {
        {"tags and text", {"<p>Hello</p>"}, {"444000004444"}},
        {"tag over two lines", {"<a href=1", "x>y", "z"}, {"444444444", "440", "0"}},
        {"continuation starts with the closer", {"<a", ">rest"}, {"44", "40000"}},
        {"empty line hands the state on", {"<a", "", "b>c"}, {"44", "", "440"}},
        {"numbers and delimiters", {"3.14 1.2.3 5. .5 h1 100%"}, {"333303333303301300003331"}},
        {"blanks and a tab in a word", {"  a\tb"}, {"00000"}},
        {"second tag on a continued line", {"<a", "b> <c", "d>"}, {"44", "44044", "44"}},
    };
    for (const LinesCase& c : cases) {
        Load(m, c.Lines);
        m.UpdateLineAttrs();
        EXPECT_EQ(AllAttrDigits(m), c.Attrs) << c.Name;
        ExpectAllValid();
    }
}

TEST_F(LineAttrsTest, StartStatesStoredOnTheLines) {
    m.MultiCommentLeft = "/*";
    m.MultiCommentRight = "*/";
    Load(m, {"<a", "", "b> /* c", "d */ e", "f"});
    m.UpdateLineAttrs();
    EXPECT_EQ(AllAttrDigits(m), (std::vector<std::string>{"44", "", "4402222", "222200", "0"}));
    const std::vector<int> open = {-1, 0, 0, -1, -1};
    const std::vector<bool> inComment = {false, false, false, true, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.GetOpenBracket(i), open[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(m.GetInComment(i), inComment[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(LineAttrsTest, CommentsOverLines) {
    m.MultiCommentLeft = "/*";
    m.MultiCommentRight = "*/";
    m.LineComment = "//";
    Load(m, {"x /* y", "z */ w", "a // b", "<i // j>"});
    m.UpdateLineAttrs();
    EXPECT_EQ(AllAttrDigits(m), (std::vector<std::string>{"002222", "222200", "002222", "44444444"}));
}

TEST_F(LineAttrsTest, BuildLineAttrsHandsOnlyAChangedStateDown) {
    Load(m, {"a", "b", "c"});
    m.UpdateLineAttrs();
    std::string attrs;
    m.BuildLineAttrs(m, 0, attrs);
    EXPECT_EQ(zt::test::Digits(attrs), "0");
    EXPECT_TRUE(m.GetAttrsValid(1));  // same state: the next line stays as it is
    m.Document().Lines().Put(0, "<a");
    m.BuildLineAttrs(m, 0, attrs);
    EXPECT_EQ(zt::test::Digits(attrs), "44");
    EXPECT_EQ(m.OpenBracket, 0);  // the scanner is left in the line's end state
    EXPECT_EQ(m.GetOpenBracket(1), 0);
    EXPECT_FALSE(m.GetAttrsValid(1));
    EXPECT_TRUE(m.GetAttrsValid(2));
    // The last line has no successor to hand its state to.
    m.Document().Lines().Put(2, "<open");
    m.BuildLineAttrs(m, 2, attrs);
    EXPECT_EQ(zt::test::Digits(attrs), "44444");
}

TEST_F(LineAttrsTest, PassScansOnlyWhatChanged) {
    Load(m, Text(100));
    EXPECT_EQ(m.UpdateLineAttrs(), 100);
    ExpectAllValid();
    EXPECT_EQ(m.UpdateLineAttrs(), 0);

    TypeAt(0, 50, "x");
    EXPECT_EQ(m.UpdateLineAttrs(), 1);
    EXPECT_EQ(AttrDigits(m, 50), "0000003");
    ExpectAllValid();

    m.MoveCaret(3, 60);
    m.NewLine();
    EXPECT_EQ(m.UpdateLineAttrs(), 2);  // the line cut in two and the new one
    EXPECT_EQ(AttrDigits(m, 60), "000");
    EXPECT_EQ(AttrDigits(m, 61), "003");
    ExpectAllValid();
    EXPECT_EQ(AllAttrDigits(m), FromScratch());

    m.MoveCaret(0, 61);
    m.Backspace();  // joins the two again; the control marks the line that moved up as well
    EXPECT_EQ(m.UpdateLineAttrs(), 2);
    EXPECT_EQ(AllAttrDigits(m), FromScratch());
}

TEST_F(LineAttrsTest, OpenedTagRunsDownAsFarAsTheStateDiffers) {
    Load(m, Text(100, 53));
    m.UpdateLineAttrs();
    TypeAt(0, 50, "<");
    EXPECT_EQ(m.UpdateLineAttrs(), 4);  // lines 50 to 53, where "a>b" closes it
    EXPECT_EQ(AttrDigits(m, 50), "4444444");
    EXPECT_EQ(AttrDigits(m, 52), "444444");
    EXPECT_EQ(AttrDigits(m, 53), "440");
    EXPECT_EQ(m.GetOpenBracket(54), -1);
    ExpectAllValid();
    EXPECT_EQ(AllAttrDigits(m), FromScratch());

    m.Backspace();
    EXPECT_EQ(m.UpdateLineAttrs(), 4);
    EXPECT_EQ(AttrDigits(m, 53), "010");
    EXPECT_EQ(AllAttrDigits(m), FromScratch());

    // Closing it on the same line keeps the change on that line.
    TypeAt(0, 50, "<>");
    EXPECT_EQ(m.UpdateLineAttrs(), 1);
    EXPECT_EQ(AllAttrDigits(m), FromScratch());
}

TEST_F(LineAttrsTest, EnterInsideAnOpenTag) {
    Load(m, {"<a", "bc", "d>", "e"});
    m.UpdateLineAttrs();
    m.MoveCaret(1, 1);
    m.NewLine();
    EXPECT_EQ(m.UpdateLineAttrs(), 2);
    EXPECT_EQ(AllAttrDigits(m), (std::vector<std::string>{"44", "4", "4", "44", "0"}));
    EXPECT_EQ(AllAttrDigits(m), FromScratch());
}

TEST_F(LineAttrsTest, CommentOpenedAndClosedFurtherDown) {
    m.MultiCommentLeft = "/*";
    m.MultiCommentRight = "*/";
    Load(m, Text(10));
    m.UpdateLineAttrs();
    TypeAt(0, 2, "/*");
    EXPECT_EQ(m.UpdateLineAttrs(), 8);  // to the end of the text
    EXPECT_EQ(AttrDigits(m, 9), "222222");
    TypeAt(0, 5, "*/");
    EXPECT_EQ(m.UpdateLineAttrs(), 5);
    EXPECT_EQ(AttrDigits(m, 5), "22000003");
    EXPECT_EQ(AllAttrDigits(m), FromScratch());
}

TEST_F(LineAttrsTest, TrimmedLineIsColouredAgain) {
    Load(m, {"a 1", "b"});
    m.UpdateLineAttrs();
    m.MoveCaret(6, 0);  // pads the line with blanks
    EXPECT_EQ(m.UpdateLineAttrs(), 1);
    EXPECT_EQ(AttrDigits(m, 0), "003000");
    m.MoveCaret(0, 1);  // leaving the line takes the blanks away again
    EXPECT_EQ(m.UpdateLineAttrs(), 1);
    EXPECT_EQ(AttrDigits(m, 0), "003");

    Load(m, {"a 1   "});
    m.UpdateLineAttrs();
    m.ExecuteKey(TKey::End, TShiftState::None);  // End drops the blanks after the caret
    EXPECT_EQ(m.Lines()[0], "a 1");
    EXPECT_EQ(m.UpdateLineAttrs(), 1);
    EXPECT_EQ(AttrDigits(m, 0), "003");

    Load(m, {"a 1  "});
    m.UpdateLineAttrs();
    m.MoveCaret(3, 0);
    m.DeleteChar();  // at the end of the text: the blanks go and the caret stays
    EXPECT_EQ(m.Lines()[0], "a 1");
    EXPECT_EQ(m.UpdateLineAttrs(), 1);
    EXPECT_EQ(AttrDigits(m, 0), "003");
}

TEST_F(LineAttrsTest, LineMarkedWithoutANotificationIsStillFound) {
    Load(m, Text(20));
    m.UpdateLineAttrs();
    m.Document().Lines().Put(2, "<x");
    m.Document().Lines().MarkStale(2);
    EXPECT_EQ(m.UpdateLineAttrs(), 20 - 2);  // no closer below: the tag runs to the end
    ExpectAllValid();
    EXPECT_EQ(AllAttrDigits(m), FromScratch());
}

TEST_F(LineAttrsTest, HandlerFromOutsideGetsThePlainPass) {
    Load(m, Text(20));
    m.UpdateLineAttrs();
    std::vector<int> asked;
    m.OnGetLineAttrs = [&](TztCustomMemo&, int line, std::string& attrs) {
        asked.push_back(line);
        attrs.assign(m.Lines()[line].size(), '\x07');
    };
    m.MoveCaret(2, 5);
    m.NewLine();
    EXPECT_EQ(m.UpdateLineAttrs(), 16);  // every stale line: the cut one and all below
    std::vector<int> expected;
    for (int i = 5; i <= 20; ++i) expected.push_back(i);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(AttrDigits(m, 4), "000003");
    EXPECT_EQ(AttrDigits(m, 5), "77");
    ExpectAllValid();

    // Given back, the scanner rebuilds what a plain pass would, as long as lines it did not build
    // remain valid.
    m.OnGetLineAttrs = m.LineAttrsHandler();
    EXPECT_EQ(m.UpdateLineAttrs(), 0);
    m.MoveCaret(0, 10);
    m.NewLine();
    EXPECT_EQ(m.UpdateLineAttrs(), 12);
    EXPECT_EQ(AttrDigits(m, 9), "777777");
    EXPECT_EQ(AttrDigits(m, 11), "000003");

    m.OnGetLineAttrs = nullptr;
    m.MoveCaret(0, 0);
    m.InsertChar('x');
    EXPECT_EQ(m.UpdateLineAttrs(), 0);
    EXPECT_FALSE(m.GetAttrsValid(0));
}

TEST_F(LineAttrsTest, ListChangesRecolourOnlyLinesMadeStaleAsAPlainPassWould) {
    // The same edits on a control whose pass is the plain one.
    TztSyntaxMemo plain;
    zt::test::AddTagStyle(plain);
    plain.OnGetLineAttrs = [&plain](TztCustomMemo& s, int l, std::string& a) { plain.BuildLineAttrs(s, l, a); };
    for (TztSyntaxMemo* c : {&m, &plain}) {
        Load(*c, Text(12));
        c->UpdateLineAttrs();
        TztStringList words;
        words.Add("text", 5);
        c->SetWordList(words);  // nothing is recoloured yet
        EXPECT_EQ(c->UpdateLineAttrs(), 0);
        EXPECT_EQ(AttrDigits(*c, 0), "000003");
        c->MoveCaret(6, 1);
        c->InsertChar('!');
        c->UpdateLineAttrs();
        EXPECT_EQ(AttrDigits(*c, 1), "5555030");
        EXPECT_EQ(AttrDigits(*c, 2), "000003");
        c->MoveCaret(0, 6);
        c->NewLine();  // everything below is stale for a plain pass
        c->UpdateLineAttrs();
        c->MoveCaret(0, 3);
        c->InsertChar(' ');
        c->UpdateLineAttrs();
    }
    EXPECT_EQ(AllAttrDigits(m), AllAttrDigits(plain));
    EXPECT_EQ(AttrDigits(m, 2), "000003");
    EXPECT_EQ(AttrDigits(m, 3), "0555503");
    EXPECT_EQ(AttrDigits(m, 5), "000003");
    EXPECT_EQ(AttrDigits(m, 8), "555503");
    EXPECT_EQ(AttrDigits(m, 12), "555503");
}

TEST_F(LineAttrsTest, NewLineBelowASkippedLineTakesItsEndState) {
    // A plain pass rebuilds the whole marked range and so hands "b"'s open tag to the new line
    // even though "b" itself did not change.
    Load(m, {"<a", "b", "c", "d>", "e"});
    m.UpdateLineAttrs();
    m.LinesChanged(0, -1);
    m.Document().Lines().InsertLine(2, "x");
    m.LinesChanged(2, -1);
    EXPECT_EQ(m.UpdateLineAttrs(), 2);
    EXPECT_EQ(AllAttrDigits(m), (std::vector<std::string>{"44", "4", "4", "4", "44", "0"}));
    EXPECT_EQ(AllAttrDigits(m), FromScratch());
    ExpectAllValid();
}
