// The about box: its lines from the version and the system read at start, the large shadowed
// name, the link to the project's address, and its button.
#include "AboutBox.h"

#include "DialogChecks.h"
#include "ScriptedDialogHost.h"
#include "ztURLLabel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tovu::test {
namespace {

// Builds the about box from fixed system data, so its texts do not depend on the machine, and
// checks it as a user meets it: by its labels, by the pixels of the drawn name, and by keys. The
// optional address decides whether a link exists, and with it how many stops Tab has. The keyboard
// tests show the box, press keys and show the same box again, so the focus left over from one
// showing matters to the next.
const TSystemInfo kSystem{"Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", 9876543};
constexpr char kEngine[] = "Chromium 102.0.5005.177 (Qt WebEngine 6.4.2)";

TEST(AboutBox, ItsLinesFromTheVersionAndTheSystem) {
    const TAboutBox box("0.1", kSystem, "", kEngine);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("TOVU"));
    EXPECT_EQ(box.Product->text(), QStringLiteral("Редактор HTML-файлов"));
    EXPECT_EQ(box.Version->text(), QStringLiteral("Версия 0.1"));
    EXPECT_EQ(box.OSLabel->text(), QStringLiteral("Debian GNU/Linux 12 (bookworm) (Build 6.1.0-18-amd64)"));
    EXPECT_EQ(box.EngineLabel->text(), QStringLiteral("Браузер: Chromium 102.0.5005.177 (Qt WebEngine 6.4.2)"));
    EXPECT_EQ(box.MemLabel->text(), QStringLiteral("Свободная память 9876543 Кб"));
    EXPECT_EQ(box.OKButton->text(), QStringLiteral("ОК"));
    // An empty address makes no link at all, so code that uses HomePage must allow for null.
    EXPECT_EQ(box.HomePage, nullptr);
    // The size is taken in device-independent pixels, so a pixmap made for a scaled screen, 64 by
    // 64 at ratio 2 for example, still counts as 32 by 32.
    EXPECT_EQ(box.ProgramIcon->pixmap().deviceIndependentSize(), QSizeF(32, 32));
}

TEST(AboutBox, TheNameInALargeBoldNavyFaceWithAShadow) {
    TAboutBox box("0.1", kSystem, "", kEngine);
    const QFont font = box.ProductName->font();
    EXPECT_EQ(font.pixelSize(), 37);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.families().contains(QStringLiteral("Arial Black")));
    EXPECT_EQ(box.ProductName->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    ShowActive(box);
    // Navy letters with their shadow 2 pixels right and below.
    const QImage image = box.ProductName->grab().toImage();
    // Only pixels of exactly this grey or exactly the navy are counted. Smoothed edge pixels are
    // blends that match neither, which is why the offset of 2 is checked with a tolerance of 1.
    const QColor shadow(160, 160, 160);
    // Each rectangle starts empty and grows by union to the bounds of its colour's pixels.
    QRect letters;
    QRect shadows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(0, 0, 128))
                letters |= QRect(x, y, 1, 1);
            else if (image.pixelColor(x, y) == shadow)
                shadows |= QRect(x, y, 1, 1);
        }
    }
    // Without a pixel of each colour the edges compared below would mean nothing, so the test
    // stops here.
    ASSERT_FALSE(letters.isEmpty());
    ASSERT_FALSE(shadows.isEmpty());
    EXPECT_GT(letters.width(), 60);
    EXPECT_NEAR(shadows.right() - letters.right(), 2, 1);
    EXPECT_NEAR(shadows.bottom() - letters.bottom(), 2, 1);
    box.hide();
}

TEST(AboutBox, TheProjectsAddressIsALink) {
    TAboutBox box("0.1", kSystem, "www.example.org/tovu", kEngine);
    ASSERT_NE(box.HomePage, nullptr);
    QStringList opened;
    box.HomePage->SetOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    ShowActive(box);
    // The box opens at its button; Tab reaches the link, Enter opens it.
    EXPECT_EQ(QApplication::focusWidget(), box.OKButton);
    Press(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box.HomePage);
    Press(box, Qt::Key_Return);
    EXPECT_EQ(opened, QStringList{QStringLiteral("http://www.example.org/tovu")});
    EXPECT_TRUE(box.isVisible());
    // The link and the button are the only stops, so Tab from the link comes round to the button,
    // and Enter there accepts the box.
    Press(box, Qt::Key_Tab);
    Press(box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
    // Closed by Esc at the link, it opens again at its button.
    ShowActive(box);
    Press(box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box.HomePage);
    Press(box, Qt::Key_Escape);
    // A dialog that is hidden and shown again may keep its old focus. If the link still had it,
    // the Enter below would open the address a second time instead of closing the box, which the
    // final count would also catch.
    ShowActive(box);
    EXPECT_EQ(QApplication::focusWidget(), box.OKButton);
    Press(box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(opened.size(), 1);
}

TEST(AboutBox, EnterOrEscClosesIt) {
    TAboutBox box("0.1", kSystem, "", kEngine);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ShowActive(box);
        Press(box, key);
        EXPECT_FALSE(box.isVisible()) << key;
    }
}

}  // namespace
}  // namespace tovu::test
