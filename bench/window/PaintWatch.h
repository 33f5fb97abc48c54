// The moment the editor's next paint is over, for the benchmarks that time the program's window.
#pragma once

#include <QObject>
#include <QWidget>

#include <chrono>
#include <optional>

namespace bench_window {

using Clock = std::chrono::steady_clock;

class TPaintWatch final : public QObject {
public:
    explicit TPaintWatch(QWidget& view) : view_(view) { view.installEventFilter(this); }
    void Arm() { painted_.reset(); }
    [[nodiscard]] const std::optional<Clock::time_point>& Painted() const { return painted_; }
    // Runs the event loop until the armed paint is over.
    void WaitForPaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& view_;
    std::optional<Clock::time_point> painted_;
    bool waiting_ = false;
};

}  // namespace bench_window
