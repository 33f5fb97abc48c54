// The main window's browser preview and preprocessors.
#include "FormPreview.h"

#include "AppSettings.h"
#include "CharsetDeclaration.h"
#include "CurrentPage.h"
#include "DialogHost.h"
#include "FileHistory.h"
#include "FormDocuments.h"
#include "Preview.h"
#include "QtText.h"
#include "WebView.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowModes.h"
#include "WindowPanes.h"
#include "WindowParts.h"
#include "ztDocumentFile.h"
#include "ztFileErrors.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tovu {

namespace {

constexpr char kTempCopyName[] = "tovutemp.html";

// A preprocessor's process. QProcess stops its program when it goes; a preprocessor is never
// stopped, so one still at work when the window closes goes on by itself.
class TPreprocessorProcess final : public QProcess {
public:
    using QProcess::QProcess;
    ~TPreprocessorProcess() override {
        if (state() != NotRunning) setProcessState(NotRunning);
    }
};

// The busy cursor while the window waits.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Holds a flag raised for as long as it lives.
class TRaised {
public:
    explicit TRaised(bool& flag) : flag_(flag) { flag_ = true; }
    ~TRaised() { flag_ = false; }
    TRaised(const TRaised&) = delete;
    TRaised& operator=(const TRaised&) = delete;

private:
    bool& flag_;
};

[[nodiscard]] std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[nodiscard]] std::string ReadHead(const std::string& path) {
    std::string head(utf8::kCharsetScanBytes, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

constexpr authoring::THandlerName kCommands[] = {"GoBtnClick", "BackBtnClick", "ForwardBtnClick", "BrowserBtnClick"};

}  // namespace

TFormPreview::TFormPreview(const TWindowParts& window, TFormDocuments& documents)
    : window_(window.Window),
      commands_(window.Commands),
      editor_(window.Editor),
      panes_(window.Panes),
      page_(window.Page),
      dialogs_(window.Dialogs),
      settings_(window.Settings),
      documents_(documents),
      live_(window, documents, *this) {
    commands_.ConnectHandler("GoBtnClick", [this](QObject*) { GoBtnClick(); });
    commands_.ConnectHandler("BackBtnClick", [this](QObject*) { BackBtnClick(); });
    commands_.ConnectHandler("ForwardBtnClick", [this](QObject*) { ForwardBtnClick(); });
    commands_.ConnectHandler("BrowserBtnClick", [this](QObject*) { BrowserBtnClick(); });
    documents_.AddListener(this);
}

void TFormPreview::DocumentWritten(const std::string& path) {
    const std::optional<std::string> output = RunPreprocessor(path);
    if (!previewing_) live_.Saved(path, output);
}

TFormPreview::~TFormPreview() {
    for (const authoring::THandlerName name : kCommands) commands_.ConnectHandler(name, {});
    documents_.RemoveListener(this);
    if (connected_ != nullptr) {
        connected_->OnTitleChange = {};
        connected_->OnStatusTextChange = {};
        connected_->OnOpenOutside = {};
        connected_->OnShowSource = {};
        connected_->OnLoadFinished = {};
        connected_->OnStuck = {};
        connected_->UnsavedFile = {};
        connected_->PageEncoding = {};
    }
}

TPreviewSteps TFormPreview::SavingSteps() {
    TPreviewSteps steps;
    steps.SaveFile = [this] { documents_.SaveFile(); };
    steps.PageFileName = [this] { return page_.PageFileName(); };
    steps.WriteTempCopy = [this] { return WriteTempCopy(); };
    steps.RunPreprocessor = [this](const std::string& path) { return RunPreprocessor(path); };
    steps.Focus = [this] { FocusAfterPreview(); };
    return steps;
}

void TFormPreview::GoBtnClick() {
    // What the status bar says is about the page shown before.
    ShowStatus({});
    TPreviewSteps steps = SavingSteps();
    steps.TogglePane = [this] {
        panes_.TogglePane();
        return panes_.Modes().BrowserShown();
    };
    steps.PageFileName = [this] {
        previewSource_ = page_.PageFileName();
        return previewSource_;
    };
    steps.Navigate = [this](const std::string& file) { Navigate(file); };
    const TRaised previewing(previewing_);
    Preview(steps);
}

void TFormPreview::BrowserBtnClick() {
    ShowStatus({});
    TPreviewSteps steps = SavingSteps();
    // The panes stay as they are.
    steps.TogglePane = [] { return true; };
    steps.Navigate = [this](const std::string& file) { OpenInBrowser(file); };
    const TRaised previewing(previewing_);
    Preview(steps);
}

void TFormPreview::OpenInBrowser(const std::string& file) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(file))))
        ShowStatus("Не удалось открыть страницу в браузере: в системе нет программы, которая её покажет");
}

void TFormPreview::BackBtnClick() {
    if (TWebView* web = panes_.HasWebView() ? WebView() : nullptr) web->GoBack();
}

void TFormPreview::ForwardBtnClick() {
    if (TWebView* web = panes_.HasWebView() ? WebView() : nullptr) web->GoForward();
}

std::string TFormPreview::TempCopyPath() {
    if (!tempFolder_) {
        // Made afresh for each run, readable by its user alone: nobody else can put a file or a
        // link in its place, and two editors running at once do not share a copy.
        tempFolder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tovu-XXXXXX")));
        if (!tempFolder_->isValid()) {
            const std::string reason = tempFolder_->errorString().toStdString();
            tempFolder_.reset();
            throw std::runtime_error("Не удалось создать папку для временной копии страницы: " + reason);
        }
    }
    return tempFolder_->filePath(QString::fromLatin1(kTempCopyName)).toStdString();
}

std::string TFormPreview::WriteTempCopy() {
    const std::string path = TempCopyPath();
    // In the document's own encoding, as saving would write it, so that a page declaring its
    // charset shows right; the web view is told the same encoding.
    int error = 0;
    if (!zt::WriteDocumentFile(path, editor_.Editor().Lines().Text(), {}, &error))
        throw std::runtime_error("Не удалось записать временную копию страницы «" + path +
                                 "»: " + zt::SystemErrorText(error));
    return path;
}

void TFormPreview::Navigate(const std::string& file) {
    live_.Shown();
    previewFileName_ = file;
    TWebView* web = WebView();
    if (web == nullptr) {
        ShowStatus("Браузер недоступен: не удалось загрузить модуль веб-просмотра");
        return;
    }
    // A preprocessor's page may be in another encoding than its template.
    const std::string page = page_.PageFileName();
    const bool document = file == page || page.empty();
    const bool utf8 = document ? page_.IsUtf8() : PageIsUtf8(ReadBytes(file), page_.IsUtf8());
    web->Navigate(QUrl::fromLocalFile(ToQString(file)), QString::fromLatin1(PageEncodingName(utf8)),
                  page.empty() ? UntitledPageAddress() : QUrl());
    // The engine follows a page's own declaration; one that contradicts how the editor writes the
    // document garbles its letters, and the user learns why. A preprocessor's word comes first.
    if (document && notice_.empty()) ShowStatus(CharsetMismatchText(ReadHead(file), utf8));
}

void TFormPreview::ShowLive(const std::string& file) {
    if (TWebView* web = WebView())
        web->Navigate(QUrl::fromLocalFile(ToQString(file)), QString::fromLatin1(PageEncodingName(page_.IsUtf8())));
}

QUrl TFormPreview::UntitledPageAddress() const {
    // The page will be saved where the save dialog starts, and its pictures and links, chosen in
    // dialogs that start there too, are written as names in that folder: the copy is shown as if
    // it were there already.
    QString folder = ToQString(documents_.FileManager().InitialDir);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::currentPath();
    return QUrl::fromLocalFile(QDir(folder).filePath(QString::fromLatin1(kTempCopyName)));
}

void TFormPreview::FocusAfterPreview() {
    // With one pane the editor is out of view, and keys typed into it would change text the user
    // cannot see: the page takes them.
    if (panes_.Modes().ViewState() == 2) {
        if (TWebView* web = panes_.HasWebView() ? WebView() : nullptr) web->Widget()->setFocus();
        return;
    }
    editor_.EditorView()->setFocus();
}

TWebView* TFormPreview::WebView() {
    TWebView* web = panes_.WebView();
    if (web != nullptr && web != connected_) {
        connected_ = web;
        web->OnTitleChange = [this](const QString& text) { IETitleChange(text); };
        web->OnStatusTextChange = [this](const QString& text) { IEStatusTextChange(text); };
        web->OnOpenOutside = [this](const QUrl& url) { commands_.Guarded([&] { OpenOutside(url); }); };
        web->OnShowSource = [this](const QUrl& file) { commands_.Guarded([&] { ShowSource(file); }); };
        web->OnLoadFinished = [this](bool) { live_.PageLoaded(); };
        web->OnStuck = [this] {
            ShowStatus(std::string(kStuckPageText));
            live_.PageStuck();
        };
        web->UnsavedFile = [this](const QString& file) { return live_.UnsavedFile(file); };
        // A page a link leads to is read as the editor would open it.
        web->PageEncoding = [this](const QByteArray& bytes) {
            const std::string_view page(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            return QString::fromLatin1(PageEncodingName(PageIsUtf8(page, page_.IsUtf8())));
        };
    }
    return web;
}

void TFormPreview::IETitleChange(const QString& text) { panes_.ShowPageTitle(text); }

void TFormPreview::IEStatusTextChange(const QString& text) {
    // The engine says "" as each page loads and as the mouse leaves a link: the window's word
    // about the page comes back.
    const std::string shown = text.isEmpty() && !notice_.empty() ? notice_ : text.toStdString();
    panes_.ShowPageStatus(ToQString(BrowserStatusText(shown)));
}

void TFormPreview::ShowStatus(const std::string& text) {
    notice_ = text;
    panes_.ShowPageStatus(text.empty() ? QString() : ToQString(BrowserStatusText(text)));
}

void TFormPreview::OpenOutside(const QUrl& url) {
    // A page that starts one step outside after another gets one question at a time.
    if (asking_) {
        std::fprintf(stderr, "tovu: %s is not opened while another address is asked about\n",
                     qPrintable(url.toDisplayString()));
        return;
    }
    asking_ = true;
    // "Нет" is the default: Enter pressed for something else sends nothing out.
    const TMsgDlgBtn answer =
        dialogs_.MessageDlgEx(&window_, ToQString(OpenOutsideQuestion(url.toDisplayString().toStdString())),
                              TMsgDlgType::Confirmation, mbYes | mbNo | mbDefault2);
    asking_ = false;
    if (answer == mbYes && !QDesktopServices::openUrl(url))
        ShowStatus("Не удалось открыть адрес: в системе нет программы для него");
}

void TFormPreview::ShowSource(const QUrl& file) {
    const std::string path = file.toLocalFile().toStdString();
    if (path != previewFileName_)
        documents_.OpenFile(path);
    else if (!previewSource_.empty())
        // The page a preprocessor made of the document, or the document itself.
        documents_.OpenFile(previewSource_);
    // Otherwise the copy of an untitled page, whose tab is the current one.
    if (panes_.Modes().ViewState() == 2) panes_.TogglePane();
    editor_.EditorView()->setFocus();
}

std::optional<std::string> TFormPreview::RunPreprocessor(const std::string& path) {
    const TPreprocessed result = tovu::RunPreprocessor(
        path, settings_.PreprocessorList, [this](const TPreprocessorRun& run) { return RunAndWait(run); },
        settings::FileExists);
    if (result.Run) ShowStatus(PreprocessorStatusText(*result.Run, result.Command));
    return result.Output;
}

TRunResult TFormPreview::RunAndWait(const TPreprocessorRun& run) {
    QStringList arguments = QProcess::splitCommand(ToQString(run.Command));
    if (arguments.isEmpty()) return {TRunOutcome::NotStarted, 0, "в правиле нет команды"};
    auto process = std::make_unique<TPreprocessorProcess>(this);
    process->setProgram(arguments.takeFirst());
    arguments.append(ToQString(run.Document));
    process->setArguments(arguments);
    process->setWorkingDirectory(ToQString(run.WorkingDir));
    // Nothing to read from; what it writes goes where the editor's own output goes.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);

    QEventLoop loop;
    bool notStarted = false;
    connect(process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
    connect(process.get(), &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            notStarted = true;
            loop.quit();
        }
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    {
        const TBusyCursor busy;
        process->start();
        deadline.start(PreprocessorTimeout);
        // The window paints while it waits; the user's clicks and keys wait with it.
        if (!notStarted && process->state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (notStarted || process->error() == QProcess::FailedToStart)
        return {TRunOutcome::NotStarted, 0, process->errorString().toStdString()};
    if (process->state() != QProcess::NotRunning) {
        // Left to finish by itself; it goes once it has.
        TPreprocessorProcess* late = process.release();
        connect(late, &QProcess::finished, late, &QObject::deleteLater);
        return {TRunOutcome::TimedOut, 0, {}};
    }
    if (process->exitStatus() == QProcess::CrashExit)
        return {TRunOutcome::Crashed, 0, process->errorString().toStdString()};
    if (process->exitCode() != 0) return {TRunOutcome::Failed, process->exitCode(), {}};
    return {};
}

}  // namespace tovu
