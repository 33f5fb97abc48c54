// A main window shown while it is made: on the screen at once, first painted when whole.
#include "MainFormFixture.h"

#include "BrowserPane.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

namespace tovu::testing {
namespace {

// Notes the main windows' paints, and what the first one found in place.
class TPaintWatch final : public QObject {
public:
    // The filter sits on the application because the window does not exist yet. A watch made
    // before the form also sees paints that happen inside its constructor.
    TPaintWatch() { qApp->installEventFilter(this); }
    ~TPaintWatch() override { qApp->removeEventFilter(this); }

    int Paints = 0;
    bool EditorShownAtFirst = false;
    bool BarsShownAtFirst = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* form = qobject_cast<TMainForm*>(watched);
        // The order of the conditions matters: Paints goes up only for a paint of a main window,
        // not of its child widgets, and only the first one finds 0 and records the flags.
        if (form != nullptr && event->type() == QEvent::Paint && Paints++ == 0) {
            EditorShownAtFirst = form->EditorView() != nullptr && form->EditorView()->isVisible();
            BarsShownAtFirst = form->Bar->isVisible() && form->menuBar()->isVisible() &&
                               form->Tabs->isVisible() && form->IEPanel->isVisible();
        }
        // False passes the event on, so the window paints as it would without the watch.
        return false;
    }
};

TEST(ShowWhileMade, TheWindowIsOnTheScreenAtOnceAndFirstPaintsWhenWhole)
{
    TScriptedDialogs dialogs;
    TPaintWatch watch;
    TMainForm form(dialogs, TMainForm::TShowing::WhileMade);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMaximized());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Runs the event loop for a moment, so that a paint already waiting would be delivered and
    // counted.
    QTest::qWait(20);
    EXPECT_EQ(watch.Paints, 0) << "nothing painted before the start lets it";

    form.StartPainting();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.Paints > 0; }));
    EXPECT_TRUE(watch.EditorShownAtFirst);
    EXPECT_TRUE(watch.BarsShownAtFirst);
    EXPECT_EQ(QApplication::focusWidget(), form.EditorView());
    // Enabling updates on a Qt widget does not reach children that are windows themselves, so
    // those are checked one by one.
    for (const QWidget* window : form.findChildren<QWidget*>()) {
        if (window->isWindow()) {
            EXPECT_TRUE(window->updatesEnabled()) << window->metaObject()->className() << " paints too";
        }
    }
}

TEST(ShowWhileMade, ABoxOpenedBeforeTheStartEndsHasTheWindowPaintedBehindIt)
{
    TScriptedDialogs dialogs;
    TPaintWatch watch;
    TMainForm form(dialogs, TMainForm::TShowing::WhileMade);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), QStringLiteral("Не удалось открыть файл 'x'"),
                    QMessageBox::Ok, &form);
    // open() returns at once, unlike exec(), so the test can go on watching. StartPainting is not
    // called here: opening the box must be enough to get the window painted.
    box.open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.Paints > 0; }));
    EXPECT_TRUE(watch.EditorShownAtFirst);
    EXPECT_TRUE(box.updatesEnabled()) << "the box paints too";
    box.close();
}

TEST(ShowWhileMade, AWindowItsCallerShowsStaysHiddenUntilThen)
{
    TScriptedDialogs dialogs;
    TMainForm form(dialogs);
    // Letting the window paint must not show it as well.
    form.StartPainting();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.updatesEnabled());
}

} // namespace
} // namespace tovu::testing
