// The window modes and views: transitions, the editor pane's width and the toggle buttons.
#include "WindowModes.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

// The client width most tests start from. It is even, so half of it is exactly W / 2.
constexpr int W = 1000;
// The splitter's width comes off the client width when the editor fills the window, so a lone
// editor is W - S wide and not W.
constexpr int S = TWindowModes::SplitterWidth;

struct TExpected {
    int WindowMode;
    // 1 is the editor alone, 2 the browser alone and 3 both panes.
    int ViewState;
    int EditorWidth;
    bool SplitterVisible;
    bool Win1Down;
    bool Win2Down;
    bool GoDown;
};

// Compares the whole visible state, so a transition that forgets one button or the splitter fails.
// BrowserShown has no field of its own because it follows from the view: it is false only in view
// 1.
void ExpectState(const TWindowModes& m, const TExpected& e) {
    EXPECT_EQ(m.WindowMode(), e.WindowMode);
    EXPECT_EQ(m.ViewState(), e.ViewState);
    EXPECT_EQ(m.EditorWidth(), e.EditorWidth);
    EXPECT_EQ(m.SplitterVisible(), e.SplitterVisible);
    EXPECT_EQ(m.Win1Down(), e.Win1Down);
    EXPECT_EQ(m.Win2Down(), e.Win2Down);
    EXPECT_EQ(m.GoDown(), e.GoDown);
    EXPECT_EQ(m.BrowserShown(), e.ViewState != 1);
}

TEST(WindowModes, StartsWithBothPanesAtHalfTheWidthRoundedDown) {
    // The odd width shows the rounding: 1001 / 2 gives 500.
    const TWindowModes m(1001);
    ExpectState(m, {2, 3, 500, true, false, true, false});
    EXPECT_EQ(m.SavedEditorWidth(), 500);
}

TEST(WindowModes, OnePaneThenPreviewTogglesThenBothPanesRestoreTheWidth) {
    TWindowModes m(W);
    // The split is dragged before the change to one pane, because that change must remember 321
    // while EditorWidth moves on to W - S.
    m.SetEditorWidth(321);
    m.Win1();
    ExpectState(m, {1, 1, W - S, false, true, false, false});
    EXPECT_EQ(m.SavedEditorWidth(), 321);

    EXPECT_FALSE(m.TogglePane()) << "the browser is shown: the editor does not take the focus";
    ExpectState(m, {1, 2, 0, false, true, false, true});
    // True means the editor is the pane now shown. The window mode stays 1 through both toggles;
    // only the view changes between 1 and 2.
    EXPECT_TRUE(m.TogglePane());
    ExpectState(m, {1, 1, W - S, false, true, false, false});

    m.Win2();
    ExpectState(m, {2, 3, 321, true, false, true, false});
}

TEST(WindowModes, TogglePaneInTwoPaneModeOnlyReleasesTheBrowserButton) {
    TWindowModes m(W);
    // With both panes shown there is nothing to swap: the view and the width stay, and the answer
    // is false because the browser is visible.
    EXPECT_FALSE(m.TogglePane());
    ExpectState(m, {2, 3, W / 2, true, false, true, false});
}

TEST(WindowModes, EachModeCommandReachesItsStateFromEveryState) {
    // Every start state, reached by its own path, then F5 and F4.
    using TPath = void (*)(TWindowModes&);
    // Lambdas without captures convert to the plain function pointer TPath. The three paths end in
    // views 3, 1 and 2, which are all the views there are.
    const TPath paths[] = {
        [](TWindowModes&) {},
        [](TWindowModes& m) { m.Win1(); },
        [](TWindowModes& m) {
            m.Win1();
            (void)m.TogglePane();
        },
    };
    for (const TPath path : paths) {
        TWindowModes f5(W);
        path(f5);
        f5.Win1();
        ExpectState(f5, {1, 1, W - S, false, true, false, false});

        TWindowModes f4(W);
        path(f4);
        f4.Win2();
        // The split was never dragged, so it returns to half the width even from the browser view,
        // where the editor was 0 wide.
        ExpectState(f4, {2, 3, W / 2, true, false, true, false});
    }
}

TEST(WindowModes, OnePaneAgainFromTheBrowserBringsTheEditorBack) {
    TWindowModes m(W);
    m.Win1();
    (void)m.TogglePane();
    // The editor is 0 wide at this point. Saving that width on the second call would lose the
    // split, so the saved width has to remain W / 2.
    m.Win1();
    ExpectState(m, {1, 1, W - S, false, true, false, false});
    EXPECT_EQ(m.SavedEditorWidth(), W / 2) << "the width of the two-pane layout is kept";
}

TEST(WindowModes, DoubleClickOnTheTitleGoesToOnePaneAndAsksForThePreview) {
    TWindowModes m(W);
    // True tells the caller to run the preview. The second double click answers false, as it goes
    // back to two panes.
    EXPECT_TRUE(m.PanelDblClick());
    ExpectState(m, {1, 1, W - S, false, true, false, false});
    // The preview command's first step swaps to the browser.
    (void)m.TogglePane();
    ExpectState(m, {1, 2, 0, false, true, false, true});
    EXPECT_FALSE(m.PanelDblClick());
    ExpectState(m, {2, 3, W / 2, true, false, true, false});
}

TEST(WindowModes, StoredModeOneLaysOutOnePaneAndTwoChangesNothing) {
    TWindowModes one(W);
    one.RestoreWindowMode(1);
    ExpectState(one, {1, 1, W - S, false, true, false, false});
    EXPECT_EQ(one.SavedEditorWidth(), W / 2);

    TWindowModes two(W);
    two.RestoreWindowMode(2);
    ExpectState(two, {2, 3, W / 2, true, false, true, false});
}

TEST(WindowModes, UntilTheSplitterIsDraggedTheSplitStaysAtHalfTheWidth) {
    TWindowModes m(W);
    // An untouched split follows the window: 1601 / 2 gives 800, for the current and the saved
    // width alike.
    m.SetClientWidth(1601);
    EXPECT_EQ(m.EditorWidth(), 800);
    EXPECT_EQ(m.SavedEditorWidth(), 800);
    m.Win1();
    m.SetClientWidth(1200);
    EXPECT_EQ(m.EditorWidth(), 1200 - S);
    // The window was resized while one pane was shown, and the split still comes back as half of
    // the new width, 1200 / 2.
    m.Win2();
    EXPECT_EQ(m.EditorWidth(), 600);
}

TEST(WindowModes, ResizingKeepsASinglePaneFillingAndADraggedSplitInside) {
    TWindowModes m(W);
    // The drag ends the following of half the width. From here a resize only clamps: 600 does not
    // fit into 400 and becomes 400 - S, and widening to 1200 restores neither 600 nor half.
    m.SetEditorWidth(600);
    m.SetClientWidth(400);
    EXPECT_EQ(m.EditorWidth(), 400 - S) << "the editor pane never reaches past the client area";
    m.SetClientWidth(1200);
    EXPECT_EQ(m.EditorWidth(), 400 - S) << "widening leaves the split where it is";

    m.Win1();
    m.SetClientWidth(900);
    EXPECT_EQ(m.EditorWidth(), 900 - S);
    (void)m.TogglePane();
    m.SetClientWidth(700);
    // With the browser alone the editor stays at 0 whatever the new client width is.
    EXPECT_EQ(m.EditorWidth(), 0);
}

TEST(WindowModes, SavedWidthIsClampedWhenTheWindowShrankMeanwhile) {
    TWindowModes m(W);
    m.SetEditorWidth(800);
    m.Win1();
    m.SetClientWidth(500);
    // The saved 800 comes from a wider window. It must be clamped when it is restored, or the
    // editor pane would reach past the 500 now available.
    m.Win2();
    EXPECT_EQ(m.EditorWidth(), 500 - S);
}

TEST(WindowModes, TogglePaneKeepsOnlyAWidthStrictlyBetweenTheEdges) {
    TWindowModes m(W);
    m.SetEditorWidth(250);
    m.Win1();
    (void)m.TogglePane();
    (void)m.TogglePane();
    // The editor alone is W - S wide, the browser alone leaves it 0: neither is a split width.
    EXPECT_EQ(m.SavedEditorWidth(), 250);
}

TEST(WindowModes, DraggingTheSplitterActsOnlyWithBothPanes) {
    TWindowModes m(W);
    // Dragging is limited at both ends: twice the width gives W - S, and a negative one gives 0.
    m.SetEditorWidth(2 * W);
    EXPECT_EQ(m.EditorWidth(), W - S);
    m.SetEditorWidth(-5);
    EXPECT_EQ(m.EditorWidth(), 0);
    m.SetEditorWidth(300);
    m.Win1();
    // In one-pane mode the call is ignored, and the editor goes on filling the window.
    m.SetEditorWidth(100);
    EXPECT_EQ(m.EditorWidth(), W - S);
}

}  // namespace
}  // namespace tovu
