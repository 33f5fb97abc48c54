// The live preview: the browser pane follows the current document's text as it is typed.
#include "FormLivePreview.h"

#include "AppSettings.h"
#include "CurrentPage.h"
#include "FormDocuments.h"
#include "Preprocessor.h"
#include "Preview.h"
#include "QtText.h"
#include "WindowCommands.h"
#include "WindowModes.h"
#include "WindowPanes.h"
#include "WindowParts.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace tovu {

namespace {

using Clock = browser::TLivePacer::Clock;

}  // namespace

TFormLivePreview::TFormLivePreview(const TWindowParts& window, TFormDocuments& documents, TPagePreview& preview)
    : window_(window.Window),
      commands_(window.Commands),
      panes_(window.Panes),
      page_(window.Page),
      settings_(window.Settings),
      documents_(documents),
      preview_(preview) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { commands_.Guarded([this] { Refresh(); }); });
    documents_.AddListener(this);
    commands_.ConnectHandler("LiveBtnClick", [this](QObject* sender) {
        if (auto* toggle = qobject_cast<QAction*>(sender)) SetOn(toggle->isChecked());
    });
    window_.installEventFilter(this);
}

TFormLivePreview::~TFormLivePreview() {
    documents_.RemoveListener(this);
    commands_.ConnectHandler("LiveBtnClick", {});
    window_.removeEventFilter(this);
}

bool TFormLivePreview::IsOn() const noexcept { return settings_.LivePreview; }

bool TFormLivePreview::Active() const { return IsOn() && window_.isVisible() && panes_.Modes().BrowserShown(); }

void TFormLivePreview::SetOn(bool on) {
    if (on == IsOn()) {
        ShowToggle();
        return;
    }
    settings_.LivePreview = on;
    ShowToggle();
    if (!on) {
        pacer_.Cancel();
        timer_.stop();
        return;
    }
    // The current page, as it is now.
    current_.clear();
    CurrentDocumentChanged();
}

void TFormLivePreview::BeforeShow() {
    // The first edit brings the web view while the user types.
    if (IsOn()) panes_.PrepareForWebView();
}

void TFormLivePreview::ShowToggle() {
    if (QAction* toggle = commands_.Item("LiveBtn")) toggle->setChecked(IsOn());
}

bool TFormLivePreview::eventFilter(QObject* watched, QEvent* event) {
    // The settings are read before the window is shown.
    if (watched == &window_ && event->type() == QEvent::Show) ShowToggle();
    return false;
}

void TFormLivePreview::DocumentEdited() {
    if (!Active()) return;
    pacer_.Changed(Clock::now());
    Schedule();
}

void TFormLivePreview::CurrentDocumentChanged() {
    const std::string name = documents_.Controller().CurrentName();
    if (name == current_) return;
    current_ = name;
    if (!Active()) return;
    // Once the command that switched is over, without waiting for a pause.
    pacer_.AtOnce(Clock::now());
    Schedule();
}

void TFormLivePreview::Shown() {
    pacer_.Cancel();
    timer_.stop();
}

void TFormLivePreview::Saved(const std::string& path, const std::optional<std::string>& output) {
    if (!Active() || !output || path != page_.PageFileName()) return;
    preview_.Navigate(*output);
}

void TFormLivePreview::PageLoaded() {
    pacer_.Shown(Clock::now());
    ShowPace();
    Schedule();
}

void TFormLivePreview::PageStuck() {
    // A page that never ends says nothing of how long the mended one takes.
    pacer_.Cancel();
    Schedule();
}

void TFormLivePreview::Schedule() {
    const std::optional<Clock::time_point> due = pacer_.Due();
    if (!due) {
        timer_.stop();
        return;
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*due - Clock::now());
    timer_.start(std::max(wait, std::chrono::milliseconds(0)));
}

void TFormLivePreview::Refresh() {
    if (!Active()) {
        pacer_.Cancel();
        return;
    }
    const std::string path = page_.PageFileName();
    if (IsPageName(documents_.Controller().CurrentName())) {
        // The page a rule makes needs its template on disk.
        if (!path.empty() && PreprocessorRuleFor(settings_.PreprocessorList, path)) {
            pacer_.Cancel();
            said_ = kLiveWaitsForSaveText;
            preview_.ShowStatus(said_);
            return;
        }
        TWebView* web = preview_.WebView();
        if (web == nullptr) {
            pacer_.Cancel();
            return;
        }
        const QString file = path.empty() ? preview_.UntitledPageAddress().toLocalFile() : ToQString(path);
        pacer_.Sent(Clock::now());
        // What the page shows comes as it came before: from the text of its tabs, or the disk.
        if (web->ShownFile() == QUrl::fromLocalFile(file))
            web->Reload(false);
        else
            preview_.ShowLive(file.toStdString());
        return;
    }
    // A style sheet or a script: the page shown follows it when it takes it.
    TWebView* web = panes_.HasWebView() ? preview_.WebView() : nullptr;
    if (web == nullptr || path.empty() || !web->Uses(ToQString(path))) {
        pacer_.Cancel();
        return;
    }
    pacer_.Sent(Clock::now());
    web->Reload(true);
}

void TFormLivePreview::ShowPace() {
    const std::string text(browser::PaceText(pacer_.Pace()));
    if (text == said_) return;
    // A word of the preview's own since stays.
    if (preview_.Notice() == said_) preview_.ShowStatus(text);
    said_ = text;
}

std::optional<TWebView::TUnsaved> TFormLivePreview::UnsavedFile(const QString& file) {
    if (!IsOn()) return std::nullopt;
    const bool current = page_.PageFileName().empty() ? file == preview_.UntitledPageAddress().toLocalFile()
                                                      : file == ToQString(page_.PageFileName());
    std::optional<TDocumentBytes> bytes = current && page_.PageFileName().empty()
                                              ? documents_.Controller().CurrentBytes()
                                              : documents_.Controller().UnsavedBytes(file.toStdString());
    if (!bytes) return std::nullopt;
    if (current) pacer_.Sized(bytes->Bytes.size());
    return TWebView::TUnsaved{QByteArray::fromStdString(bytes->Bytes),
                              QString::fromLatin1(PageEncodingName(bytes->Utf8))};
}

}  // namespace tovu
