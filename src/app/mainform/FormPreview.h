// The main window's browser preview and preprocessors: the preview command, the page in the
// desktop's browser, Back and Forward, the browser's title and status text, and the preprocessor
// runs after every save.
#pragma once

#include "DocumentsListener.h"

#include "FormLivePreview.h"
#include "Preprocessor.h"
#include "Preview.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class QTemporaryDir;

class QWidget;

namespace settings {
struct TAppSettings;
}

namespace tovu {

class TCurrentPage;
class TDialogHost;
class TFormDocuments;
class TWebView;
class TWindowCommands;
class TWindowEditor;
class TWindowPanes;
struct TWindowParts;

class TFormPreview final : public QObject, public TPagePreview, private TDocumentsListener {
public:
    // Connects GoBtnClick, BackBtnClick and ForwardBtnClick to the window and the preprocessor to
    // every save of documents. Both must outlive this.
    TFormPreview(const TWindowParts& window, TFormDocuments& documents);
    ~TFormPreview() override;
    TFormPreview(const TFormPreview&) = delete;
    TFormPreview& operator=(const TFormPreview&) = delete;

    // The preview command: saves the current document, brings the browser pane into view and
    // shows the document's page there.
    void GoBtnClick();
    // "Открыть в браузере": saves the current document as the preview does and hands its page (the
    // document's file, the page its preprocessor made, an untitled page's copy) to the desktop's
    // browser; the panes stay as they are.
    void BrowserBtnClick();
    // The browser's history; nothing happens without a page in that direction.
    void BackBtnClick();
    void ForwardBtnClick();

    // Runs the rule of path's extension on path, if there is one, and answers the page it left
    // beside path. The browser's status bar says when the program could not be started, failed
    // or is still at work.
    std::optional<std::string> RunPreprocessor(const std::string& path);
    // Starts run's program and waits for it at most PreprocessorTimeout, the window painting
    // meanwhile under the busy cursor; a program still at work then goes on by itself.
    TRunResult RunAndWait(const TPreprocessorRun& run);

    // The browser's events. The status text of a link under the mouse stands in the status bar
    // while it is there; an empty one gives back the window's own word about the page.
    void IETitleChange(const QString& text);
    void IEStatusTextChange(const QString& text);
    // A link the user clicked leads outside the program: the user is asked, one question at a
    // time, and a yes hands the address to the system's program for it.
    void OpenOutside(const QUrl& url);
    // "Исходный текст" of the page shown from file: the tab of its document comes into view, the
    // file opened in one when no tab holds it.
    void ShowSource(const QUrl& file);

    std::chrono::milliseconds PreprocessorTimeout{kPreprocessorTimeoutMs};

    // The preview copy of an untitled document: "tovutemp.html" in a folder of this run's own,
    // which only its user may enter; the folder and the copy go when this does.
    [[nodiscard]] std::string TempCopyPath();
    // The file the preview showed last: the document's, its preprocessor's page, or the copy.
    [[nodiscard]] const std::string& PreviewFileName() const noexcept { return previewFileName_; }

    [[nodiscard]] TFormLivePreview& Live() noexcept { return live_; }
    // The web view with its events connected, made on first use; nullptr when the engine cannot
    // be loaded.
    [[nodiscard]] TWebView* WebView() override;
    // Shows file (the document's page, a preprocessor's, the untitled page's copy) as the preview
    // does, in the encoding its document or its bytes give.
    void Navigate(const std::string& file) override;
    // Shows the current document's page, from its unsaved text, under file: its own, or for an
    // untitled page the address it is shown at.
    void ShowLive(const std::string& file) override;
    // Where an untitled page is shown: its relative addresses lead there.
    [[nodiscard]] QUrl UntitledPageAddress() const override;
    // The window's word about the page shown (empty for none), which stays until the next preview.
    void ShowStatus(const std::string& text) override;
    [[nodiscard]] const std::string& Notice() const noexcept override { return notice_; }

private:
    // A document saved runs its preprocessor rule, and the live preview follows its output.
    void DocumentWritten(const std::string& path) override;
    // The preview's steps but the pane's: the save, the document's file or copy, the preprocessor.
    [[nodiscard]] TPreviewSteps SavingSteps();
    void OpenInBrowser(const std::string& file);
    [[nodiscard]] std::string WriteTempCopy();
    void FocusAfterPreview();

    QWidget& window_;
    TWindowCommands& commands_;
    TWindowEditor& editor_;
    TWindowPanes& panes_;
    TCurrentPage& page_;
    TDialogHost& dialogs_;
    settings::TAppSettings& settings_;
    TFormDocuments& documents_;
    TWebView* connected_ = nullptr;
    std::unique_ptr<QTemporaryDir> tempFolder_;
    std::string notice_;
    std::string previewFileName_;
    // The document the preview showed the page of; empty for an untitled one.
    std::string previewSource_;
    bool asking_ = false;
    // The preview command is at work: its own save shows nothing.
    bool previewing_ = false;
    TFormLivePreview live_;
};

}  // namespace tovu
