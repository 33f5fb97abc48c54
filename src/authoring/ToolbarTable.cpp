// The main window's tool bar as data: its buttons left to right, with tool tips and toggle groups.
#include "ToolbarTable.h"

#include "HandlerNames.h"
#include "MenuTable.h"

#include <algorithm>

namespace authoring {

namespace {

// The two view buttons form one group, exactly one of them down; the browser button toggles alone.
// FindFileBtn shares AnchorBtn's handler, which tells the two apart by the sender.
constexpr TToolButton kButtons[] = {
    {.Name = "NewBtn", .Hint = "Новый файл", .Handler = "NewBtnClick"},
    {.Name = "OpenBtn", .Hint = "Открыть файл (F3)", .Handler = "OpenBtnClick"},
    {.Name = "SaveBtn", .Hint = "Сохранить файл (F2)", .Handler = "SaveBtnClick"},
    {.Name = "CutBtn", .Hint = "Вырезать", .Handler = "CutBtnClick", .DisabledAtStart = true},
    {.Name = "CopyBtn", .Hint = "Копировать", .Handler = "CopyBtnClick", .DisabledAtStart = true},
    {.Name = "PasteBtn", .Hint = "Вставить", .Handler = "PasteBtnClick"},
    {.Name = "UndoBtn", .Hint = "Отменить", .Handler = "UndoBtnClick", .DisabledAtStart = true},
    {.Name = "RedoBtn", .Hint = "Повторить", .Handler = "RedoBtnClick", .DisabledAtStart = true},
    {.Name = "Win2Btn", .Hint = "Два окна рядом (F4)", .Handler = "Win2BtnClick", .Group = 1, .DownAtStart = true},
    {.Name = "Win1Btn", .Hint = "В одном окне (F5)", .Handler = "Win1BtnClick", .Group = 1},
    {.Name = "ColorBtn", .Hint = "Вставить код цвета", .Handler = "ColorBtnClick"},
    {.Name = "ImgBtn", .Hint = "Вставить рисунок (Shift+Ctrl+I)", .Handler = "ImgBtnClick"},
    {.Name = "AnchorBtn", .Hint = "Локальная ссылка (Shift+Ctrl+A)", .Handler = "AnchorBtnClick"},
    {.Name = "FindFileBtn", .Hint = "Вставить адрес файла", .Handler = "AnchorBtnClick"},
    {.Name = "GoBtn", .Hint = "Показать в браузере (F9)", .Handler = "GoBtnClick", .Group = 2, .AllowAllUp = true},
    {.Name = "BackBtn", .Hint = "Назад", .Handler = "BackBtnClick"},
    {.Name = "ForwardBtn", .Hint = "Вперед", .Handler = "ForwardBtnClick"},
    // The program's own: the browser pane follows the text as it is typed.
    {.Name = "LiveBtn",
     .Hint = "Обновлять просмотр по мере ввода",
     .Handler = "LiveBtnClick",
     .Group = 3,
     .DownAtStart = true,
     .AllowAllUp = true},
    {.Name = "BrowserBtn", .Hint = "Открыть в браузере (Shift+F9)", .Handler = "BrowserBtnClick"},
    {.Name = "SaveAsBtn", .Hint = "Сохранить с другим именем", .Handler = "SaveAsBtnClick", .Hidden = true},
    // The small button at the right end of the bar closes the current document.
    {.Name = "CloseBtn", .Hint = "", .Handler = "CloseBtnClick"},
};

static_assert(std::ranges::all_of(kButtons, [](const TToolButton& button) { return IsHandlerName(button.Handler); }),
              "a button names a handler that kHandlerNames lacks");

}  // namespace

std::span<const TToolButton> ToolButtons() noexcept { return kButtons; }

const TToolButton* FindToolButton(std::string_view name) noexcept {
    for (const TToolButton& button : kButtons) {
        if (button.Name == name) return &button;
    }
    return nullptr;
}

std::string_view SpokenName(const TToolButton& button) noexcept {
    if (!button.Hint.empty()) return button.Hint;
    for (const TMenuItem& item : MenuItems()) {
        if (item.Kind == TMenuItemKind::Command && item.Handler == button.Handler) return item.Caption;
    }
    return button.Name;
}

}  // namespace authoring
