// The tab strip over a real QTabBar: the manager's operations fire no events, and whatever the
// user does to switch tabs goes through SelectByUser, the old tab still current while it is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>

#include "DialogScript.h"
#include "QtTabStrip.h"
#include "QtWait.h"
#include "ztFileMan.h"

namespace tovu::test {
namespace {

// Notes the switches the strip tells, and those the manager tells its documents, with the tab
// current at the time.
class TabStrip : public ::testing::Test, public zt::TztTabEvents, public zt::TztDocumentFiles {
protected:
    // Runs after every member is built, so the strip gets a fixture that is ready to record.
    TabStrip() { strip.SetEvents(this); }
    // Detaches first, because the members go in reverse order: the event list and the recorded
    // text are destroyed before the strip, and a late event would write into them.
    ~TabStrip() override { strip.SetEvents(nullptr); }

    // The index is read inside the callback, so the entry holds the tab being left. The bar's own
    // text is taken beside it, to show that the widget has not moved on either. The null check
    // covers a test that has already destroyed the bar.
    void TabLeaving() override {
        events.push_back("changing " + std::to_string(strip.TabIndex()));
        if (bar) barWhileLeaving = bar->tabText(bar->currentIndex());
    }
    // Reads the index at the moment of the event, so the number is that of the tab just entered.
    void TabEntered() override { events.push_back("change " + std::to_string(strip.TabIndex())); }
    void StripGone() noexcept override {}
    // Counts up before use, so the first name in each test is "Страница1.html" and the second
    // "Страница2.html".
    std::string NewDocumentName() override { return "Страница" + std::to_string(++created) + ".html"; }
    std::optional<zt::DocumentState> ReadDocument(const std::string&) override { return zt::DocumentState{}; }
    bool WriteDocument(const std::string&) override { return true; }
    void DocumentClosing() override {}

    // Appends at the end. The first insert into an empty bar makes tab 0 current and later appends
    // leave it so; tests that call this start from tab 0.
    void Fill(std::initializer_list<const char*> captions) {
        for (const char* c : captions) strip.Insert(strip.Count(), c);
    }
    [[nodiscard]] std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (int i = 0; i < strip.Count(); ++i) out.push_back(strip.Caption(i));
        return out;
    }
    // The bar on screen, laid out, so that clicks land on tabs.
    void Show() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        bar->resize(600, 40);
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get(), kWindowWaitMs));
    }

    // Must stay declared before the strip, which is built from a reference to it. It is a pointer
    // so that a test can destroy the bar while the strip lives on.
    std::unique_ptr<QTabBar> bar = std::make_unique<QTabBar>();
    TQtTabStrip strip{*bar};
    std::vector<std::string> events;
    // What the bar showed as current while the tab was being left.
    QString barWhileLeaving;
    int created = 0;
};

TEST_F(TabStrip, OperationsChangeTheBarWithoutEvents) {
    // The steps share one strip and each starts from the result of the one before, so their order
    // matters. With "b.html" current at 1, inserting "c.css" at 0 moves the index to 2, and
    // deleting it again brings back 1. Deleting the current tab selects the one that slides into
    // its place, or the one before it when it was last.
    const struct {
        const char* what;
        std::function<void(TQtTabStrip&)> op;
        std::vector<std::string> captions;
        int index;
    } steps[] = {
        {"insert into the empty bar", [](TQtTabStrip& s) { s.Insert(0, "a.html"); }, {"a.html"}, 0},
        {"insert at the end", [](TQtTabStrip& s) { s.Insert(1, "b.html"); }, {"a.html", "b.html"}, 0},
        {"make the new tab current", [](TQtTabStrip& s) { s.SetTabIndex(1); }, {"a.html", "b.html"}, 1},
        {"insert before the current", [](TQtTabStrip& s) { s.Insert(0, "c.css"); }, {"c.css", "a.html", "b.html"}, 2},
        {"rename", [](TQtTabStrip& s) { s.SetCaption(1, "Страница1.html"); }, {"c.css", "Страница1.html", "b.html"}, 2},
        {"delete before the current", [](TQtTabStrip& s) { s.Delete(0); }, {"Страница1.html", "b.html"}, 1},
        {"insert at the end", [](TQtTabStrip& s) { s.Insert(2, "d.html"); }, {"Страница1.html", "b.html", "d.html"}, 1},
        {"delete the current", [](TQtTabStrip& s) { s.Delete(1); }, {"Страница1.html", "d.html"}, 1},
        {"delete the current last", [](TQtTabStrip& s) { s.Delete(1); }, {"Страница1.html"}, 0},
        {"select the current", [](TQtTabStrip& s) { s.SetTabIndex(0); }, {"Страница1.html"}, 0},
        {"delete the only tab", [](TQtTabStrip& s) { s.Delete(0); }, {}, -1},
    };
    Show();
    for (const auto& step : steps) {
        step.op(strip);
        EXPECT_EQ(Captions(), step.captions) << step.what;
        EXPECT_EQ(strip.TabIndex(), step.index) << step.what;
        // The bar is asked as well as the strip, so an index that the two hold differently would
        // show.
        EXPECT_EQ(bar->currentIndex(), step.index) << step.what;
        EXPECT_TRUE(events.empty()) << step.what;
    }
}

TEST_F(TabStrip, ACaptionShowsItsAmpersandAndComesBackAsSet) {
    // QTabBar takes a single "&" as a shortcut marker and shows "&&" as one ampersand, so the
    // strip doubles each on the way in and undoes it on reading. The second name starts with two
    // real ampersands, and both have to come back.
    Fill({"a&b.html", "&&.css"});
    EXPECT_EQ(strip.Caption(0), "a&b.html");
    EXPECT_EQ(strip.Caption(1), "&&.css");
    EXPECT_EQ(bar->tabText(0), "a&&b.html");
    // The search compares the caption as set, not the doubled text of the bar, and ignores case.
    EXPECT_EQ(strip.IndexOfCaption("A&B.HTML"), 0);
    // An index past the last tab gives an empty caption.
    EXPECT_EQ(strip.Caption(5), "");
}

// The mark of a modified document is shown after the caption, and the caption read back stays the
// document's name, through a change of caption too.
TEST_F(TabStrip, AModifiedTabShowsItsMarkAndKeepsItsCaption) {
    Fill({"a&b.html", "c.html"});
    strip.SetModifiedMark(0, true);
    EXPECT_EQ(bar->tabText(0), "a&&b.html*");
    EXPECT_EQ(strip.Caption(0), "a&b.html");
    EXPECT_TRUE(strip.ModifiedMark(0));
    EXPECT_FALSE(strip.ModifiedMark(1));
    EXPECT_EQ(strip.IndexOfCaption("a&b.html"), 0);
    // A new caption must not drop the mark: the bar shows "new.html*" while the caption reads
    // "new.html".
    strip.SetCaption(0, "new.html");
    EXPECT_EQ(bar->tabText(0), "new.html*");
    EXPECT_EQ(strip.Caption(0), "new.html");
    strip.SetModifiedMark(0, false);
    EXPECT_EQ(bar->tabText(0), "new.html");
    // A name that ends in the mark itself is no mark.
    strip.Insert(2, "odd*");
    EXPECT_FALSE(strip.ModifiedMark(2));
    EXPECT_EQ(strip.Caption(2), "odd*");
    EXPECT_TRUE(events.empty());
}

TEST_F(TabStrip, AClickSelectsTheTabThroughSelectByUser) {
    Fill({"a.html", "b.html", "c.html"});
    Show();
    // The click point comes from the tab's laid-out rectangle, which is why the bar is shown
    // first.
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(events, (std::vector<std::string>{"changing 0", "change 2"}));
    EXPECT_EQ(strip.TabIndex(), 2);

    events.clear();
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_TRUE(events.empty()) << "the current tab clicked again";

    QTest::mouseClick(bar.get(), Qt::RightButton, {}, bar->tabRect(0).center());
    EXPECT_TRUE(events.empty()) << "a right click opens the tab menu, it does not switch";
    EXPECT_EQ(strip.TabIndex(), 2);
}

TEST_F(TabStrip, TheKeysAndTheWheelSwitchThroughSelectByUserToo) {
    Fill({"a.html", "b.html", "c.html"});
    Show();
    QTest::keyClick(bar.get(), Qt::Key_Right);
    EXPECT_EQ(events, (std::vector<std::string>{"changing 0", "change 1"}));

    events.clear();
    // The wheel event is built by hand over tab 1, the current one; a vertical delta of -120 is
    // one ordinary notch downwards and moves to the next tab.
    const QPointF at = bar->tabRect(1).center();
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Styles may turn wheel switching off. The test then stops here with that reason, not with a
    // puzzling missing event.
    ASSERT_TRUE(bar->style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, bar.get()));
    // Delivered synchronously, so the events are recorded by the time the call returns.
    QApplication::sendEvent(bar.get(), &wheel);
    EXPECT_EQ(events, (std::vector<std::string>{"changing 1", "change 2"}));
    EXPECT_EQ(strip.TabIndex(), 2);
}

// The manager's own code keeps the strip's state: what it reads in the events is the tab being
// left or entered.
TEST_F(TabStrip, WhileTheOldTabIsLeftItIsStillCurrent) {
    Fill({"a.html", "b.html"});
    Show();
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(events, (std::vector<std::string>{"changing 0", "change 1"}));
    // The strip's index and the bar's text are recorded separately: both must still name the first
    // tab during the leaving event.
    EXPECT_EQ(barWhileLeaving, "a.html");
    EXPECT_EQ(strip.TabIndex(), 1);
}

TEST_F(TabStrip, TheManagerFiresEachEventOnceThroughTheRealBar) {
    TDialogScript script;
    zt::TztFileMan fileMan(script, script);
    fileMan.MultiFile = true;
    fileMan.SetTabControl(&strip);
    fileMan.SetDocuments(this);
    Show();

    fileMan.NewFile();
    fileMan.SetModified();
    fileMan.NewFile();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Страница1.html", "Страница2.html"}));
    // Inserting and selecting through the strip fire nothing, so these entries come from the
    // manager. The first document leaves index -1, as no tab existed yet; the second leaves 0 and
    // enters 1.
    EXPECT_EQ(events, (std::vector<std::string>{"changing -1", "change 0", "changing 0", "change 1"}));

    events.clear();
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(events, (std::vector<std::string>{"changing 1", "change 0"}));

    events.clear();
    EXPECT_TRUE(fileMan.DropCurrentTab());
    EXPECT_EQ(Captions(), std::vector<std::string>{"Страница2.html"});
    // The dropped tab is gone, not left, so no "changing" is told. The second document slides from
    // index 1 to 0 and is entered there.
    EXPECT_EQ(events, std::vector<std::string>{"change 0"});
}

TEST_F(TabStrip, ABarThatGoesFirstLeavesAnEmptyStrip) {
    Fill({"a.html"});
    // Destroys the widget under a living strip. From here the strip must answer as an empty one,
    // and inserting, selecting and deleting must do nothing and tell nothing.
    bar.reset();
    EXPECT_EQ(strip.Count(), 0);
    EXPECT_EQ(strip.TabIndex(), -1);
    EXPECT_EQ(strip.Caption(0), "");
    strip.Insert(0, "b.html");
    strip.SetTabIndex(0);
    strip.Delete(0);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tovu::test
