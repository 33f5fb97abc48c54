// The main window's documents, recent files and settings: the document manager and its tabs over
// the window's one editor, the settings store read at start and written at close, and the parts
// of the window's start and close that need them.
#pragma once

#include "AppSettings.h"
#include "DocumentController.h"
#include "DocumentWindow.h"
#include "DocumentsListener.h"
#include "EditorListener.h"
#include "FileWatch.h"
#include "JournalRecovery.h"
#include "QtTabStrip.h"
#include "SettingsRegistry.h"
#include "WindowDocuments.h"
#include "ztDocumentJournal.h"
#include "ztFileMan.h"

#include <QObject>
#include <QPoint>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTabBar;
class QWidget;

namespace tovu {

class TCurrentPage;
class TDialogHost;
class TWindowCommands;
class TWindowEditor;
class TWindowPanes;
class TWindowStatus;
struct TWindowParts;

class TFormDocuments final : public QObject, public TWindowDocuments, private TDocumentWindow, private TEditorListener {
public:
    // A store opened afresh for each reading and each writing.
    using TSettingsOpener = std::function<std::unique_ptr<settings::TSettingsRegistry>()>;

    // Connects the document commands, the recent files and the close sequence to the window. The
    // dialogs, the boxes and the window's parts must outlive this; registerShellVerb may be empty.
    TFormDocuments(const TWindowParts& window, zt::TztFileDialogs& fileDialogs, zt::TztMessageBoxes& boxes,
                   TSettingsOpener openSettings, std::function<void()> registerShellVerb = {});
    ~TFormDocuments() override;
    TFormDocuments(const TFormDocuments&) = delete;
    TFormDocuments& operator=(const TFormDocuments&) = delete;

    // The rest of the window's creation: the settings (and the documents they reopen), the
    // stored window mode, the files the command line names, each in a tab of its own in their
    // order, the last one current (a relative one is taken from workingDir), at least one tab,
    // the caption.
    void FormCreate(const std::vector<std::string>& files, const std::string& workingDir);

    // The document manager and the documents it keeps, with what the browser pane reads of them.
    [[nodiscard]] zt::TztFileMan& FileManager() noexcept { return fileManager_; }
    [[nodiscard]] const zt::TztFileMan& FileManager() const noexcept { return fileManager_; }
    [[nodiscard]] TDocumentController& Controller() noexcept { return controller_; }
    [[nodiscard]] const TDocumentController& Controller() const noexcept { return controller_; }

    // The parts of the window that hear the documents; a listener removes itself before it goes.
    void AddListener(TDocumentsListener* listener);
    void RemoveListener(TDocumentsListener* listener);

    // --- commands; each leaves the caption, the status line and the window's state in step
    void NewPage(TNewPageKind kind);
    void OpenBtnClick();
    void SaveBtnClick();
    void SaveAsBtnClick();
    void CloseBtnClick();
    // Saves the current document under its name, or through the save dialogs, the second after
    // a Cancel of the first, with no name proposed (the preview's save).
    void SaveFile();
    // Opens path as the command line and the recent files do: no dialog; the caption follows.
    bool OpenFile(const std::string& path);
    // The click on one of the five recent-files items (slot 1 .. 5, top to bottom).
    void OpenRecentFile(int slot);
    // The right button released over the tab strip opens the tab menu at the pointer; the middle
    // button closes the tab under it.
    void TabControlMouseUp(Qt::MouseButton button, const QPoint& globalPos);
    // Closes the tab at index as Ctrl+W closes the current one, asking about its own document:
    // the tab is entered first, as a click on it enters it, and once it is closed the tab that
    // was current before is again.
    void CloseTab(int index);

    // Whether another program changed or deleted the current document's file (the window was
    // activated, the file changed, its tab was entered): reload, a question, or a warning.
    void CheckFiles();

    // The journals of the documents' unsaved edits; none when the state folder cannot be used.
    [[nodiscard]] zt::TztDocumentJournals* Journals() const noexcept { return journals_.get(); }

    // The file dialogs' filter from the preprocessor rules; again after the rules were replaced.
    void BuildOpenFilter();
    void SelectFilterIndex() { controller_.SelectFilterIndex(); }

    // --- the current document, as the window asks for it
    [[nodiscard]] std::string PageFileName() const override { return controller_.PageFileName(); }
    [[nodiscard]] bool IsUtf8() const noexcept override { return controller_.IsUtf8(); }
    [[nodiscard]] bool IsUtf16() const noexcept override { return controller_.IsUtf16(); }
    [[nodiscard]] std::string CurrentName() const override { return controller_.CurrentName(); }
    void UpdateCaption() override { controller_.UpdateCaption(); }

    // --- the settings store; any failure of reading is ignored, writing reports it by throwing
    void LoadSettings();
    void SaveSettings() override;

    // --- close
    // Notes the open documents' paths, then asks about every modified one: false (Cancel) keeps
    // the window open with the documents not yet closed.
    [[nodiscard]] bool FormCloseQuery() override;
    // Writes the settings; a failure is ignored.
    void FormClose() override;
    // The desktop session is ending (logout, shutdown), which would otherwise end the program
    // without a word. Allowed to ask, the window closes as when the user closes it, with the
    // question about every modified document: false (Cancel) asks the session to stay. Not
    // allowed, nothing is asked and the settings are written.
    [[nodiscard]] bool SessionEnd(bool mayAsk);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- what the documents show in the window
    void ShowModified(bool modified) override;
    void ShowCaption(const std::string& caption) override;
    void ShowCaretPosition() override;
    void AddToHistory(const std::string& path) override;
    void FolderChanged(const std::string& folder) override;
    void FileWritten(const std::string& path) override;
    // Shown once the command that opened the file is over, not in the middle of the open.
    void Warn(const std::string& message) override { warnings_.push_back(message); }
    void DocumentEntered() override;
    [[nodiscard]] std::string NewFileEncoding() const override;
    // The editor changed the text: an edit unless the documents are replacing it.
    void EditorTextChanged() override;

    void ConnectHooks();
    void ConnectCommands();
    void DisconnectFromForm();
    // Runs a command, then shows the warnings of the files it opened once the window is shown.
    void Run(const std::function<void()>& command);
    // What a character typed or pasted that Windows-1251 lacks becomes follows the current
    // document's kind.
    void FollowDocumentKind();
    // The editor as a screen reader names it follows the current tab's caption.
    void ShowDocumentName();
    void ShowHistory();
    void ShowWarnings();
    // Each tab shows "*" while its document has changes not saved.
    void ShowModifiedTabs();
    void ApplyFont(const settings::TFontSettings& font);
    // What the journals of an instance that did not end cleanly hold, offered back in one
    // question: taken back into tabs, kept until the clean end, or removed.
    void RecoverJournals();
    void OpenRecovered(TRecoverable& document);

    QWidget& window_;
    TWindowCommands& commands_;
    TWindowEditor& editor_;
    TWindowStatus& status_;
    TWindowPanes& panes_;
    TCurrentPage& page_;
    QTabBar& tabs_;
    TDialogHost& dialogs_;
    settings::TAppSettings& settings_;
    zt::TztMessageBoxes& boxes_;
    TSettingsOpener openSettings_;
    std::function<void()> registerShellVerb_;
    zt::TztFileMan fileManager_;
    TQtTabStrip tabStrip_;
    TDocumentController controller_;
    std::vector<TDocumentsListener*> listeners_;
    // Warnings about the files opened, shown once the command that opened them is over.
    std::vector<std::string> warnings_;
    TFileWatch fileWatch_;
    std::unique_ptr<zt::TztDocumentJournals> journals_;
    bool shown_ = false;
};

}  // namespace tovu
