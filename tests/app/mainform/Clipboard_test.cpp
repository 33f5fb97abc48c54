// The three Paste commands follow whether the clipboard holds text, after every change.
#include "MainFormFixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace tovu::testing {
namespace {

// Each command is checked twice, in the form's own state and on its action, so the two cannot
// drift apart unnoticed.
void ExpectPaste(TMainForm& form, bool enabled) {
    for (const char* name : {"PasteMI", "PastePMI", "PasteBtn"}) {
        EXPECT_EQ(form.IsEnabled(name), enabled) << name;
        EXPECT_EQ(form.Item(name)->isEnabled(), enabled) << name;
    }
}

TEST_F(MainFormTest, PasteCommandsAreEnabledExactlyWhileTheClipboardHoldsText) {
    ExpectPaste(Form(), false);
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("<p>"));
    ExpectPaste(Form(), true);

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Setting a picture replaces the text set before, so the commands must be turned off again,
    // not only on.
    clipboard->setImage(picture);
    ExpectPaste(Form(), false);

    // The clipboard takes ownership of this object, so it is not deleted here. Text beside a
    // picture is enough to enable Paste.
    auto* both = new QMimeData;
    both->setImageData(picture);
    both->setText(QStringLiteral("подпись"));
    clipboard->setMimeData(both);
    ExpectPaste(Form(), true);

    clipboard->clear();
    ExpectPaste(Form(), false);
}

TEST_F(MainFormTest, AWindowMadeWhileTheClipboardHoldsTextStartsWithPasteEnabled) {
    // The text is there before the new window exists, so no later change announces it: the window
    // must look at the clipboard while it is being made.
    QGuiApplication::clipboard()->setText(QStringLiteral("текст"));
    MakeForm();
    ExpectPaste(Form(), true);
}

}  // namespace
}  // namespace tovu::testing
