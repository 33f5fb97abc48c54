// `TMainForm`: the main window's frame, its menus and tool bar, the window modes and its commands.
#include "MainForm.h"

#include "BrowserPane.h"
#include "DialogHost.h"
#include "EditorGutter.h"
#include "EditorSetup.h"
#include "EditorZoom.h"
#include "FlatToolBar.h"
#include "FramePanel.h"
#include "FrameText.h"
#include "KeyRouter.h"
#include "MenuTable.h"
#include "MenuTree.h"
#include "QtText.h"
#include "SpokenNames.h"
#include "StatusLine.h"
#include "ToolbarTable.h"
#include "UserErrorText.h"
#include "WindowDocuments.h"
#include "ztErrors.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tovu {

namespace {

// The size the window has before the window manager maximizes it.
[[nodiscard]] QSize InitialSize() {
    // Without a screen there is no geometry to ask for, so a fixed size stands in.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry().size();
    return {800, 600};
}

}  // namespace

// The order of the Create calls matters. CreateEditor puts its view, the tabs and the status line
// into widgets made by CreatePanes and hooks the context menu made by CreateMenus; ConnectCommands
// needs the buttons that CreateToolBar built; ShowModes comes after them because it works on both
// the panes and the buttons.
TMainForm::TMainForm(TDialogHost& dialogs)
    : dialogs_(dialogs), modes_(InitialSize().width()), editor_(std::make_unique<zt::TztSyntaxMemo>()) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(ToQString(kProgramCaption));
    // The panes get their widths from the first layout: until the splitter is dragged the split
    // follows half the client width.
    resize(InitialSize());
    setWindowState(windowState() | Qt::WindowMaximized);

    CreateMenus();
    CreateToolBar();
    CreatePanes();
    CreateEditor();
    ConnectCommands();
    ShowModes();

    // The clipboard signal reports later changes only, so the state at start is taken by a direct
    // call.
    UpdatePasteCommands();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TMainForm::UpdatePasteCommands);
    EditorMoveCursor();
    ShowCaption(std::string(kProgramCaption));
    // Comes last: from here on the application's key events can call back into this window, which
    // must be complete by then.
    keyRouter_ = std::make_unique<TKeyRouter>(*this, *this);
}

// Dereferences tabBar_, so it may be called only once the constructor has run CreatePanes.
TWindowParts TMainForm::Parts() noexcept {
    return {*this, *this, *this, *this, *this, *this, *tabBar_, dialogs_, settings_};
}

TMainForm::~TMainForm() {
    // The router goes first, so that no key event is handed to the window while its editor view is
    // being deleted.
    keyRouter_.reset();
    // The widget detaches itself from the control, which goes before the children do.
    delete editorView_;
    editorView_ = nullptr;
}

// Builds three menus from the menu table. The callback runs for each item when that item is made,
// which may be long after this method has returned, so it reads the stored states and captions
// instead of relying on the table's defaults.
void TMainForm::CreateMenus() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(ToQString(authoring::kMainMenu));
    editorMenu_ = new QMenu(this);
    editorMenu_->setObjectName(ToQString(authoring::kEditorMenu));
    tabMenu_ = new QMenu(this);
    tabMenu_->setObjectName(ToQString(authoring::kTabMenu));
    menus_.Build(*mainMenu, *editorMenu_, *tabMenu_, [this](QAction& action, const authoring::TMenuItem& item) {
        // The states may have changed before the item was made.
        action.setVisible(menuStates_.IsVisible(item));
        // Set after the visibility, because showing an action in Qt also enables it and would undo
        // a stored disabled state.
        action.setEnabled(menuStates_.IsEnabled(item));
        if (const auto caption = captions_.find(item.Name); caption != captions_.end()) action.setText(caption->second);
        if (item.Kind == authoring::TMenuItemKind::Command) ConnectAction(&action);
    });
}

void TMainForm::CreateToolBar() {
    toolBar_ = new TFlatToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setAccessibleName(ToQString(kToolBarSpokenName));
    buttons_.Build(*toolBar_);
    addToolBar(Qt::TopToolBarArea, toolBar_);
}

// Makes the client area first, as the parent of the panes and the splitter, and hands them over
// with SetPanes at the end. SetPanes lays them out at once, so all three must exist by then.
void TMainForm::CreatePanes() {
    clientArea_ = new TFramePanel(modes_, this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(clientArea_);

    editorPane_ = new QWidget(clientArea_);
    editorPane_->setObjectName(QStringLiteral("EditorPane"));
    tabControl_ = new QWidget(editorPane_);
    tabControl_->setObjectName(QStringLiteral("TabControl"));
    tabBar_ = new QTabBar(tabControl_);
    tabBar_->setObjectName(QStringLiteral("Tabs"));
    tabBar_->setExpanding(false);
    tabBar_->setDocumentMode(true);
    // Each tab closes by its own button, as by the middle button; the documents ask first.
    tabBar_->setTabsClosable(true);

    statusLine_ = new TStatusLine(tabControl_);

    auto* paneLayout = new QVBoxLayout(editorPane_);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(tabControl_);

    splitter_ = new TSplitterBar(clientArea_);
    splitter_->setObjectName(QStringLiteral("Splitter"));
    browserPane_ = new TBrowserPane(clientArea_);
    TTitleBar* titleBar = browserPane_->TitleBar();
    // The lambda passes the title bar as the sender, which the signal does not do by itself.
    connect(titleBar, &TTitleBar::DoubleClicked, this, [this, titleBar] { PanelDblClick(titleBar); });
    clientArea_->SetPanes(editorPane_, splitter_, browserPane_);
}

// Sets up the editor control, then the gutter and the widget that work on it, then the layout
// around them. The control's events are assigned last, so nothing ConfigureEditor does to the
// control reaches the window's handlers.
void TMainForm::CreateEditor() {
    zt::TztSyntaxMemo& editor = *editor_;
    ConfigureEditor(editor);
    gutter_ = std::make_unique<TEditorGutter>(editor);
    editorView_ = new TztMemoWidget(editor, tabControl_);
    editorView_->setObjectName(QStringLiteral("Editor"));
    editorView_->setAccessibleName(ToQString(EditorSpokenName({})));
    editorView_->setCursor(Qt::IBeamCursor);
    editorView_->SetErrorHandler([this](const std::string& message) { ShowError(message); });
    editorView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editorView_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopUpEditorMenu(editorView_->mapToGlobal(at)); });
    // The menu's content is prepared by whoever connects this handler. While nobody has,
    // RunHandler returns false and the menu opens as it is.
    connect(editorMenu_, &QMenu::aboutToShow, this, [this] { RunHandler("PopupMenu1Popup", editorMenu_); });
    new TEditorZoom(*this, *this, *this);

    auto* tabLayout = new QVBoxLayout(tabControl_);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    tabLayout->addWidget(tabBar_);
    // The stretch of 1 gives the editor the spare height; the tabs and the status line keep their
    // own.
    tabLayout->addWidget(editorView_, 1);
    tabLayout->addWidget(statusLine_);

    editor.OnChange = [this](zt::TztCustomMemo&) { EditorChange(); };
    editor.OnMoveCursor = [this](zt::TztCustomMemo&) { EditorMoveCursor(); };
    editor.OnSelectionChange = [this](zt::TztCustomMemo&) { EditorSelectionChange(); };
    editor.OnUndoChange = [this](zt::TztCustomMemo&, bool canUndo, bool canRedo) {
        EditorUndoChange(canUndo, canRedo);
    };
    // A click is a left button released over the control.
    editor.OnMouseUp = [this](zt::TztCustomMemo&, zt::TMouseButton button, zt::TShiftState, int, int) {
        if (button == zt::TMouseButton::mbLeft) EditorClick();
    };
}

// Connects the commands the window carries out itself; companions add theirs through
// ConnectHandler. Menu items get their actions connected as they are made, while the tool buttons
// already exist and are connected here.
void TMainForm::ConnectCommands() {
    struct TOwnCommand {
        authoring::THandlerName Name;
        void (TMainForm::*Method)(QObject*);
    };
    static constexpr TOwnCommand own[] = {
        {"Win1BtnClick", &TMainForm::Win1BtnClick},   {"Win2BtnClick", &TMainForm::Win2BtnClick},
        {"CutBtnClick", &TMainForm::CutBtnClick},     {"CopyBtnClick", &TMainForm::CopyBtnClick},
        {"PasteBtnClick", &TMainForm::PasteBtnClick}, {"UndoBtnClick", &TMainForm::UndoBtnClick},
        {"RedoBtnClick", &TMainForm::RedoBtnClick},   {"FontMIClick", &TMainForm::FontMIClick},
        {"ExitMIClick", &TMainForm::ExitMIClick},     {"SelectAllClick", &TMainForm::SelectAllClick},
    };
    for (const TOwnCommand& command : own)
        ConnectHandler(command.Name, [this, method = command.Method](QObject* sender) { (this->*method)(sender); });
    for (const authoring::TToolButton& button : authoring::ToolButtons()) ConnectAction(buttons_.Action(button.Name));
}

// Ties an action to a handler through the name kept in its property. The name is resolved once,
// here, but the handler is looked up at each click, so one connected after the action was made
// still runs. If the name is unknown, a click only refreshes the modes.
void TMainForm::ConnectAction(QAction* action) {
    // The tables' names are checked against the handlers' as they are compiled.
    const std::optional<authoring::THandlerName> handler =
        authoring::THandlerName::Find(action->property(kHandlerProperty).toString().toStdString());
    connect(action, &QAction::triggered, this, [this, action, handler] {
        if (handler) RunHandler(*handler, action);
        // A toggle button's click changes its own state first; the modes decide what stays down.
        ShowModes();
    });
}

TWebView* TMainForm::WebView() { return browserPane_->WebView(); }

bool TMainForm::HasWebView() const noexcept { return browserPane_->ExistingWebView() != nullptr; }

void TMainForm::ShowPageTitle(const QString& title) { browserPane_->TitleBar()->Label()->setText(title); }

void TMainForm::ShowPageStatus(const QString& text) {
    if (text.isEmpty())
        browserPane_->StatusBar()->clearMessage();
    else
        browserPane_->StatusBar()->showMessage(text);
}

void TMainForm::PopUpEditorMenu(const QPoint& globalPos) { editorMenu_->popup(globalPos); }

void TMainForm::PopUpTabMenu(const QPoint& globalPos) { tabMenu_->popup(globalPos); }

void TMainForm::PrepareForWebView() { browserPane_->PrepareForWebView(); }

// Menu items are searched before buttons, so a name found in both gives the menu's action. Use
// MadeItem where the lookup must not cause the menus to be made.
QAction* TMainForm::Item(std::string_view name) const {
    if (QAction* action = menus_.Action(name)) return action;
    return buttons_.Action(name);
}

QMenu* TMainForm::Submenu(std::string_view name) const { return menus_.Submenu(name); }

const authoring::TMenuItem* TMainForm::MenuItemOf(const QObject* sender) const { return menus_.ItemOf(sender); }

QAction* TMainForm::MadeItem(std::string_view name) const {
    if (QAction* action = menus_.MadeAction(name)) return action;
    return buttons_.Action(name);
}

// Records the state first and touches the action only if it exists. An item made later picks the
// state up in the callback of CreateMenus, so callers need not care whether the menus are filled
// yet.
void TMainForm::SetEnabled(std::string_view name, bool enabled) {
    menuStates_.SetEnabled(name, enabled);
    if (QAction* action = MadeItem(name)) action->setEnabled(enabled);
}

void TMainForm::SetVisible(std::string_view name, bool visible) {
    menuStates_.SetVisible(name, visible);
    if (QAction* action = MadeItem(name)) {
        action->setVisible(visible);
        // Showing an action enables it again in Qt; the item keeps its own state.
        if (const authoring::TMenuItem* item = menus_.ItemOf(action)) action->setEnabled(menuStates_.IsEnabled(*item));
    }
}

// A menu item is answered from the state table, even before its action is made. Other names are
// taken for buttons, and an unknown one counts as disabled.
bool TMainForm::IsEnabled(std::string_view name) const {
    if (const authoring::TMenuItem* item = authoring::FindMenuItem(name)) return menuStates_.IsEnabled(*item);
    const QAction* button = buttons_.Action(name);
    return button != nullptr && button->isEnabled();
}

void TMainForm::SetCaption(std::string_view name, const QString& caption) {
    // Kept even when the action exists, because Caption reads from here and an item made later
    // takes its text from here.
    captions_.insert_or_assign(std::string(name), caption);
    if (QAction* action = MadeItem(name)) action->setText(caption);
}

// A caption set at run time wins over the menu table's text; a name found in neither gives an
// empty string.
QString TMainForm::Caption(std::string_view name) const {
    if (const auto caption = captions_.find(name); caption != captions_.end()) return caption->second;
    if (const authoring::TMenuItem* item = authoring::FindMenuItem(name)) return MenuItemText(*item);
    return {};
}

void TMainForm::SetEnabledAll(std::initializer_list<std::string_view> names, bool enabled) {
    for (const std::string_view name : names) SetEnabled(name, enabled);
}

void TMainForm::ConnectHandler(authoring::THandlerName name, TCommandHandlers::THandler handler) {
    handlers_.Connect(name, std::move(handler));
}

// The result tells whether a handler was connected, not whether it succeeded: if the handler
// throws, Guarded deals with the exception and this still returns true.
bool TMainForm::RunHandler(authoring::THandlerName name, QObject* sender) {
    if (!handlers_.IsConnected(name)) return false;
    Guarded([&] { handlers_.Run(name, sender); });
    return true;
}

void TMainForm::Guarded(const std::function<void()>& action) {
    // No exception may cross Qt's event loop.
    try {
        // EAbort ends the action silently, and it is caught first so that it cannot end up in the
        // error box; other standard exceptions are shown to the user.
        action();
    } catch (const zt::EAbort&) {
    } catch (const std::exception& error) {
        ShowError(UserErrorText(error));
    }
}

void TMainForm::ShowError(const std::string& message) { dialogs_.ShowError(this, QString::fromStdString(message)); }

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_) {
        // Set before the timer starts, so later paints do not fill the menus again. The zero
        // timeout runs FillAll from the event loop, after this paint is done, and with the window
        // as context the call is dropped if the window is destroyed first.
        painted_ = true;
        // The menus' items are made once the window is on the screen.
        QTimer::singleShot(0, this, [this] { menus_.FillAll(); });
    }
    return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show moves the focus to the editor; when the window is shown again later, the
    // focus is left alone.
    if (!shown_) {
        shown_ = true;
        editorView_->setFocus();
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The query may refuse, and then the event is ignored and the window stays open with FormClose
    // not run. FormClose therefore runs only after consent. With no documents attached the window
    // closes at once.
    if (documents_ != nullptr && !documents_->FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (documents_ != nullptr) documents_->FormClose();
    event->accept();
}

void TMainForm::ShowCaption(const std::string& caption) {
    QString title = QString::fromStdString(caption);
    // "[*]" is the toolkit's modified placeholder; doubled it shows as written.
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
}

void TMainForm::UpdateCaption() {
    // Does nothing until AttachDocuments has supplied the documents; the queries below follow the
    // same rule and answer with an empty name or false.
    if (documents_ != nullptr) documents_->UpdateCaption();
}

std::string TMainForm::PageFileName() const {
    return documents_ != nullptr ? documents_->PageFileName() : std::string();
}

bool TMainForm::IsUtf8() const noexcept { return documents_ != nullptr && documents_->IsUtf8(); }

bool TMainForm::IsUtf16() const noexcept { return documents_ != nullptr && documents_->IsUtf16(); }

authoring::TPageKind TMainForm::PageKind() const {
    // Without documents the kind is the one PageKindOf gives for an empty name.
    return authoring::PageKindOf(documents_ != nullptr ? documents_->CurrentName() : std::string());
}

}  // namespace tovu
