// A headless stand-in for the main window's document side: one editor, the document manager with
// the main window's settings, the document handlers, and scripted dialogs and boxes.
#pragma once

#include <string>
#include <vector>

#include "FileManFakes.h"
#include "ztCustomMemo.h"
#include "ztDocumentHandlers.h"
#include "ztFileMan.h"
#include "ztTextUtil.h"

namespace zt::test {

inline constexpr const char* kWindowCheckMsg = "Текст Web-страницы ''%s'' не был записан на диск. Записать?";
inline constexpr const char* kWindowFilter =
    "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|Шаблоны для препроцессора HTT (*.htt)|*.htt|"
    "Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*";

class DocumentWindow : public ::testing::Test {
protected:
    DocumentWindow() {
        fm.CheckMsg = kWindowCheckMsg;
        fm.DefaultExt = "*.html";
        fm.Filter = kWindowFilter;
        fm.OpenTitle = "Загрузка Web-страницы";
        fm.SaveTitle = "Сохранение Web-страницы";
        fm.MultiFile = true;
        fm.OpenOptions = ofPathMustExist | ofFileMustExist | ofEnableSizing;
        fm.SaveOptions = ofEnableSizing;
        fm.SetTabControl(&tabs);
        handlers = std::make_unique<TztDocumentHandlers>(fm, editor, boxes);
        handlers->OnAddToHistory = [this](const std::string& p) { history.push_back(p); };
        handlers->OnModifiedMark = [this](const std::string& m) { modifiedMark = m; };
        handlers->OnCharactersReplaced = [this](std::size_t n) { replacedWarnings.push_back(n); };
        handlers->OnWarning = [this](const std::string& m) { warnings.push_back(m); };
        editor.OnChange = [this](TztCustomMemo&) { handlers->EditorChange(); };
        h().NewBtnClick();
    }

    TztDocumentHandlers& h() { return *handlers; }

    // Types text at the end of the document, as the user would.
    void Type(const std::string& text) {
        editor.TextEnd(zt::TShiftState::None);
        editor.ResetSelection();
        editor.InsertText(text);
    }
    // Puts the caret at (col, line) with nothing selected, as a click does.
    void Place(int col, int line) {
        editor.MoveCaret(col, line);
        editor.ResetSelection();
    }
    [[nodiscard]] std::string Text() const { return editor.Lines().Text(); }
    // The text without the trailing blanks the caret rules add.
    [[nodiscard]] std::string VisibleText() const {
        std::string out;
        for (int i = 0; i < editor.Lines().Count(); ++i) out += TrimRight(editor.Lines()[i]) + "\r\n";
        return out;
    }
    [[nodiscard]] int Current() const { return tabs.TabIndex(); }

    // Opens a file written with bytes; true when a tab was added.
    bool OpenNew(const std::string& name, const std::string& bytes) {
        WriteBytes(dir / name, bytes);
        return fm.OpenFile(dir / name);
    }

    TempFolder dir;
    TztCustomMemo editor;
    ScriptedDialogs dialogs;
    ScriptedBoxes boxes;
    MemoryTabStrip tabs;
    TztFileMan fm{dialogs, boxes};
    std::unique_ptr<TztDocumentHandlers> handlers;
    std::vector<std::string> history;
    std::vector<std::size_t> replacedWarnings;
    std::vector<std::string> warnings;
    std::string modifiedMark = "?";
};

}  // namespace zt::test
