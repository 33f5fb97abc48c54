// The main window's document side without a window: one editor, the document manager with the
// main window's settings, the document controller, scripted dialogs and boxes, and a window that
// notes what it is told to show.
#pragma once

#include <string>
#include <vector>

#include "DocumentController.h"
#include "DocumentWindow.h"
#include "FileManFakes.h"
#include "ztCustomMemo.h"
#include "ztFileMan.h"
#include "ztTextUtil.h"

namespace zt::test {

using tovu::TDocumentController;
using tovu::TNewPageKind;

inline constexpr const char* kWindowCheckMsg = "Текст Web-страницы ''%s'' не был записан на диск. Записать?";
inline constexpr const char* kWindowFilter =
    "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|Шаблоны для препроцессора HTT (*.htt)|*.htt|"
    "Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*";

class WindowDocuments : public ::testing::Test, public tovu::TDocumentWindow {
protected:
    WindowDocuments() {
        fm.CheckMsg = kWindowCheckMsg;
        fm.DefaultExt = "*.html";
        fm.Filter = kWindowFilter;
        fm.OpenTitle = "Загрузка Web-страницы";
        fm.SaveTitle = "Сохранение Web-страницы";
        fm.MultiFile = true;
        fm.OpenOptions = ofPathMustExist | ofFileMustExist | ofEnableSizing;
        fm.SaveOptions = ofEnableSizing;
        fm.SetTabControl(&tabs);
        documents = std::make_unique<TDocumentController>(fm, editor, boxes, *this);
        editor.OnChange = [this](TztCustomMemo&) { documents->EditorChange(); };
        h().NewBtnClick();
    }

    TDocumentController& h() { return *documents; }

    // --- what the window is told
    void ShowModified(bool modified) override { modifiedMark = modified ? "*" : ""; }
    void ShowCaption(const std::string& text) override { caption = text; }
    void ShowCaretPosition() override { ++caretShown; }
    void AddToHistory(const std::string& path) override { history.push_back(path); }
    void FolderChanged(const std::string& folder) override { folders.push_back(folder); }
    void FileWritten(const std::string& path) override { written.push_back(path); }
    void Warn(const std::string& message) override { warnings.push_back(message); }
    void DocumentEntered() override { ++entered; }
    [[nodiscard]] std::string NewFileEncoding() const override { return newFileEncoding; }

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
    std::unique_ptr<TDocumentController> documents;
    // What the window shows and heard.
    std::string modifiedMark = "?";
    std::string caption;
    int caretShown = 0;
    std::vector<std::string> history;
    std::vector<std::string> folders;
    std::vector<std::string> written;
    std::vector<std::string> warnings;
    int entered = 0;
    // The encoding setting.
    std::string newFileEncoding;
};

}  // namespace zt::test
