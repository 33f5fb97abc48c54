// The program's style: the desktop's own, with the pictures nobody sees at start made on first use.
#pragma once

#include <QProxyStyle>

namespace tovu {

// The menu bar and the tool bar each make an extension button when they are created, and the style
// reads its arrow pictures from files for it at once, through the image readers. The button shows
// only when a bar is too narrow; its picture is now read the first time it is drawn or measured.
class TAppStyle final : public QProxyStyle {
public:
    TAppStyle() = default;
    // Over the given style, which it takes over.
    explicit TAppStyle(QStyle* base) : QProxyStyle(base) {}

    [[nodiscard]] QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                                     const QWidget* widget = nullptr) const override;
};

}  // namespace tovu
