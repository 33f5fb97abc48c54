// Every dialog at the default font and at one half larger: no caption cut short, Tab reaching
// each of its controls, and a fixed frame without minimise and maximise buttons.
#include "AboutBox.h"
#include "DialogChecks.h"
#include "FTypeForm.h"
#include "KeysForm.h"
#include "ScriptedDialogHost.h"
#include "ToolsForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tovu::test {
namespace {

class FitTest : public ::testing::TestWithParam<double> {
protected:
    void Check(QWidget& dialog, const char* what) {
        ShowActive(dialog);
        EXPECT_EQ(ClippedTexts(dialog), QStringList()) << what << " at " << GetParam();
        QStringList cycle = TabCycle(dialog);
        QStringList stops = TabStops(dialog);
        cycle.sort();
        stops.sort();
        EXPECT_EQ(cycle, stops) << what << " at " << GetParam();
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_LE(dialog.frameGeometry().width(), screen.width()) << what;
        EXPECT_LE(dialog.frameGeometry().height(), screen.height()) << what;
        EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << what;
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << what << " keeps its size";
    }

    TScriptedDialogHost host_;
};

TEST_P(FitTest, TheSettingsDialogOnEachPage) {
    const TScaledFont font(GetParam());
    TToolsForm form(host_);
    form.FormShow({true, true, false, "UTF8", {"*.htt|htt|Шаблоны для препроцессора HTT"}, {"Ctrl+Alt+C|x"}});
    for (QWidget* page : {form.GenPage, form.PrepPage, form.KeysPage}) {
        form.Pages->setCurrentWidget(page);
        form.Pages->setFocus();
        Check(form, form.Pages->tabText(form.Pages->indexOf(page)).toUtf8().constData());
    }
    // The editors and the note belong to it and take the same font.
    Check(*form.FTypeForm, "Файлы-шаблоны");
    form.FTypeForm->hide();
    // With a key, so that Tab may leave the key field.
    form.KeysForm->KeyEdit->setText(QStringLiteral("Q"));
    Check(*form.KeysForm, "Горячие клавиши");
    form.KeysForm->hide();
}

TEST_P(FitTest, TheAboutBox) {
    const TScaledFont font(GetParam());
    TAboutBox box("0.1", {"Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", 9876543}, "www.example.org/tovu",
                  "Chromium 102.0.5005.177 (Qt WebEngine 6.4.2)");
    Check(box, "О программе");
}

TEST_P(FitTest, TheEditorsOnTheirOwn) {
    const TScaledFont font(GetParam());
    TFTypeForm rule(host_);
    Check(rule, "Файлы-шаблоны");
    rule.hide();
    TKeysForm keys(host_);
    keys.KeyEdit->setText(QStringLiteral("Q"));
    Check(keys, "Горячие клавиши");
}

INSTANTIATE_TEST_SUITE_P(Fonts, FitTest, ::testing::Values(1.0, 1.5));

}  // namespace
}  // namespace tovu::test
