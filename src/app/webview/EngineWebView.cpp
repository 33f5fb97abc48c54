// The web view over Qt WebEngine: the module the main window loads when it first shows a page.
#include "EnginePage.h"
#include "PageScheme.h"
#include "PageView.h"
#include "PageWatch.h"
#include "RequestGuard.h"
#include "WebView.h"

#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWidget>

#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <memory>
#include <string>

namespace tovu {

namespace {

using browser::TPageWatch;

// A file is shown under the page scheme, anything else under its own address.
[[nodiscard]] bool ShownUnderScheme(const QUrl& url) { return url.isLocalFile(); }

// What the engine says of a page under the page scheme, in the file addresses the user knows:
// the page's address (the engine's title of a page without one) becomes the file's name.
[[nodiscard]] QString ShownText(const QString& text, bool title) {
    if (!text.startsWith(QLatin1String(kPageScheme) + u':')) return text;
    const QUrl file = FileAddress(QUrl(text));
    if (!title) return file.toDisplayString();
    return QFileInfo(file.toLocalFile()).fileName() + (file.hasFragment() ? u'#' + file.fragment() : QString());
}

class TEngineWebView final : public QWidget, public TWebView {
public:
    explicit TEngineWebView(QWidget* parent)
        : QWidget(parent),
          profile_(new QWebEngineProfile(this)),
          scheme_(new TPageSchemeHandler(profile_)),
          view_(new TPageView(this)) {
        setObjectName(QStringLiteral("IE"));
        profile_->installUrlSchemeHandler(kPageScheme, scheme_);
        profile_->setUrlRequestInterceptor(new TRequestGuard(profile_));
        scheme_->PageEncoding = [this](const QByteArray& page) {
            return PageEncoding ? PageEncoding(page) : QString();
        };
        scheme_->UnsavedFile = [this](const QString& file) {
            return UnsavedFile ? UnsavedFile(file) : std::optional<TUnsaved>();
        };
        SetPage(new TEnginePage(profile_, view_));
        view_->OnShowSource = [this] {
            if (OnShowSource) OnShowSource(FileAddress(view_->url()));
        };
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
        setFocusProxy(view_);

        QObject::connect(view_, &QWebEngineView::titleChanged, this, [this](const QString& title) {
            if (OnTitleChange) OnTitleChange(ShownText(title, true));
        });
        QObject::connect(view_, &QWebEngineView::loadStarted, this, [this] {
            hasDocument_ = true;
            watch_.LoadStarted(TPageWatch::Clock::now());
            scheme_->ForgetServed();
            if (OnBeforeNavigate) OnBeforeNavigate(FileAddress(view_->url()));
        });
        QObject::connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
            watch_.LoadFinished(TPageWatch::Clock::now());
            if (OnLoadFinished) OnLoadFinished(ok);
        });
        // Asks the page now and then whether it still answers.
        QObject::connect(&watchTimer_, &QTimer::timeout, this, [this] { Watch(); });
        watchTimer_.start(TPageWatch::kProbeEvery);
    }

    ~TEngineWebView() override {
        // An answer still on its way finds nobody to tell.
        answers_.reset();
        // The page goes before its profile.
        delete view_;
    }

    QWidget* Widget() override { return this; }

    void Navigate(const QUrl& url, const QString& encoding, const QUrl& address) override {
        hasDocument_ = true;
        StartAfreshIfStuck();
        // What the engine shows as text (a style sheet, say) takes it as its guess.
        view_->settings()->setDefaultTextEncoding(encoding);
        if (ShownUnderScheme(url)) {
            const QUrl shown = address.isEmpty() ? url : address;
            scheme_->Show(url.toLocalFile(), encoding, shown.toLocalFile());
            Load(PageAddress(shown));
            return;
        }
        Load(url);
    }

    void Reload(bool everything) override {
        // A new page has nothing to reload, and takes the address anew.
        if (StartAfreshIfStuck())
            Load(loaded_);
        else
            view_->triggerPageAction(everything ? QWebEnginePage::ReloadAndBypassCache : QWebEnginePage::Reload);
    }

    // Showing a page again replaces its entry, so each step reaches another page.
    void GoBack() override { view_->back(); }
    void GoForward() override { view_->forward(); }

    bool HasDocument() const override { return hasDocument_; }
    QString Title() const override { return ShownText(view_->title(), true); }
    void PageText(std::function<void(const QString& text)> done) override {
        view_->page()->toPlainText(std::move(done));
    }
    QUrl ShownFile() const override {
        const QUrl file = FileAddress(view_->url());
        return file.isLocalFile() ? file.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) : QUrl();
    }
    bool Uses(const QString& file) const override { return scheme_->Served(file); }

private:
    void Load(const QUrl& url) {
        loaded_ = url;
        view_->load(url);
    }

    void SetPage(TEnginePage* page) {
        page->OnOpenOutside = [this](const QUrl& url) {
            if (OnOpenOutside) OnOpenOutside(url);
        };
        view_->setPage(page);
        QObject::connect(page, &QWebEnginePage::linkHovered, this, [this](const QString& url) {
            if (OnStatusTextChange) OnStatusTextChange(ShownText(url, false));
        });
    }

    void Watch() {
        const TPageWatch::Clock::time_point now = TPageWatch::Clock::now();
        if (stuck_) return;
        if (watch_.Stuck(now)) {
            stuck_ = true;
            if (OnStuck) OnStuck();
            return;
        }
        if (!watch_.ProbeDue(now)) return;
        watch_.ProbeSent(now);
        // The engine answers when the page's script gives it a turn, or, once the page is gone,
        // with nothing; only an answer of the page still shown counts.
        view_->page()->runJavaScript(QStringLiteral("0"),
                                     [this, answers = std::weak_ptr<int>(answers_), page = *answers_](const QVariant&) {
                                         // The counter lives as long as the view: when it is there, so is this.
                                         const std::shared_ptr<int> current = answers.lock();
                                         if (current && *current == page)
                                             watch_.ProbeAnswered(TPageWatch::Clock::now());
                                     });
    }

    // A page that stopped answering is replaced by a new one, whose renderer the engine starts
    // afresh; the stuck one goes with its page. True when it was.
    bool StartAfreshIfStuck() {
        if (!stuck_ && !watch_.Stuck(TPageWatch::Clock::now())) return false;
        QWebEnginePage* old = view_->page();
        SetPage(new TEnginePage(profile_, view_));
        ++*answers_;
        delete old;
        watch_.Reset();
        stuck_ = false;
        return true;
    }

    // The view's own: what its pages keep (cookies, storage) lasts the run, and its page scheme
    // knows the encodings of the pages this view was told to show.
    QWebEngineProfile* profile_;
    TPageSchemeHandler* scheme_;
    TPageView* view_;
    QUrl loaded_;
    bool hasDocument_ = false;
    TPageWatch watch_;
    QTimer watchTimer_;
    bool stuck_ = false;
    // The page whose probe answers count; gone with the view.
    std::shared_ptr<int> answers_ = std::make_shared<int>(0);
};

}  // namespace

}  // namespace tovu

extern "C" Q_DECL_EXPORT const char* TovuWebEngineVersion() {
    // What the engine says of itself, as the program runs it.
    static const std::string version =
        std::string("Chromium ") + qWebEngineChromiumVersion() + " (Qt WebEngine " + qWebEngineVersion() + ")";
    return version.c_str();
}

extern "C" Q_DECL_EXPORT tovu::TWebView* TovuCreateWebView(QWidget* parent) {
    static const bool registered = [] {
        tovu::RegisterPageScheme();
        return true;
    }();
    (void)registered;
    return new tovu::TEngineWebView(parent);
}
