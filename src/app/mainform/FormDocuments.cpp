// The main window's documents, recent files and settings.
#include "FormDocuments.h"

#include "CommandLine.h"
#include "DialogHost.h"
#include "EditorFontSettings.h"
#include "FrameText.h"
#include "MainForm.h"
#include "OpenFilter.h"
#include "QtText.h"
#include "Replacement.h"
#include "SettingsStore.h"
#include "SpokenNames.h"
#include "StatusLine.h"
#include "UnfinishedSaves.h"
#include "UserErrorText.h"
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

// The recent-files items, slot 1 first; the second keeps the name the form's designer gave it.
constexpr std::array<std::string_view, settings::TFileHistory::SlotCount> kHistoryItems = {
    "FileName1", "FileNam2", "FileName3", "FileName4", "FileName5"};
constexpr std::string_view kHistorySeparator = "FileSep";

constexpr const char* kCheckMsg = "Текст Web-страницы ''%s'' не был записан на диск. Записать?";

// The tab strip is attached before the handlers take over its events.
zt::TztFileMan& WithTabs(zt::TztFileMan& fileMan, zt::TztTabStrip& tabs) {
    fileMan.SetTabControl(&tabs);
    return fileMan;
}

}  // namespace

TFormDocuments::TFormDocuments(TMainForm& form, zt::TztFileDialogs& fileDialogs, zt::TztMessageBoxes& boxes,
                               TSettingsOpener openSettings, std::function<void()> registerShellVerb)
    : FileMan1(fileDialogs, boxes),
      form_(form),
      boxes_(boxes),
      openSettings_(std::move(openSettings)),
      registerShellVerb_(std::move(registerShellVerb)),
      tabStrip_(*form.Tabs),
      handlers_(WithTabs(FileMan1, tabStrip_), form.Editor(), boxes),
      fileWatch_(
          form, [this] { return FileMan1.FilePaths(); }, [this] { CheckFiles(); }) {
    FileMan1.CheckMsg = kCheckMsg;
    FileMan1.DefaultExt = "*.html";
    FileMan1.OpenTitle = "Загрузка Web-страницы";
    FileMan1.SaveTitle = "Сохранение Web-страницы";
    FileMan1.MultiFile = true;
    FileMan1.OpenOptions = zt::ofPathMustExist | zt::ofFileMustExist;
    // An existing file is replaced without a question.
    FileMan1.SaveOptions = 0;
    BuildOpenFilter();

    // The journals hear every document from the first one made.
    int stateError = 0;
    if (const std::string stateFolder = zt::EnsureStateFolder(&stateError); !stateFolder.empty()) {
        journals_ = std::make_unique<zt::TztDocumentJournals>(stateFolder, handlers_);
        handlers_.SetJournals(journals_.get());
    } else {
        std::fprintf(stderr, "tovu: the state folder %s cannot be used (%s); unsaved text is not journaled\n",
                     zt::StateFolderPath().c_str(), std::strerror(stateError));
    }

    ConnectHooks();
    ConnectCommands();
    form_.Tabs->installEventFilter(this);
    connect(form_.Tabs, &QTabBar::tabCloseRequested, this, [this](int index) { CloseTab(index); });
    form_.installEventFilter(this);
}

TFormDocuments::~TFormDocuments() {
    DisconnectFromForm();
    // Written to the end; the journals of documents not closed stay for the next start.
    handlers_.SetJournals(nullptr);
    journals_.reset();
    // The tabs' documents go with the manager; the editor shows its own.
    form_.Editor().SetDocument(nullptr);
}

void TFormDocuments::ConnectHooks() {
    handlers_.OnAddToHistory = [this](const std::string& path) {
        form_.Settings.History.AddToHistory(path);
        ShowHistory();
    };
    handlers_.OnModifiedMark = [this](const std::string& mark) {
        form_.Panel4->ShowModifiedMark(ToQString(mark));
        ShowModifiedTabs();
    };
    handlers_.OnMoveCursor = [this] { form_.EditorMoveCursor(); };
    handlers_.OnUpdateCaption = [this] {
        ShowModifiedTabs();
        form_.ShowCaption();
        FollowDocumentKind();
        ShowDocumentName();
        if (OnCurrentDocument) OnCurrentDocument();
    };
    handlers_.NewFileEncoding = [this] { return form_.Settings.NewFileEncoding; };
    // Shown once the command that opened the file is over, not in the middle of the open.
    handlers_.OnCharactersReplaced = [this](std::size_t count) {
        warnings_.push_back(ReplacedCharactersMessage(handlers_.PageFileName(), count));
    };
    handlers_.OnWarning = [this](const std::string& message) { warnings_.push_back(message); };
    handlers_.OnDocumentEntered = [this] { fileWatch_.CheckSoon(); };

    form_.AttachDocuments(&handlers_);
    form_.OnDocumentModified = [this] { handlers_.EditorChange(); };
    form_.DocumentLoading = [this] { return handlers_.Loading(); };
    form_.DocumentName = [this] { return CurrentName(); };
    form_.SaveSettings = [this] { SaveSettings(); };
    form_.OnCloseQuery = [this] { return FormCloseQuery(); };
    form_.OnClose = [this] { FormClose(); };
#ifndef QT_NO_SESSIONMANAGER
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            const bool mayAsk = manager.allowsInteraction();
            const bool end = SessionEnd(mayAsk);
            if (mayAsk) manager.release();
            if (!end) manager.cancel();
        });
    }
#endif
}

void TFormDocuments::ConnectCommands() {
    form_.ConnectHandler("NewBtnClick", [this](QObject*) { NewPage(zt::TNewPageKind::Html); });
    form_.ConnectHandler("NewHTTMIClick", [this](QObject*) { NewPage(zt::TNewPageKind::Htt); });
    form_.ConnectHandler("OpenBtnClick", [this](QObject*) { OpenBtnClick(); });
    form_.ConnectHandler("SaveBtnClick", [this](QObject*) { SaveBtnClick(); });
    form_.ConnectHandler("SaveAsBtnClick", [this](QObject*) { SaveAsBtnClick(); });
    form_.ConnectHandler("CloseBtnClick", [this](QObject*) { CloseBtnClick(); });
    form_.ConnectHandler("FileName5Click", [this](QObject* sender) {
        const authoring::TMenuItem* item = form_.MenuItemOf(sender);
        for (std::size_t slot = 0; item != nullptr && slot < kHistoryItems.size(); ++slot) {
            if (item->Name == kHistoryItems[slot]) FileName5Click(static_cast<int>(slot) + 1);
        }
    });
}

void TFormDocuments::DisconnectFromForm() {
    for (const char* name : {"NewBtnClick", "NewHTTMIClick", "OpenBtnClick", "SaveBtnClick", "SaveAsBtnClick",
                             "CloseBtnClick", "FileName5Click"})
        form_.ConnectHandler(name, {});
    form_.AttachDocuments(nullptr);
    form_.OnDocumentModified = {};
    form_.DocumentLoading = {};
    form_.DocumentName = {};
    form_.SaveSettings = {};
    form_.OnCloseQuery = {};
    form_.OnClose = {};
}

void TFormDocuments::Run(const std::function<void()>& command) {
    command();
    fileWatch_.Sync();
    if (shown_) ShowWarnings();
}

void TFormDocuments::CheckFiles() {
    Run([this] { handlers_.CheckFileOnDisk(); });
}

void TFormDocuments::FollowDocumentKind() {
    form_.EditorView()->SetReplacement(utf8::ReplacementForFile(CurrentName()));
}

std::string TFormDocuments::CurrentName() const {
    const int tab = tabStrip_.TabIndex();
    return FileMan1.FileName().empty() && tab >= 0 ? tabStrip_.Caption(tab) : FileMan1.FileName();
}

TDocumentBytes TFormDocuments::CurrentBytes() const {
    const zt::TztEditorDocument& document = handlers_.Document();
    return {zt::DocumentBytes(form_.Editor().TextWithoutPadding(), document.Format), document.IsUtf8()};
}

std::optional<TDocumentBytes> TFormDocuments::UnsavedBytes(const std::string& path) const {
    // The current document's record is stale (its name may have changed since); the editor holds it.
    if (!FileMan1.FileName().empty() && zt::SamePath(path, FileMan1.FileName())) {
        if (!FileMan1.Modified()) return std::nullopt;
        return CurrentBytes();
    }
    const int tab = FileMan1.IndexOfFile(path);
    if (tab < 0 || tab == tabStrip_.TabIndex()) return std::nullopt;
    const zt::TabRecord& record = FileMan1.Record(tab);
    if (!record.Modified || !record.State.Text) return std::nullopt;
    const zt::TztTextDocument& text = *record.State.Text;
    return TDocumentBytes{zt::DocumentBytes(text.Text(), record.State.Format), text.IsUtf8};
}

void TFormDocuments::ShowDocumentName() {
    const int tab = tabStrip_.TabIndex();
    const QString name = ToQString(EditorSpokenName(tab >= 0 ? tabStrip_.Caption(tab) : std::string()));
    // A screen reader is told of every change of the name.
    if (name != form_.EditorView()->accessibleName()) form_.EditorView()->setAccessibleName(name);
}

void TFormDocuments::NewPage(zt::TNewPageKind kind) {
    Run([&] { handlers_.NewPage(kind); });
}

void TFormDocuments::OpenBtnClick() {
    Run([this] { handlers_.OpenBtnClick(); });
}

void TFormDocuments::SaveBtnClick() {
    Run([this] { handlers_.SaveBtnClick(); });
}

void TFormDocuments::SaveAsBtnClick() {
    Run([this] { handlers_.SaveAsBtnClick(); });
}

void TFormDocuments::SaveFile() {
    Run([this] {
        FileMan1.SaveFile();
        handlers_.UpdateCaption();
    });
}

void TFormDocuments::CloseBtnClick() {
    Run([this] { handlers_.CloseBtnClick(); });
}

bool TFormDocuments::OpenFile(const std::string& path) {
    bool opened = false;
    Run([&] {
        opened = FileMan1.OpenFile(path);
        handlers_.UpdateCaption();
    });
    return opened;
}

void TFormDocuments::FileName5Click(int slot) {
    Run([&] {
        settings::FileName5Click(
            form_.Settings.History, slot, settings::FileExists,
            [this](const std::string& path) {
                FileMan1.OpenFile(path);
                handlers_.UpdateCaption();
            },
            [this](const std::string& message) { boxes_.ShowError(message); });
        ShowHistory();
    });
}

void TFormDocuments::TabControlMouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::RightButton) form_.TabPopupMenu->popup(globalPos);
    if (button == Qt::MiddleButton) {
        if (const int index = form_.Tabs->tabAt(form_.Tabs->mapFromGlobal(globalPos)); index >= 0) CloseTab(index);
    }
}

void TFormDocuments::CloseTab(int index) {
    if (index < 0 || index >= tabStrip_.Count()) return;
    const int current = tabStrip_.TabIndex();
    if (index != current) tabStrip_.SelectByUser(index);
    // A style sheet left with changes asks for its name first; Cancel there keeps the tab left.
    if (index != tabStrip_.TabIndex()) return;
    const int count = tabStrip_.Count();
    CloseBtnClick();
    // Closed, a tab the user was not on takes them back to where they were; kept (Cancel), it
    // stays in front with the document just asked about.
    if (index == current || current < 0 || tabStrip_.Count() >= count) return;
    const int back = current > index ? current - 1 : current;
    if (back < tabStrip_.Count() && back != tabStrip_.TabIndex()) tabStrip_.SelectByUser(back);
}

void TFormDocuments::ShowModifiedTabs() {
    const int current = tabStrip_.TabIndex();
    for (int i = 0; i < tabStrip_.Count() && i < FileMan1.RecordCount(); ++i)
        tabStrip_.SetModifiedMark(i, i == current ? FileMan1.Modified() : FileMan1.Record(i).Modified);
}

void TFormDocuments::BuildOpenFilter() { FileMan1.Filter = settings::BuildOpenFilter(form_.Settings.PreprocessorList); }

void TFormDocuments::ShowHistory() {
    for (std::size_t i = 0; i < kHistoryItems.size(); ++i) {
        const settings::TFileHistory::TSlot& slot = form_.Settings.History.Slot(static_cast<int>(i) + 1);
        form_.SetCaption(kHistoryItems[i], ToQString(HistoryItemText(slot.Caption)));
        form_.SetVisible(kHistoryItems[i], slot.Visible);
    }
    form_.SetVisible(kHistorySeparator, form_.Settings.History.SeparatorVisible());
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
        form_.SetEditorFont(EditorFontOf(font));
    } catch (const zt::EAbort&) {
        // the silent abort of a face that is not monospaced
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovu: the stored editor font was not taken: %s\n", error.what());
    }
    form_.EditorView()->update();
}

void TFormDocuments::LoadSettings() {
    settings::TAppSettings& stored = form_.Settings;
    stored.WindowMode = 2;
    stored.Font = FontSettingsOf(form_.Editor().Font());
    settings::TLoadSettingsEvents events;
    events.OpenFile = [this](const std::string& path) {
        FileMan1.OpenFile(path);
        handlers_.UpdateCaption();
    };
    events.SetSilentOpen = [this](bool silent) { handlers_.SilentOpen = silent; };
    events.RulesLoaded = [this] { BuildOpenFilter(); };
    events.RegisterShellVerb = registerShellVerb_;
    // Whatever fails leaves only a trace: what was read before the failure stays, the rest keeps
    // its default.
    try {
        std::unique_ptr<settings::TSettingsRegistry> reg = openSettings_();
        if (reg) settings::LoadSettings(*reg, stored, events);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovu: the settings were read in part: %s\n", error.what());
    }
    BuildOpenFilter();
    ApplyFont(stored.Font);
    form_.ShowLineNumbers(stored.LineNumbers);
    form_.NotifySettingsChanged();
    ShowHistory();
}

void TFormDocuments::SaveSettings() {
    settings::TAppSettings& stored = form_.Settings;
    stored.WindowMode = form_.WindowMode();
    stored.Font = FontSettingsOf(form_.Editor().Font());
    std::unique_ptr<settings::TSettingsRegistry> reg = openSettings_();
    if (!reg) throw settings::ESettingsError("Хранилище настроек недоступно");
    settings::SaveSettings(*reg, stored);
}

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
    form_.RestoreWindowMode(form_.Settings.WindowMode);
    for (const std::string& file : files) {
        // An unreadable file gives the open error box; the others open still.
        try {
            OpenFile(CommandLineFile(file, workingDir));
        } catch (const std::exception& error) {
            form_.ShowError(UserErrorText(error));
        }
    }
    if (tabStrip_.Count() == 0) NewPage(zt::TNewPageKind::Html);
    handlers_.UpdateCaption();
    handlers_.SilentOpen = false;
    FileMan1.OpenOptions |= zt::ofEnableSizing;
    FileMan1.SaveOptions |= zt::ofEnableSizing;
    fileWatch_.Sync();
    if (form_.isVisible() && !shown_) {
        shown_ = true;
        QTimer::singleShot(0, this, [this] { ShowWarnings(); });
    }
}

bool TFormDocuments::FormCloseQuery() {
    form_.Settings.LoadedFilesSnapshot = FileMan1.FilePaths();
    bool closing = false;
    Run([&] { closing = FileMan1.CloseAll(); });
    return closing;
}

void TFormDocuments::RecoverJournals() {
    if (!journals_) return;
    std::vector<TRecoverable> documents = RecoverableDocuments(
        zt::FindLeftJournals(journals_->Folder()), [](const std::string& path) { return zt::ReadDocumentLines(path); });
    if (documents.empty()) return;
    const QStringList answers = {QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Удалить")};
    switch (form_.Dialogs().AskChoice(&form_, ToQString(RecoveryQuestion(documents)), TMsgDlgType::Confirmation,
                                      answers, 1)) {
        case 0:
            for (TRecoverable& document : documents) OpenRecovered(document);
            handlers_.UpdateCaption();
            break;
        case 2:
            for (TRecoverable& document : documents) zt::RemoveLeftJournal(document.Journal);
            break;
        default:
            for (TRecoverable& document : documents) journals_->Hold(std::move(document.Journal));
            form_.Dialogs().MessageDlgEx(&form_, ToQString(KeptJournalsNote(journals_->Folder())),
                                         TMsgDlgType::Information, mbOK);
    }
}

void TFormDocuments::OpenRecovered(TRecoverable& document) {
    zt::TFileFormat format;
    bool utf8 = false;
    if (!zt::UnpackFileFormat(document.Document.Format, format, utf8))
        std::fprintf(stderr, "tovu: the journal %s does not say how its file is written; it opens as a new page\n",
                     document.Journal.Path.c_str());
    const std::string& path = document.Document.Path;
    // The file as the edits found it: the text goes back over the file's own.
    if (!path.empty() && !document.FileChanged && FileMan1.OpenFile(path)) {
        format.Stamp = document.Document.Stamp;
        handlers_.ShowRecoveredText(std::move(document.Text), format, utf8);
        journals_->Adopt(form_.Editor().Document(), std::move(document.Journal));
        return;
    }
    // Otherwise an untitled copy, beside the file as it is now: never over it.
    if (!path.empty() && zt::StampOf(path).Exists) {
        handlers_.SilentOpen = true;
        FileMan1.OpenFile(path);
        handlers_.SilentOpen = false;
    }
    const std::string ext = zt::Utf8Lower(zt::FileExt(path.empty() ? document.Document.Caption : path));
    handlers_.NewPage(ext == ".htt"   ? zt::TNewPageKind::Htt
                      : ext == ".css" ? zt::TNewPageKind::Css
                                      : zt::TNewPageKind::Html);
    format.Stamp = {};
    format.Truncated = false;
    handlers_.ShowRecoveredText(std::move(document.Text), format, utf8);
    zt::TJournalDocument copy = handlers_.JournalIdentity(form_.Editor().Document());
    journals_->Adopt(form_.Editor().Document(), std::move(document.Journal), copy);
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
    if (mayAsk) return form_.close();
    form_.Settings.LoadedFilesSnapshot = FileMan1.FilePaths();
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovu: the settings could not be written at the end of the session: %s\n", error.what());
    }
    return true;
}

bool TFormDocuments::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.Tabs && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        TabControlMouseUp(mouse->button(), mouse->globalPosition().toPoint());
    } else if (watched == &form_ && event->type() == QEvent::Show && !shown_) {
        // The files opened while the window was being made are reported once it is on the screen.
        shown_ = true;
        QTimer::singleShot(0, this, [this] { ShowWarnings(); });
    }
    return false;
}

}  // namespace tovu
