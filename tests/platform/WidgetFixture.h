// The real editor widget in a shown, active window under the offscreen platform, with a line edit
// beside it to take the focus, and input sent to it as the toolkit sends it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

#include "MemoFixture.h"
#include "QtWait.h"
#include "ztCustomMemo.h"
#include "ztMemoWidget.h"

namespace zt::test {

class TWidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The caret stays on: what a picture of the widget shows must not depend on whether a
        // blink came while a slow machine got to it.
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        view_ = new TztMemoWidget(memo_, window_.get());
        other_ = new QLineEdit(window_.get());
        layout->addWidget(view_, 1);
        layout->addWidget(other_);
        window_->resize(400, 320);
        TFont font;
        font.Name = "Liberation Mono";
        memo_.SetFont(font);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), tovu::test::kWindowWaitMs));
        view_->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(view_->hasFocus());
        TztCustomMemo::ClearWheelRemainder();
    }
    void TearDown() override {
        window_.reset();
        TztCustomMemo::ClearWheelRemainder();
        QApplication::setCursorFlashTime(flashTime_);
    }

    void Load(const std::vector<std::string>& lines, int col = 0, int line = 0) {
        zt::test::Load(memo_, lines, col, line);
        QApplication::processEvents();
    }
    // The middle of the cell at view column col, view row row.
    [[nodiscard]] QPoint Cell(int col, int row) const {
        const TRect r = memo_.CellRect(col, row);
        return {r.Left + 3, r.Top + 5};
    }
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = {}) {
        QMouseEvent e(type, QPointF(p), view_->mapToGlobal(QPointF(p)), button, held, mods);
        QApplication::sendEvent(view_, &e);
    }
    void Click(QPoint p, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, p, button, button, mods);
        Mouse(QEvent::MouseButtonRelease, p, button, {}, mods);
    }
    void Wheel(int delta) {
        const QPointF at(100, 100);
        QWheelEvent e(at, view_->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(view_, &e);
    }
    [[nodiscard]] std::string Line(int i) const { return memo_.Lines()[i]; }
    // Key events carrying text, one per character, as a keyboard layout sends them.
    void Type(const QString& text) {
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(view_, &press);
        }
    }

    TztCustomMemo memo_;
    int flashTime_ = 0;
    std::unique_ptr<QWidget> window_;
    TztMemoWidget* view_ = nullptr;
    QLineEdit* other_ = nullptr;
};

}  // namespace zt::test
