// TztURLLabel: a label that looks and acts like a link; its click opens the caption as an address
// with the system's handler for it.
#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>

#include "ztURLAddress.h"

class TztURLLabel : public QLabel {
    Q_OBJECT

public:
    // A new label links to the web, shows the hand pointer and a blue underlined font, and takes
    // the focus by Tab so that Enter or Space can open it.
    explicit TztURLLabel(const QString& caption = {}, QWidget* parent = nullptr);

    [[nodiscard]] zt::TInternetProtocol Protocol() const noexcept { return protocol_; }
    void SetProtocol(zt::TInternetProtocol protocol) noexcept { protocol_ = protocol; }

    // The caption behind the protocol's prefix, unless the caption has it.
    [[nodiscard]] QString Address() const;

    // The label's click: nothing while disabled; otherwise OnClick, then the address opened.
    void Click();
    std::function<void()> OnClick;

    // What opens an address: QDesktopServices::openUrl, unless replaced (tests do). False when
    // the address could not be opened, which is written to standard error.
    using TOpener = std::function<bool(const QUrl&)>;
    void SetOpener(TOpener opener) { opener_ = std::move(opener); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    zt::TInternetProtocol protocol_ = zt::ipWWW;
    TOpener opener_;
    bool pressed_ = false;
};
