// The main window's documents, recent files and settings.
#include "FormDocuments.h"

#include "CommandLine.h"
#include "CurrentPage.h"
#include "DialogHost.h"
#include "EditorFontSettings.h"
#include "FrameText.h"
#include "MenuTable.h"
#include "OpenFilter.h"
#include "QtText.h"
#include "Replacement.h"
#include "SettingsStore.h"
#include "SpokenNames.h"
#include "StatusLine.h"
#include "UnfinishedSaves.h"
#include "UserErrorText.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowModes.h"
#include "WindowPanes.h"
#include "WindowParts.h"
#include "WindowStatus.h"
#include "ztDocumentFile.h"
#include "ztErrors.h"
#include "ztJournalFormat.h"
#include "ztMemoWidget.h"
#include "ztPaths.h"
#include "ztStateFolder.h"
#include "ztSyntaxMemo.h"
#include "ztTextCase.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSessionManager>
#include <QTabBar>
#include <QTimer>

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace tovu {

namespace {

constexpr authoring::THandlerName kRecentFileHandler = "FileName5Click";
constexpr std::string_view kHistorySeparator = "FileSep";

// DisconnectFromForm() clears exactly these names, so each handler that ConnectCommands() connects
// must stand here too; one left out would keep a function that calls an object already gone.
constexpr authoring::THandlerName kCommands[] = {"NewBtnClick",    "NewHTTMIClick", "OpenBtnClick",    "SaveBtnClick",
                                                 "SaveAsBtnClick", "CloseBtnClick", kRecentFileHandler};

using THistoryItems = std::array<std::string_view, settings::TFileHistory::SlotCount>;

// The recent-files items, slot 1 first: the menu items that run the recent-files handler.
[[nodiscard]] const THistoryItems& HistoryItems() {
    // Made at the first call and kept. The order of the menu table gives the slots: the first item
    // with the handler is slot 1, at index 0. Items beyond the last slot are passed over, and
    // slots without an item keep an empty name.
    static const THistoryItems items = [] {
        THistoryItems names{};
        std::size_t slot = 0;
        for (const authoring::TMenuItem& item : authoring::MenuItems()) {
            if (item.Handler == kRecentFileHandler.View() && slot < names.size()) names[slot++] = item.Name;
        }
        return names;
    }();
    return items;
}

constexpr const char* kCheckMsg = "Текст Web-страницы ''%s'' не был записан на диск. Записать?";

// The tab strip is attached before the documents take over its events.
zt::TztFileMan& WithTabs(zt::TztFileMan& fileMan, zt::TztTabStrip& tabs) {
    // The manager is handed back so that the strip can be attached within the constructor's
    // initializer list, in the very argument that makes the controller.
    fileMan.SetTabControl(&tabs);
    return fileMan;
}

}  // namespace

// Makes and connects the parts, but opens no page and reads no settings: that waits for
// FormCreate(), so that the other companions can add themselves as listeners in between.
TFormDocuments::TFormDocuments(const TWindowParts& window, zt::TztFileDialogs& fileDialogs, zt::TztMessageBoxes& boxes,
                               TSettingsOpener openSettings, std::function<void()> registerShellVerb)
    : window_(window.Window),
      commands_(window.Commands),
      editor_(window.Editor),
      status_(window.Status),
      panes_(window.Panes),
      page_(window.Page),
      tabs_(window.Tabs),
      dialogs_(window.Dialogs),
      settings_(window.Settings),
      boxes_(boxes),
      openSettings_(std::move(openSettings)),
      registerShellVerb_(std::move(registerShellVerb)),
      fileManager_(fileDialogs, boxes),
      tabStrip_(window.Tabs),
      controller_(WithTabs(fileManager_, tabStrip_), window.Editor.Editor(), boxes, *this),
      fileWatch_(
          window.Window, [this] { return fileManager_.FilePaths(); }, [this] { CheckFiles(); }) {
    fileManager_.CheckMsg = kCheckMsg;
    fileManager_.DefaultExt = "*.html";
    fileManager_.OpenTitle = "Загрузка Web-страницы";
    fileManager_.SaveTitle = "Сохранение Web-страницы";
    fileManager_.MultiFile = true;
    fileManager_.OpenOptions = zt::ofPathMustExist | zt::ofFileMustExist;
    // An existing file is replaced without a question.
    fileManager_.SaveOptions = 0;
    // Built from the rules as they stand now; LoadSettings() builds it again once the stored ones
    // are read.
    BuildOpenFilter();

    // The journals hear every document from the first one made.
    int stateError = 0;
    // An empty path means that the folder cannot be used. The program then goes on with
    // `journals_` null, which RecoverJournals() and FormClose() check for.
    if (const std::string stateFolder = zt::EnsureStateFolder(&stateError); !stateFolder.empty()) {
        journals_ = std::make_unique<zt::TztDocumentJournals>(stateFolder, controller_);
        controller_.SetJournals(journals_.get());
    } else {
        std::fprintf(stderr, "tovu: the state folder %s cannot be used (%s); unsaved text is not journaled\n",
                     zt::StateFolderPath().c_str(), std::strerror(stateError));
    }

    ConnectHooks();
    ConnectCommands();
    tabs_.installEventFilter(this);
    connect(&tabs_, &QTabBar::tabCloseRequested, this, [this](int index) { CloseTab(index); });
    window_.installEventFilter(this);
}

TFormDocuments::~TFormDocuments() {
    // First of all, so that no command or editor notification arrives while the parts below are
    // taken away.
    DisconnectFromForm();
    // Written to the end; the journals of documents not closed stay for the next start.
    controller_.SetJournals(nullptr);
    // Only after the controller has let go of them, as it was given a plain pointer.
    journals_.reset();
    // The tabs' documents go with the manager; the editor shows its own.
    editor_.Editor().SetDocument(nullptr);
}

void TFormDocuments::ConnectHooks() {
    page_.AttachDocuments(this);
    editor_.AddEditorListener(this);
#ifndef QT_NO_SESSIONMANAGER
    // The cast gives null where the program runs without a QGuiApplication; there is then no
    // session to follow.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            // This call also asks the session manager for leave to show dialogs, and release()
            // hands that leave back once the questions are over. cancel() stops the logout, which
            // happens only when the user could be asked and the window stayed open.
            const bool mayAsk = manager.allowsInteraction();
            const bool end = SessionEnd(mayAsk);
            if (mayAsk) manager.release();
            if (!end) manager.cancel();
        });
    }
#endif
}

void TFormDocuments::ConnectCommands() {
    commands_.ConnectHandler("NewBtnClick", [this](QObject*) { NewPage(TNewPageKind::Html); });
    commands_.ConnectHandler("NewHTTMIClick", [this](QObject*) { NewPage(TNewPageKind::Htt); });
    commands_.ConnectHandler("OpenBtnClick", [this](QObject*) { OpenBtnClick(); });
    commands_.ConnectHandler("SaveBtnClick", [this](QObject*) { SaveBtnClick(); });
    commands_.ConnectHandler("SaveAsBtnClick", [this](QObject*) { SaveAsBtnClick(); });
    commands_.ConnectHandler("CloseBtnClick", [this](QObject*) { CloseBtnClick(); });
    // All recent-file items share this handler, so the sender tells which one was chosen. Names
    // are counted from 0 and slots from 1: the third name, at index 2, opens slot 3.
    commands_.ConnectHandler(kRecentFileHandler, [this](QObject* sender) {
        const authoring::TMenuItem* item = commands_.MenuItemOf(sender);
        for (std::size_t slot = 0; item != nullptr && slot < HistoryItems().size(); ++slot) {
            if (item->Name == HistoryItems()[slot]) OpenRecentFile(static_cast<int>(slot) + 1);
        }
    });
}

void TFormDocuments::DisconnectFromForm() {
    // An empty function takes the place of each handler, since the connected ones call this
    // object.
    for (const authoring::THandlerName name : kCommands) commands_.ConnectHandler(name, {});
    page_.AttachDocuments(nullptr);
    editor_.RemoveEditorListener(this);
}

// Listeners are not owned: each has to remove itself before it goes.
void TFormDocuments::AddListener(TDocumentsListener* listener) { listeners_.push_back(listener); }

void TFormDocuments::RemoveListener(TDocumentsListener* listener) { std::erase(listeners_, listener); }

void TFormDocuments::ShowModified(bool modified) {
    status_.ShowModified(modified);
    ShowModifiedTabs();
}

void TFormDocuments::ShowCaption(const std::string& caption) {
    // The marks, caption, replacement and spoken name are brought up to date first and the
    // listeners told last, so that they find the window already showing the current document.
    ShowModifiedTabs();
    status_.ShowCaption(caption);
    FollowDocumentKind();
    ShowDocumentName();
    // A copy: a listener may remove itself or another one while it hears.
    for (TDocumentsListener* listener : std::vector(listeners_)) listener->CurrentDocumentChanged();
}

void TFormDocuments::ShowCaretPosition() { editor_.EditorMoveCursor(); }

void TFormDocuments::AddToHistory(const std::string& path) {
    // Only the settings in memory and the menu change here; SaveSettings() writes the history out
    // with the rest.
    settings_.History.AddToHistory(path);
    ShowHistory();
}

void TFormDocuments::FolderChanged(const std::string& folder) {
    for (TDocumentsListener* listener : std::vector(listeners_)) listener->DocumentFolderChanged(folder);
}

void TFormDocuments::FileWritten(const std::string& path) {
    for (TDocumentsListener* listener : std::vector(listeners_)) listener->DocumentWritten(path);
}

void TFormDocuments::DocumentEntered() { fileWatch_.CheckSoon(); }

std::string TFormDocuments::NewFileEncoding() const { return settings_.NewFileEncoding; }

void TFormDocuments::EditorTextChanged() {
    // The controller decides whether the change counts as an edit of the document; when it says
    // no, the listeners hear nothing.
    if (!controller_.EditorChange()) return;
    for (TDocumentsListener* listener : std::vector(listeners_)) listener->DocumentEdited();
}

// Commands that may open, close or write files go through here: afterwards the watch takes over
// the new set of paths, and the warnings gathered on the way are shown. Before the window has been
// on the screen they stay in `warnings_`.
void TFormDocuments::Run(const std::function<void()>& command) {
    command();
    fileWatch_.Sync();
    if (shown_) ShowWarnings();
}

void TFormDocuments::CheckFiles() {
    Run([this] { controller_.CheckFileOnDisk(); });
}

void TFormDocuments::FollowDocumentKind() {
    // The choice of what stands in for a character the encoding lacks goes by the file's name, so
    // it is made anew whenever the caption is shown, as after a save under another name.
    editor_.EditorView()->SetReplacement(utf8::ReplacementForFile(controller_.CurrentName()));
}

void TFormDocuments::ShowDocumentName() {
    // With no tab the index is below 0, and the spoken name is made from an empty caption.
    const int tab = tabStrip_.TabIndex();
    const QString name = ToQString(EditorSpokenName(tab >= 0 ? tabStrip_.Caption(tab) : std::string()));
    // A screen reader is told of every change of the name.
    if (name != editor_.EditorView()->accessibleName()) editor_.EditorView()->setAccessibleName(name);
}

void TFormDocuments::NewPage(TNewPageKind kind) {
    Run([&] { controller_.NewPage(kind); });
}

void TFormDocuments::OpenBtnClick() {
    Run([this] { controller_.OpenBtnClick(); });
}

void TFormDocuments::SaveBtnClick() {
    Run([this] { controller_.SaveBtnClick(); });
}

void TFormDocuments::SaveAsBtnClick() {
    Run([this] { controller_.SaveAsBtnClick(); });
}

void TFormDocuments::SaveFile() {
    Run([this] {
        fileManager_.SaveFile();
        // This path goes to the manager directly and not through the controller's command, so the
        // caption is refreshed here.
        controller_.UpdateCaption();
    });
}

void TFormDocuments::CloseBtnClick() {
    Run([this] { controller_.CloseBtnClick(); });
}

bool TFormDocuments::OpenFile(const std::string& path) {
    bool opened = false;
    Run([&] {
        opened = fileManager_.OpenFile(path);
        // The caption is refreshed whether or not the file opened; the result only tells the
        // caller.
        controller_.UpdateCaption();
    });
    return opened;
}

void TFormDocuments::OpenRecentFile(int slot) {
    Run([&] {
        // The history's own function picks the path and calls back to open it or to report an
        // error. The file is opened through the manager and not through OpenFile(), since this
        // already stands inside Run().
        settings::OpenRecentFile(
            settings_.History, slot, settings::FileExists,
            [this](const std::string& path) {
                fileManager_.OpenFile(path);
                controller_.UpdateCaption();
            },
            [this](const std::string& message) { boxes_.ShowError(message); });
        ShowHistory();
    });
}

void TFormDocuments::TabControlMouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::RightButton) commands_.PopUpTabMenu(globalPos);
    if (button == Qt::MiddleButton) {
        // tabAt() wants the tab bar's own coordinates and gives -1 beside the tabs, where a middle
        // click does nothing.
        if (const int index = tabs_.tabAt(tabs_.mapFromGlobal(globalPos)); index >= 0) CloseTab(index);
    }
}

// CloseBtnClick() closes the document in front, so another tab is brought there first and the user
// is taken back afterwards.
void TFormDocuments::CloseTab(int index) {
    if (index < 0 || index >= tabStrip_.Count()) return;
    const int current = tabStrip_.TabIndex();
    if (index != current) tabStrip_.SelectByUser(index);
    // A style sheet left with changes asks for its name first; Cancel there keeps the tab left.
    if (index != tabStrip_.TabIndex()) return;
    // A lower count afterwards is the sign that the tab really closed, as CloseBtnClick() returns
    // nothing.
    const int count = tabStrip_.Count();
    CloseBtnClick();
    // Closed, a tab the user was not on takes them back to where they were; kept (Cancel), it
    // stays in front with the document just asked about.
    if (index == current || current < 0 || tabStrip_.Count() >= count) return;
    // Tabs behind the closed one move down by one: from tab 3, closing tab 1 leads back to 2; from
    // tab 0, closing tab 2 leads back to 0.
    const int back = current > index ? current - 1 : current;
    if (back < tabStrip_.Count() && back != tabStrip_.TabIndex()) tabStrip_.SelectByUser(back);
}

void TFormDocuments::ShowModifiedTabs() {
    const int current = tabStrip_.TabIndex();
    // The current document's state is asked of the manager itself, the others' is in their
    // records. The loop ends with the shorter of the two lists, so neither is read past its end.
    for (int i = 0; i < tabStrip_.Count() && i < fileManager_.RecordCount(); ++i)
        tabStrip_.SetModifiedMark(i, i == current ? fileManager_.Modified() : fileManager_.Record(i).Modified);
}

// Has to run after every change of the preprocessor rules, since the filter is a finished text and
// does not follow the list; the settings dialog calls it for that reason.
void TFormDocuments::BuildOpenFilter() { fileManager_.Filter = settings::BuildOpenFilter(settings_.PreprocessorList); }

void TFormDocuments::ShowHistory() {
    const THistoryItems& items = HistoryItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The menu names count from 0 and the history's slots from 1.
        const settings::TFileHistory::TSlot& slot = settings_.History.Slot(static_cast<int>(i) + 1);
        commands_.SetCaption(items[i], ToQString(HistoryItemText(slot.Caption)));
        commands_.SetVisible(items[i], slot.Visible);
    }
    commands_.SetVisible(kHistorySeparator, settings_.History.SeparatorVisible());
}

void TFormDocuments::ShowWarnings() {
    // A box may run a command of its own; what it adds waits for the next round.
    std::vector<std::string> warnings;
    warnings.swap(warnings_);
    for (const std::string& warning : warnings) boxes_.ShowWarning(warning);
}

void TFormDocuments::ApplyFont(const settings::TFontSettings& font) {
    // The editor measures its cells anew; a face that is not monospaced, or that the editor
    // cannot take, leaves the font it has.
    try {
        editor_.SetEditorFont(EditorFontOf(font));
    } catch (const zt::EAbort&) {
        // the silent abort of a face that is not monospaced
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovu: the stored editor font was not taken: %s\n", error.what());
    }
    editor_.EditorView()->update();
}

void TFormDocuments::LoadSettings() {
    settings::TAppSettings& stored = settings_;
    // Defaults set before reading: whatever the store does not give, or a failure cuts off, keeps
    // them. The font's default is the one the editor has now.
    stored.WindowMode = 2;
    stored.Font = FontSettingsOf(editor_.Editor().Font());
    settings::TLoadSettingsEvents events;
    events.OpenFile = [this](const std::string& path) {
        fileManager_.OpenFile(path);
        controller_.UpdateCaption();
    };
    // Reading may leave this on; FormCreate() turns it off once the start is over.
    events.SetSilentOpen = [this](bool silent) { controller_.SilentOpen = silent; };
    events.RulesLoaded = [this] { BuildOpenFilter(); };
    events.RegisterShellVerb = registerShellVerb_;
    // Whatever fails leaves only a trace: what was read before the failure stays, the rest keeps
    // its default.
    try {
        std::unique_ptr<settings::TSettingsRegistry> reg = openSettings_();
        // With no store nothing is read, and the lines after the try still apply the defaults.
        if (reg) settings::LoadSettings(*reg, stored, events);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovu: the settings were read in part: %s\n", error.what());
    }
    // Again, although RulesLoaded does the same: a failure before that event would leave the
    // filter behind the list.
    BuildOpenFilter();
    ApplyFont(stored.Font);
    editor_.ShowLineNumbers(stored.LineNumbers);
    // Comes after the font and line numbers are applied, so that the listeners, such as the
    // completion, find the settings in force.
    editor_.NotifySettingsChanged();
    ShowHistory();
}

void TFormDocuments::SaveSettings() {
    settings::TAppSettings& stored = settings_;
    // The mode and the font live in the window while the program runs, so they are copied back
    // before writing.
    stored.WindowMode = panes_.Modes().WindowMode();
    stored.Font = FontSettingsOf(editor_.Editor().Font());
    std::unique_ptr<settings::TSettingsRegistry> reg = openSettings_();
    // Thrown for the callers to tell: FormClose() shows a box, while SessionEnd() only leaves a
    // trace.
    if (!reg) throw settings::ESettingsError("Хранилище настроек недоступно");
    settings::SaveSettings(*reg, stored);
}

// The start's order matters: unfinished saves are settled before any file is read, recovered
// documents come next, then the settings with the files they open, then the files of the command
// line. An empty page is made only if none of these gave a tab.
void TFormDocuments::FormCreate(const std::vector<std::string>& files, const std::string& workingDir) {
    // Before any file is read: what saves a crash ended on the way left is cleared up first.
    int stateError = 0;
    const std::string stateFolder = zt::EnsureStateFolder(&stateError);
    if (stateFolder.empty())
        std::fprintf(stderr, "tovu: the state folder %s cannot be used: %s\n", zt::StateFolderPath().c_str(),
                     std::strerror(stateError));
    ResolveUnfinishedSaves(stateFolder, boxes_);
    RecoverJournals();
    LoadSettings();
    // Follows LoadSettings(), which puts either the stored mode or the default 2 into the
    // settings.
    panes_.RestoreWindowMode(settings_.WindowMode);
    for (const std::string& file : files) {
        // An unreadable file gives the open error box; the others open still.
        try {
            OpenFile(CommandLineFile(file, workingDir));
        } catch (const std::exception& error) {
            commands_.ShowError(UserErrorText(error));
        }
    }
    if (tabStrip_.Count() == 0) NewPage(TNewPageKind::Html);
    controller_.UpdateCaption();
    controller_.SilentOpen = false;
    // Added only now, to the options the constructor set, so those flags stay in force.
    fileManager_.OpenOptions |= zt::ofEnableSizing;
    fileManager_.SaveOptions |= zt::ofEnableSizing;
    // Recovery and the settings open files without Run(), so the watch learns of them here.
    fileWatch_.Sync();
    // A window already on the screen has had its Show event, so the warnings are started from
    // here; `shown_` keeps eventFilter() from starting them a second time. The zero timer lets the
    // start finish before a box appears.
    if (window_.isVisible() && !shown_) {
        shown_ = true;
        QTimer::singleShot(0, this, [this] { ShowWarnings(); });
    }
}

bool TFormDocuments::FormCloseQuery() {
    // Taken before CloseAll(), which empties the list of open files; SaveSettings() later writes
    // this snapshot.
    settings_.LoadedFilesSnapshot = fileManager_.FilePaths();
    bool closing = false;
    Run([&] { closing = fileManager_.CloseAll(); });
    return closing;
}

void TFormDocuments::RecoverJournals() {
    if (!journals_) return;
    std::vector<TRecoverable> documents = RecoverableDocuments(
        zt::FindLeftJournals(journals_->Folder()), [](const std::string& path) { return zt::ReadDocumentLines(path); });
    if (documents.empty()) return;
    const QStringList answers = {QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Удалить")};
    // The cases follow the order of `answers`: 0 opens the texts, 2 deletes their journals.
    // Whatever else comes back keeps the journals and tells the user which folder they are in, so
    // that nothing is lost by a box merely closed.
    switch (
        dialogs_.AskChoice(&window_, ToQString(RecoveryQuestion(documents)), TMsgDlgType::Confirmation, answers, 1)) {
        case 0:
            for (TRecoverable& document : documents) OpenRecovered(document);
            controller_.UpdateCaption();
            break;
        case 2:
            for (TRecoverable& document : documents) zt::RemoveLeftJournal(document.Journal);
            break;
        default:
            for (TRecoverable& document : documents) journals_->Hold(std::move(document.Journal));
            dialogs_.MessageDlgEx(&window_, ToQString(KeptJournalsNote(journals_->Folder())), TMsgDlgType::Information,
                                  mbOK);
    }
}

void TFormDocuments::OpenRecovered(TRecoverable& document) {
    zt::TFileFormat format;
    bool utf8 = false;
    if (!zt::UnpackFileFormat(document.Document.Format, format, utf8))
        std::fprintf(stderr, "tovu: the journal %s does not say how its file is written; it opens as a new page\n",
                     document.Journal.Path.c_str());
    // A conversion (or its undo) after the journal began.
    if (document.Journal.Contents.Utf8) utf8 = *document.Journal.Contents.Utf8;
    // A reference is enough, since only the text and the journal are moved out of `document`
    // below, not this part.
    const std::string& path = document.Document.Path;
    // The file as the edits found it: the text goes back over the file's own.
    if (!path.empty() && !document.FileChanged && fileManager_.OpenFile(path)) {
        // The stamp is the one the journal recorded, so the document is still compared with the
        // file the edits began from.
        format.Stamp = document.Document.Stamp;
        controller_.ShowRecoveredText(std::move(document.Text), format, utf8);
        // The journal is taken over after the text is shown, and goes on for the document now in
        // the editor.
        journals_->Adopt(editor_.Editor().Document(), std::move(document.Journal));
        return;
    }
    // Otherwise an untitled copy, beside the file as it is now: never over it.
    if (!path.empty() && zt::StampOf(path).Exists) {
        controller_.SilentOpen = true;
        fileManager_.OpenFile(path);
        controller_.SilentOpen = false;
    }
    // The kind of page follows the extension, lowered so that ".HTT" counts as ".htt". A document
    // that had no file is judged by its caption, and an unknown extension gives an HTML page.
    const std::string ext = zt::Utf8Lower(zt::FileExt(path.empty() ? document.Document.Caption : path));
    controller_.NewPage(ext == ".htt" ? TNewPageKind::Htt : ext == ".css" ? TNewPageKind::Css : TNewPageKind::Html);
    // The copy has no file on disk, so it must not carry the stamp of the old one.
    format.Stamp = {};
    format.Truncated = false;
    controller_.ShowRecoveredText(std::move(document.Text), format, utf8);
    // The journal is adopted under the copy's own identity: with the old path in it, a later
    // recovery would tie the text to that file again.
    zt::TJournalDocument copy = controller_.JournalIdentity(editor_.Editor().Document());
    journals_->Adopt(editor_.Editor().Document(), std::move(document.Journal), copy);
}

void TFormDocuments::FormClose() {
    // The program ends normally: the journals kept at the start go too.
    if (journals_) journals_->EndCleanly();
    // Told while the window is still there: the settings of this run are lost otherwise.
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        boxes_.ShowError(UserErrorText(error));
    }
}

bool TFormDocuments::SessionEnd(bool mayAsk) {
    // Closing the window asks about unsaved documents on the way; false means that it stayed open,
    // and the end of the session is then called off.
    if (mayAsk) return window_.close();
    // With no questions allowed nothing is closed. The open files and settings are written, and
    // the journals are not ended here, so unsaved text can be offered at the next start.
    settings_.LoadedFilesSnapshot = fileManager_.FilePaths();
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovu: the settings could not be written at the end of the session: %s\n", error.what());
    }
    return true;
}

// Only listens: every path returns false, so the tab bar and the window still handle their events.
bool TFormDocuments::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &tabs_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        TabControlMouseUp(mouse->button(), mouse->globalPosition().toPoint());
    } else if (watched == &window_ && event->type() == QEvent::Show && !shown_) {
        // The files opened while the window was being made are reported once it is on the screen.
        shown_ = true;
        // The event comes before the window has finished showing; the zero timer puts the boxes
        // off until the event loop runs again.
        QTimer::singleShot(0, this, [this] { ShowWarnings(); });
    }
    return false;
}

}  // namespace tovu
