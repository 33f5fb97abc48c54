// `TMainForm`: the main window's frame, its menus and tool bar, the window modes and its commands.
#pragma once

#include "AppSettings.h"
#include "CommandHandlers.h"
#include "CurrentPage.h"
#include "EditorListener.h"
#include "KeyRouter.h"
#include "MenuActions.h"
#include "MenuItemStates.h"
#include "ToolBarActions.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowModes.h"
#include "WindowPanes.h"
#include "WindowParts.h"
#include "WindowStatus.h"
#include "ztKeys.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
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
class TEditorGutter;
class TFramePanel;
class TKeyRouter;
class TSplitterBar;
class TStatusLine;
class TWebView;
class TWindowDocuments;

// The window's widgets are its own; its parts reach them through the interfaces it implements,
// which say what each part may ask (Parts()).
class TMainForm final : public QMainWindow,
                        public TWindowCommands,
                        public TWindowEditor,
                        public TWindowStatus,
                        public TWindowPanes,
                        public TCurrentPage,
                        public TKeyTarget {
    Q_OBJECT
public:
    explicit TMainForm(TDialogHost& dialogs);
    ~TMainForm() override;

    // What the window's companions work with.
    [[nodiscard]] TWindowParts Parts() noexcept;

    // --- the editor: the control and the widget that shows it and takes the focus for it
    [[nodiscard]] zt::TztSyntaxMemo& Editor() noexcept override { return *editor_; }
    [[nodiscard]] TztMemoWidget* EditorView() const noexcept override { return editorView_; }
    [[nodiscard]] TEditorGutter& Gutter() noexcept override { return *gutter_; }
    void SetEditorFont(const zt::TFont& font) override;
    void ShowLineNumbers(bool shown) override;

    // --- menu items and buttons by name
    [[nodiscard]] QAction* Item(std::string_view name) const override;
    [[nodiscard]] QMenu* Submenu(std::string_view name) const;
    [[nodiscard]] const authoring::TMenuItem* MenuItemOf(const QObject* sender) const override;
    // Enabled and visible states go through here: a hidden Qt action reports itself disabled,
    // while a hidden menu item keeps its own enabled state for its shortcut.
    void SetEnabled(std::string_view name, bool enabled);
    void SetVisible(std::string_view name, bool visible) override;
    [[nodiscard]] bool IsEnabled(std::string_view name) const;
    void SetCaption(std::string_view name, const QString& caption) override;
    [[nodiscard]] QString Caption(std::string_view name) const;
    void PopUpEditorMenu(const QPoint& globalPos) override;
    void PopUpTabMenu(const QPoint& globalPos) override;

    // --- command handlers by the names of the menu table; later work connects its own
    void ConnectHandler(authoring::THandlerName name, THandler handler) override;
    bool RunHandler(authoring::THandlerName name, QObject* sender) override;
    [[nodiscard]] bool IsHandlerConnected(authoring::THandlerName name) const { return handlers_.IsConnected(name); }
    void Guarded(const std::function<void()>& action) override;
    void ShowError(const std::string& message) override;
    // The window's dialogs and boxes, which its companions show too.
    [[nodiscard]] TDialogHost& Dialogs() const noexcept { return dialogs_; }

    // --- key handling
    // A key press on one of the window's controls: the menus' shortcuts first, then the window's
    // key handler. True when the key is consumed and must not reach the control.
    bool KeyPressed(zt::TShortcut key) override;
    // Whether a shortcut override for the key must be accepted, so that no toolkit shortcut takes
    // a key the menus carry.
    [[nodiscard]] bool CarriesKey(zt::TShortcut key) const override;
    // The window's own key handler: the function keys, then with Ctrl held the hot-key macros of
    // the settings' ShortcutList as it stands; it never consumes the key.
    void FormKeyDown(zt::TShortcut key);
    [[nodiscard]] bool EditorHasFocus() const;
    [[nodiscard]] bool WebViewHasFocus() const;
    // While the browser has the focus and shows a page, the keys that act in a page go there.
    [[nodiscard]] bool PageKeepsKey(zt::TShortcut key) const;

    // --- window modes and the browser pane
    [[nodiscard]] const TWindowModes& Modes() const noexcept override { return modes_; }
    [[nodiscard]] int WindowMode() const noexcept { return modes_.WindowMode(); }
    [[nodiscard]] int ViewState() const noexcept { return modes_.ViewState(); }
    void Win1BtnClick(QObject* sender = nullptr);
    void Win2BtnClick(QObject* sender = nullptr);
    void TogglePane() override;
    void PanelDblClick(QObject* sender = nullptr);
    void RestoreWindowMode(int storedMode) override;
    [[nodiscard]] TWebView* WebView() override;
    [[nodiscard]] bool HasWebView() const noexcept override;
    void PrepareForWebView() override;
    void ShowPageTitle(const QString& title) override;
    void ShowPageStatus(const QString& text) override;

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
    void UpdatePasteCommands() override;

    // --- caption, status line and the editor's events; what they show, the documents decide
    void ShowCaption(const std::string& caption) override;
    void ShowModified(bool modified) override;
    void ShowPositionText(const std::string& text) override;
    void ShowHint(const QString& hint) override;
    [[nodiscard]] bool ShowsHint() const override;
    void EditorChange();
    void EditorMoveCursor() override;
    void EditorSelectionChange();
    void EditorUndoChange(bool canUndo, bool canRedo);
    void EditorClick();
    void AddEditorListener(TEditorListener* listener) override;
    void RemoveEditorListener(TEditorListener* listener) override;
    void NotifySettingsChanged() override;

    // --- the current document; its state lives with the documents
    void AttachDocuments(TWindowDocuments* documents) noexcept override { documents_ = documents; }
    void UpdateCaption() override;
    [[nodiscard]] std::string PageFileName() const override;
    [[nodiscard]] bool IsUtf8() const noexcept override;
    [[nodiscard]] bool IsUtf16() const noexcept override;
    [[nodiscard]] authoring::TPageKind PageKind() const override;

    // --- the settings: the store's image, read at start and written at close. WindowMode and
    // Font are stored from the window's modes and the editor's font when written.
    [[nodiscard]] settings::TAppSettings& Settings() noexcept { return settings_; }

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
    settings::TAppSettings settings_;
    TWindowModes modes_;
    TMenuActions menus_;
    TToolBarActions buttons_;
    authoring::TMenuStateTable menuStates_;
    std::map<std::string, QString, std::less<>> captions_;
    TCommandHandlers handlers_;
    std::unique_ptr<zt::TztSyntaxMemo> editor_;
    std::unique_ptr<TEditorGutter> gutter_;

    // --- the widgets, children of the window: the tool bar, then left to right under it the
    // editor pane, the splitter and the browser pane in the client area
    QToolBar* toolBar_ = nullptr;
    TFramePanel* clientArea_ = nullptr;
    QWidget* editorPane_ = nullptr;
    // The documents' tabs over the editor and the status line.
    QWidget* tabControl_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    TztMemoWidget* editorView_ = nullptr;
    TStatusLine* statusLine_ = nullptr;
    TSplitterBar* splitter_ = nullptr;
    TBrowserPane* browserPane_ = nullptr;
    // The editor's context menu (`PopupMenu1`) and the tab strip's (`TabPopupMenu`).
    QMenu* editorMenu_ = nullptr;
    QMenu* tabMenu_ = nullptr;

    std::unique_ptr<TKeyRouter> keyRouter_;
    TWindowDocuments* documents_ = nullptr;
    std::vector<TEditorListener*> editorListeners_;
    // The document the listeners were last told of.
    const void* shownDocument_ = nullptr;
    bool shown_ = false;
    bool painted_ = false;
};

}  // namespace tovu
