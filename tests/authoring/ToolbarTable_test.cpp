// Checks the tool bar table: buttons left to right with their tool tips, handlers and toggles.
#include "ToolbarTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace authoring {
namespace {

// Holds the tool bar table to a written-out copy, then checks the lookup by name and the name
// spoken for each button. Order matters in the first test, since entry i of the table is compared
// with entry i of the copy. A button added, moved or retitled therefore needs the same change
// here. The other two tests work on the same table through FindToolButton and SpokenName.
TEST(ToolbarTable, ButtonsLeftToRightWithTheirTipsHandlersAndFlags) {
    // Name, hint, handler, group, down at start, all may be up, hidden, disabled at start.
    const std::vector<TToolButton> expected = {
        {"NewBtn", "Новый файл", "NewBtnClick", 0, false, false, false, false},
        {"OpenBtn", "Открыть файл (F3)", "OpenBtnClick", 0, false, false, false, false},
        {"SaveBtn", "Сохранить файл (F2)", "SaveBtnClick", 0, false, false, false, false},
        {"CutBtn", "Вырезать", "CutBtnClick", 0, false, false, false, true},
        {"CopyBtn", "Копировать", "CopyBtnClick", 0, false, false, false, true},
        {"PasteBtn", "Вставить", "PasteBtnClick", 0, false, false, false, false},
        {"UndoBtn", "Отменить", "UndoBtnClick", 0, false, false, false, true},
        {"RedoBtn", "Повторить", "RedoBtnClick", 0, false, false, false, true},
        {"Win2Btn", "Два окна рядом (F4)", "Win2BtnClick", 1, true, false, false, false},
        {"Win1Btn", "В одном окне (F5)", "Win1BtnClick", 1, false, false, false, false},
        {"ColorBtn", "Вставить код цвета", "ColorBtnClick", 0, false, false, false, false},
        {"ImgBtn", "Вставить рисунок (Shift+Ctrl+I)", "ImgBtnClick", 0, false, false, false, false},
        {"AnchorBtn", "Локальная ссылка (Shift+Ctrl+A)", "AnchorBtnClick", 0, false, false, false, false},
        {"FindFileBtn", "Вставить адрес файла", "AnchorBtnClick", 0, false, false, false, false},
        {"GoBtn", "Показать в браузере (F9)", "GoBtnClick", 2, false, true, false, false},
        {"BackBtn", "Назад", "BackBtnClick", 0, false, false, false, false},
        {"ForwardBtn", "Вперед", "ForwardBtnClick", 0, false, false, false, false},
        {"LiveBtn", "Обновлять просмотр по мере ввода", "LiveBtnClick", 3, true, true, false, false},
        {"BrowserBtn", "Открыть в браузере (Shift+F9)", "BrowserBtnClick", 0, false, false, false, false},
        {"SaveAsBtn", "Сохранить с другим именем", "SaveAsBtnClick", 0, false, false, true, false},
        {"CloseBtn", "", "CloseBtnClick", 0, false, false, false, false},
    };
    const auto buttons = ToolButtons();
    // Must stop the test on a mismatch: the loop below indexes buttons up to the expected size and
    // would run past the end of a shorter table.
    ASSERT_EQ(buttons.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TToolButton& want = expected[i];
        const TToolButton& got = buttons[i];
        // Adds the button's name to every failure in this round, as the checks below compare
        // single fields and would not tell which button they belong to.
        SCOPED_TRACE(std::string(want.Name));
        EXPECT_EQ(got.Name, want.Name);
        EXPECT_EQ(got.Hint, want.Hint);
        EXPECT_EQ(got.Handler, want.Handler);
        // Win2Btn and Win1Btn share group 1, while GoBtn and LiveBtn are alone in groups 2 and 3;
        // the rest have 0.
        EXPECT_EQ(got.Group, want.Group);
        EXPECT_EQ(got.DownAtStart, want.DownAtStart);
        // True just for GoBtn and LiveBtn, the two buttons alone in a nonzero group.
        EXPECT_EQ(got.AllowAllUp, want.AllowAllUp);
        EXPECT_EQ(got.Hidden, want.Hidden);
        EXPECT_EQ(got.DisabledAtStart, want.DisabledAtStart);
    }
}

TEST(ToolbarTable, FindsButtonsByName) {
    // Ends the test on null, because the next line reads through the pointer.
    ASSERT_NE(FindToolButton("GoBtn"), nullptr);
    EXPECT_EQ(FindToolButton("GoBtn")->Handler, "GoBtnClick");
    // Two buttons may share one handler, here AnchorBtnClick, so a handler does not identify a
    // button; the name does.
    EXPECT_EQ(FindToolButton("FindFileBtn")->Handler, FindToolButton("AnchorBtn")->Handler);
    // The lookup minds letter case, and a name that is not in the table gives null, not a default
    // button.
    EXPECT_EQ(FindToolButton("gobtn"), nullptr);
    EXPECT_EQ(FindToolButton("GoMI"), nullptr);
}

// A screen reader names a button by its hint; the close button, which has none, by the caption
// of the menu command it shares.
TEST(ToolbarTable, EveryButtonHasASpokenName) {
    // Any button with an empty hint is expected to be spoken as "Закрыть", so a second one without
    // a hint would need its own case here.
    for (const TToolButton& button : ToolButtons()) {
        SCOPED_TRACE(std::string(button.Name));
        if (button.Hint.empty())
            EXPECT_EQ(SpokenName(button), "Закрыть");
        else
            EXPECT_EQ(SpokenName(button), button.Hint);
    }
}

}  // namespace
}  // namespace authoring
