// The window's own dialogs as the running program shows them.
#include "FormDialogs.h"

#include "ModalAnswer.h"

#include <QColorDialog>

#include <gtest/gtest.h>

namespace tovu::testing {
namespace {

// ChooseColor does not return until its dialog is closed, so a TModalAnswer made beforehand acts
// on the dialog from within the call. Accepting returns the chosen colour, rejecting returns
// nullopt.
TEST(FormDialogs, TheColourDialogStartsAtTheColourGivenAndHandsBackTheChoice) {
    TQtFormDialogs dialogs;
    QColor offered;
    {
        test::TModalAnswer answer([&](QWidget& modal) {
            auto* dialog = qobject_cast<QColorDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            offered = dialog->currentColor();
            dialog->setCurrentColor(QColor(139, 0, 139));
            dialog->accept();
        });
        EXPECT_EQ(dialogs.ChooseColor(nullptr, QColor(255, 0, 0)), QColor(139, 0, 139));
    }
    // The colour was noted before the answer changed it, so this is the dialog's starting value.
    EXPECT_EQ(offered, QColor(255, 0, 0));

    test::TModalAnswer cancel([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    EXPECT_EQ(dialogs.ChooseColor(nullptr, QColor(Qt::black)), std::nullopt);
}

}  // namespace
}  // namespace tovu::testing
