// The program's style: the bars' extension arrows made on first use, every other picture at once.
#include "AppStyle.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>

#include <memory>

namespace tovu::testing {
namespace {

// The style underneath, counting the pictures asked of it.
class TCountingStyle final : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style made here. The count is kept by reference,
    // so the test can read it after handing the style over, and the counter must outlive the
    // style.
    explicit TCountingStyle(int& asked) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), asked_(asked) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        ++asked_;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    int& asked_;
};

TEST(AppStyle, TheExtensionArrowsAreMadeWhenFirstDrawnAndLookAsTheStylesOwn) {
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        // Names the arrow in the failure message, as both run through the same checks.
        SCOPED_TRACE(static_cast<int>(arrow));
        int asked = 0;
        TAppStyle style(new TCountingStyle(asked));
        const QIcon icon = style.standardIcon(arrow);
        // The icon must count as a real one before its picture exists, since the style underneath
        // has not been asked yet.
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(asked, 0) << "nothing read while the bar is made";

        // Asking for a pixmap is what fetches the picture. The second request has another size, 16
        // instead of 12, and must still not ask the style again.
        const QImage drawn = icon.pixmap(QSize(12, 12)).toImage();
        EXPECT_EQ(asked, 1);
        (void)icon.pixmap(QSize(16, 16));
        EXPECT_EQ(asked, 1) << "made once";

        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        // The picture is compared with one from a separate Fusion style, so putting off the work
        // must not change how the arrow looks.
        EXPECT_EQ(drawn, fusion->standardIcon(arrow).pixmap(QSize(12, 12)).toImage());
    }
}

TEST(AppStyle, OtherPicturesComeFromTheStyleAtOnce) {
    int asked = 0;
    TAppStyle style(new TCountingStyle(asked));
    const QIcon icon = style.standardIcon(QStyle::SP_DialogOkButton);
    // An ordinary picture is passed through during the call itself: the count is 1 before any
    // pixmap is drawn.
    EXPECT_EQ(asked, 1);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage(),
              fusion->standardIcon(QStyle::SP_DialogOkButton).pixmap(QSize(16, 16)).toImage());
}

}  // namespace
}  // namespace tovu::testing
