// The colouring editor in its widget: the first paint colours the screen, the rest of a long page
// follows in slices while the window is idle, and a key pressed meanwhile is handled at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

using namespace zt;

namespace {

std::string LongPage(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += i % 3 == 0 ? "<p class=\"a\">text " + std::to_string(i) + "\r\n" : "more words</p>\r\n";
    return text;
}

}  // namespace

TEST(IdleColouring, TheScreenFirstThenTheRestBetweenEvents) {
    TztSyntaxMemo memo;
    const int tag = memo.Styles().Add(clBlue, clWhite, 0);
    memo.AddBrackets(tag, {"<>"});
    TztMemoWidget view(memo);
    view.resize(400, 300);
    TFont font;
    font.Name = "Liberation Mono";
    memo.SetFont(font);
    memo.AssignText(LongPage(60'000));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.repaint();
    // Painted: the screen is coloured, most of the page is not yet.
    EXPECT_TRUE(memo.GetAttrsValid(0));
    EXPECT_TRUE(memo.GetAttrsValid(memo.LastVisibleLine()));
    ASSERT_TRUE(memo.AttrsPending());
    EXPECT_FALSE(memo.GetAttrsValid(59'999));

    // A key pressed while the rest is coloured is handled as soon as it is sent.
    QApplication::processEvents();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&view, &down);
    EXPECT_EQ(memo.CaretLine(), 1);

    QElapsedTimer clock;
    clock.start();
    while (memo.AttrsPending() && clock.elapsed() < 20'000) QApplication::processEvents();
    EXPECT_FALSE(memo.AttrsPending());
    EXPECT_TRUE(memo.GetAttrsValid(59'999));
    // Plain words, then the closing tag.
    EXPECT_EQ(memo.GetLineAttrs(59'999), std::string(10, '\0') + std::string(4, static_cast<char>(tag)));
}
