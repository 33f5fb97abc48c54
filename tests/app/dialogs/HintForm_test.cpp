// The note window: its height fitted to the text, its colours, and that it closes when the pointer
// moves by more than 2 pixels, on a click or on a key.
#include "HintForm.h"

#include "HelpTexts.h"
#include "QtWait.h"
#include "ScriptedDialogHost.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tovu::test {
namespace {

class HintFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        hint_.PointerPos = [this] { return pointer_; };
        hint_.SetCaption(QString::fromUtf8(kPreprocessorHelp.data(), kPreprocessorHelp.size()));
        hint_.resize(350, hint_.height());
        hint_.move(100, 100);
    }
    void TearDown() override { hint_.hide(); }

    QPoint pointer_{400, 300};
    THintForm hint_;
};

TEST_F(HintFormTest, GrowsToHoldTheWholeTextAtItsWidth) {
    ShowActive(hint_);
    EXPECT_EQ(hint_.width(), 350);
    EXPECT_EQ(hint_.height(), hint_.HeightFor(350));
    // Three paragraphs of several lines each, and nothing of them below the note's edge.
    const QFontMetrics metrics = hint_.fontMetrics();
    EXPECT_GT(hint_.height(), 6 * metrics.lineSpacing());
    QString text = hint_.Caption();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QRect needed = metrics.boundingRect(QRect(0, 0, 340, 10000), Qt::TextWordWrap, text);
    EXPECT_LE(needed.width(), 340);
    EXPECT_EQ(needed.height() + 10, hint_.height());
    // A narrower note is taller.
    EXPECT_GT(hint_.HeightFor(200), hint_.HeightFor(350));
}

TEST_F(HintFormTest, YellowWithANavyFrameAndMaroonText) {
    ShowActive(hint_);
    const QImage image = hint_.grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(hint_.width() - 2, hint_.height() - 2), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(255, 255, 128));
    int maroon = 0;
    for (int y = 5; y < image.height() - 5; ++y) {
        for (int x = 5; x < image.width() - 5; ++x) maroon += image.pixelColor(x, y) == QColor(128, 0, 0) ? 1 : 0;
    }
    EXPECT_GT(maroon, 100);
}

TEST_F(HintFormTest, ClosesWhenThePointerMovesByMoreThanTwoPixels) {
    const struct {
        QPoint Move;
        bool Closes;
    } cases[] = {
        {{2, 2}, false}, {{-2, 0}, false}, {{0, -2}, false}, {{3, 0}, true},
        {{0, 3}, true},  {{-3, 1}, true},  {{1, -3}, true},  {{50, 50}, true},
    };
    for (const auto& c : cases) {
        pointer_ = {400, 300};
        ShowActive(hint_);
        pointer_ += c.Move;
        hint_.Timer1Timer();
        EXPECT_EQ(hint_.isVisible(), !c.Closes) << c.Move.x() << "," << c.Move.y();
        EXPECT_EQ(hint_.Timer1.isActive(), !c.Closes);
        hint_.hide();
    }
}

TEST_F(HintFormTest, TheTimerLooksEveryHalfSecond) {
    ShowActive(hint_);
    EXPECT_EQ(hint_.Timer1.interval(), 500);
    EXPECT_TRUE(hint_.Timer1.isActive());
    // A look with the pointer where it was leaves the note up; the next after it moved closes it.
    QSignalSpy looks(&hint_.Timer1, &QTimer::timeout);
    ASSERT_TRUE(looks.wait(kWindowWaitMs));
    EXPECT_TRUE(hint_.isVisible());
    pointer_ += QPoint(3, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !hint_.isVisible(); }, kWindowWaitMs));
}

TEST_F(HintFormTest, AClickOrAKeyClosesIt) {
    ShowActive(hint_);
    QTest::mouseClick(&hint_, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_FALSE(hint_.isVisible());
    EXPECT_FALSE(hint_.Timer1.isActive());
    ShowActive(hint_);
    Press(hint_, Qt::Key_Escape);
    EXPECT_FALSE(hint_.isVisible());
}

// "&" is a character of the help text, not an access key.
TEST_F(HintFormTest, AnAmpersandTakesItsRoom) {
    hint_.SetCaption(QStringLiteral("a && b"));
    EXPECT_EQ(
        hint_.HeightFor(350),
        hint_.fontMetrics().boundingRect(QRect(0, 0, 340, 1000), Qt::TextWordWrap, QStringLiteral("a && b")).height() +
            10);
}

}  // namespace
}  // namespace tovu::test
