// The program's style: the desktop's own, with the pictures nobody sees at start made on first use.
#include "AppStyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <functional>
#include <utility>

namespace tovu {

namespace {

// An icon made by a function the first time anything about it is asked.
class TDeferredIconEngine final : public QIconEngine {
public:
    using TMake = std::function<QIcon()>;
    explicit TDeferredIconEngine(TMake make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override {
        auto* copy = new TDeferredIconEngine(make_);
        copy->icon_ = icon_;
        copy->made_ = made_;
        return copy;
    }
    QString key() const override { return QStringLiteral("tovu-deferred"); }
    // Asked when the icon is set; the style has a picture for both arrows.
    bool isNull() override { return made_ && icon_.isNull(); }

private:
    const QIcon& Icon() {
        if (!made_) {
            made_ = true;
            icon_ = make_();
        }
        return icon_;
    }

    TMake make_;
    QIcon icon_;
    bool made_ = false;
};

}  // namespace

QIcon TAppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The option and the widget may be gone by then: only the direction, which picks the arrow,
    // is kept.
    QStyleOption kept;
    kept.direction = option != nullptr   ? option->direction
                     : widget != nullptr ? widget->layoutDirection()
                                         : QGuiApplication::layoutDirection();
    const QPointer<QStyle> self(const_cast<TAppStyle*>(this));
    return QIcon(new TDeferredIconEngine([self, kept, icon]() -> QIcon {
        if (self.isNull()) return {};
        return static_cast<TAppStyle*>(self.data())->QProxyStyle::standardIcon(icon, &kept, nullptr);
    }));
}

}  // namespace tovu
