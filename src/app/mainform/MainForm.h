// `TMainForm`: the main window's frame, its menus and tool bar, the window modes and its commands.
#pragma once

#include "AppSettings.h"
#include "CommandHandlers.h"
#include "EditorListener.h"
#include "MenuActions.h"
#include "MenuItemStates.h"
#include "PageKind.h"
#include "ToolBarActions.h"
#include "WindowModes.h"
#include "ztKeys.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QMenu;
class QStatusBar;
class QTabBar;
class QToolBar;

class TztMemoWidget;

namespace zt {
class TztSyntaxMemo;
struct TFont;
}  // namespace zt

namespace tovu {

class TBrowserPane;
class TDialogHost;
class TDocumentController;
class TFramePanel;
class TKeyRouter;
class TEditorGutter;
class TSplitterBar;
class TStatusLine;
class TTitleBar;
class TWebView;

class TMainForm final : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(TDialogHost& dialogs);
    ~TMainForm() override;

    // --- the form's components, named as the form names them
    QToolBar* Bar = nullptr;
    TFramePanel* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* TabControl = nullptr;
    QTabBar* Tabs = nullptr;
    TStatusLine* Panel4 = nullptr;
    QLabel* isChangedLbl = nullptr;
    QLabel* strPosLbl = nullptr;
    QLabel* hintLbl = nullptr;
    TSplitterBar* Splitter1 = nullptr;
    TBrowserPane* IEPanel = nullptr;
    TTitleBar* Panel = nullptr;
    QLabel* TitleLabel = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* TabPopupMenu = nullptr;
    // The value slots of the editor's context menu: 0 is List1MI .. 9 is List10MI.
    [[nodiscard]] QAction* ListItem(int index) const;
    static constexpr int ListItemCount = 10;

    // The web view, created on first use; nullptr when the browser engine cannot be loaded.
    [[nodiscard]] TWebView* IE();
    [[nodiscard]] bool HasWebView() const noexcept;
    // Before the window is shown: the web view will come without a command of the user's (the
    // live preview), so the window is made ready for it (TBrowserPane::PrepareForWebView).
    void PrepareForWebView();

    // The editor control and the widget that shows it and takes the focus for it.
    [[nodiscard]] zt::TztSyntaxMemo& Editor() noexcept { return *editor_; }
    [[nodiscard]] TztMemoWidget* EditorView() const noexcept { return editorView_; }
    // The style that colours tags, from "<" to the next ">".
    [[nodiscard]] int TagStyle() const noexcept { return tagStyle_; }
    // The editor's font: its cells measured anew, the gutter of line numbers following them. A
    // face that is not monospaced ends the action with the silent abort, the font unchanged.
    void SetEditorFont(const zt::TFont& font);
    // Line numbers in the editor's gutter, or none.
    void ShowLineNumbers(bool shown);
    [[nodiscard]] bool LineNumbersShown() const noexcept;
    // The editor's gutter, which also marks the lines with hints.
    [[nodiscard]] TEditorGutter& Gutter() noexcept { return *gutter_; }

    // --- menu items and buttons by name
    // A menu item's action (a submenu's menu action) or a tool button's; nullptr for no such name.
    [[nodiscard]] QAction* Item(std::string_view name) const;
    [[nodiscard]] QMenu* Submenu(std::string_view name) const;
    // The table entry of a menu item's action; nullptr for a button or anything else.
    [[nodiscard]] const authoring::TMenuItem* MenuItemOf(const QObject* sender) const;
    // Enabled and visible states go through here: a hidden Qt action reports itself disabled,
    // while a hidden menu item keeps its own enabled state for its shortcut.
    void SetEnabled(std::string_view name, bool enabled);
    void SetVisible(std::string_view name, bool visible);
    [[nodiscard]] bool IsEnabled(std::string_view name) const;
    // A menu item's caption in access-key notation, kept for an item not made yet.
    void SetCaption(std::string_view name, const QString& caption);
    [[nodiscard]] QString Caption(std::string_view name) const;
    [[nodiscard]] const authoring::TMenuItemStates& MenuStates() const noexcept { return menuStates_; }

    // --- command handlers by the names of the menu table; later work connects its own
    void ConnectHandler(authoring::THandlerName name, TCommandHandlers::THandler handler);
    // Runs what is connected under the name; false when nothing is. An error that escapes the
    // handler is shown in the error box and the program goes on; the silent abort says nothing.
    bool RunHandler(authoring::THandlerName name, QObject* sender);
    [[nodiscard]] bool IsHandlerConnected(authoring::THandlerName name) const { return handlers_.IsConnected(name); }
    // Runs action with the same care: an escaping error is shown, the silent abort says nothing.
    void Guarded(const std::function<void()>& action);
    // The application's general error handler.
    void ShowError(const std::string& message);
    // The window's dialogs and boxes, which its companions show too.
    [[nodiscard]] TDialogHost& Dialogs() const noexcept { return dialogs_; }

    // --- key handling
    // A key press on one of the window's controls: the menus' shortcuts first, then the window's
    // key handler. True when the key is consumed and must not reach the control.
    bool KeyPressed(zt::TShortcut key);
    // Whether a shortcut override for the key must be accepted, so that no toolkit shortcut takes
    // a key the menus carry.
    [[nodiscard]] bool CarriesKey(zt::TShortcut key) const;
    // The window's own key handler: the function keys, then with Ctrl held the hot-key macros of
    // Settings.ShortcutList as it stands; it never consumes the key.
    void FormKeyDown(zt::TShortcut key);
    [[nodiscard]] bool EditorHasFocus() const;
    [[nodiscard]] bool WebViewHasFocus() const;
    // While the browser has the focus and shows a page, the keys that act in a page go there.
    [[nodiscard]] bool PageKeepsKey(zt::TShortcut key) const;

    // --- window modes
    [[nodiscard]] const TWindowModes& Modes() const noexcept { return modes_; }
    [[nodiscard]] int WindowMode() const noexcept { return modes_.WindowMode(); }
    [[nodiscard]] int ViewState() const noexcept { return modes_.ViewState(); }
    [[nodiscard]] int SavedEditorWidth() const noexcept { return modes_.SavedEditorWidth(); }
    void Win1BtnClick(QObject* sender = nullptr);
    void Win2BtnClick(QObject* sender = nullptr);
    // In one-pane mode swaps the visible pane; the first step of the preview command.
    void TogglePane();
    void PanelDblClick(QObject* sender = nullptr);
    // The stored mode from the settings: 1 lays the window out for one pane.
    void RestoreWindowMode(int storedMode);

    // --- edit, font and exit commands
    void CutBtnClick(QObject* sender = nullptr);
    void CopyBtnClick(QObject* sender = nullptr);
    void PasteBtnClick(QObject* sender = nullptr);
    void UndoBtnClick(QObject* sender = nullptr);
    void RedoBtnClick(QObject* sender = nullptr);
    // The whole text selected, the caret at its end.
    void SelectAllClick(QObject* sender = nullptr);
    void FontMIClick(QObject* sender = nullptr);
    void ExitMIClick(QObject* sender = nullptr);
    // The three Paste commands follow whether the clipboard holds text.
    void UpdatePasteCommands();

    // --- caption, status line and the editor's events; what they show, the documents decide
    void ShowCaption(const std::string& caption);
    // The modified mark beside the caret's position: "*" while the current document has changes
    // not saved.
    void ShowModified(bool modified);
    void EditorChange();
    void EditorMoveCursor();
    void EditorSelectionChange();
    void EditorUndoChange(bool canUndo, bool canRedo);
    void EditorClick();
    // The parts of the window that follow the editor: each hears every change, caret move and
    // document shown, and the settings; a listener removes itself before it goes.
    void AddEditorListener(TEditorListener* listener);
    void RemoveEditorListener(TEditorListener* listener);
    // Tells the listeners that the settings were read or changed.
    void NotifySettingsChanged();

    // --- the current document; its state lives with the documents, which attach themselves
    // (nullptr detaches them). Without them the page is untitled and in the code page.
    void AttachDocuments(TDocumentController* documents) noexcept { documents_ = documents; }
    // The caption shown again, after a command changed what it tells (the encoding).
    void UpdateCaption();
    [[nodiscard]] std::string PageFileName() const;
    [[nodiscard]] bool IsUtf8() const noexcept;
    // A UTF-16 file, written back in UTF-16.
    [[nodiscard]] bool IsUtf16() const noexcept;
    // What the current document holds, as its name tells: a page or a style sheet.
    [[nodiscard]] authoring::TPageKind PageKind() const;

    // --- the settings: the store's image, read at start and written at close; the window and
    // the dialogs read and change these, nothing keeps a copy. WindowMode and Font are stored
    // from the window's modes and the editor's font when written.
    settings::TAppSettings Settings;

    // --- state kept outside the controls
    std::string PreviewFileName;
    std::vector<std::string> TempFiles;

    // --- what the document and settings work plugs in
    // Writes the whole settings store; run after the font was changed.
    std::function<void()> SaveSettings;
    // Asked before the window closes; false keeps it open.
    std::function<bool()> OnCloseQuery;
    // Runs once the window is closing, after the question was answered yes.
    std::function<void()> OnClose;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateToolBar();
    void CreatePanes();
    void CreateEditor();
    void ConnectCommands();
    void ConnectAction(QAction* action);
    // An item's or button's action if it was made; looking an item up otherwise makes the menus.
    [[nodiscard]] QAction* MadeItem(std::string_view name) const;
    // Lays the panes out and sets the three toggle buttons from the window modes.
    void ShowModes();
    void SetEnabledAll(std::initializer_list<std::string_view> names, bool enabled);

    TDialogHost& dialogs_;
    TWindowModes modes_;
    TMenuActions menus_;
    TToolBarActions buttons_;
    authoring::TMenuStateTable menuStates_;
    std::map<std::string, QString, std::less<>> captions_;
    TCommandHandlers handlers_;
    std::unique_ptr<zt::TztSyntaxMemo> editor_;
    std::unique_ptr<TEditorGutter> gutter_;
    int tagStyle_ = 0;
    TztMemoWidget* editorView_ = nullptr;
    std::unique_ptr<TKeyRouter> keyRouter_;
    TDocumentController* documents_ = nullptr;
    std::vector<TEditorListener*> editorListeners_;
    // The document the listeners were last told of.
    const void* shownDocument_ = nullptr;
    bool shown_ = false;
    bool painted_ = false;
};

}  // namespace tovu
