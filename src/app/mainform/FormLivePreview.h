// The live preview: with the browser pane in view, the pane follows the current document's text
// as it is typed, unsaved and where it is scrolled to, and shows each page's tab as it is entered.
#pragma once

#include "DocumentsListener.h"
#include "LivePacing.h"
#include "PagePreview.h"
#include "WebView.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <string>

class QWidget;

namespace settings {
struct TAppSettings;
}

namespace tovu {

class TCurrentPage;
class TFormDocuments;
class TWindowCommands;
class TWindowPanes;
struct TWindowParts;

class TFormLivePreview final : public QObject, private TDocumentsListener {
public:
    // Follows the documents' edits and switches. All three must outlive this.
    TFormLivePreview(const TWindowParts& window, TFormDocuments& documents, TPagePreview& preview);
    ~TFormLivePreview() override;
    TFormLivePreview(const TFormLivePreview&) = delete;
    TFormLivePreview& operator=(const TFormLivePreview&) = delete;

    // The setting "LivePreview"; the tool bar's toggle shows it.
    [[nodiscard]] bool IsOn() const noexcept;
    // The toggle and the settings dialog: on shows the current page at once where the pane is in
    // view; off leaves the page shown as it is, and the files as they are on disk from then on.
    void SetOn(bool on);

    // The window is about to be shown for the first time, its settings read.
    void BeforeShow();
    // The preview showed a page itself (F9): nothing waits.
    void Shown();
    // A document was saved and its preprocessor rule, if any, left output: a page made by a
    // preprocessor follows its template on save.
    void Saved(const std::string& path, const std::optional<std::string>& output);
    // The view finished a page; the view's page stopped answering.
    void PageLoaded();
    void PageStuck();
    // What the page scheme serves for file in place of the disk while the live preview is on:
    // the unsaved text of the open document there, or of the current untitled page under the
    // address it is shown at.
    [[nodiscard]] std::optional<TWebView::TUnsaved> UnsavedFile(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // On, the window on the screen, the browser pane in view.
    [[nodiscard]] bool Active() const;
    void DocumentEdited() override;
    void CurrentDocumentChanged() override;
    // Sets the timer for when the pacer says the page is due.
    void Schedule();
    // Shows the current document's page again, or the page shown when the document is one that
    // page takes (a style sheet, a script).
    void Refresh();
    // The status bar's word on how often the page follows.
    void ShowPace();
    void ShowToggle();

    QWidget& window_;
    TWindowCommands& commands_;
    TWindowPanes& panes_;
    TCurrentPage& page_;
    settings::TAppSettings& settings_;
    TFormDocuments& documents_;
    TPagePreview& preview_;
    browser::TLivePacer pacer_;
    QTimer timer_;
    // The current document as last seen: a new one is shown at once.
    std::string current_;
    // What the live preview last said in the status bar.
    std::string said_;
};

}  // namespace tovu
