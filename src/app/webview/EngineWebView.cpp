// The web view over Qt WebEngine: the module the main window loads when it first shows a page.
#include "EnginePage.h"
#include "PageScheme.h"
#include "PageView.h"
#include "RequestGuard.h"
#include "WebView.h"

#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWidget>

namespace tovu {

namespace {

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
        auto* page = new TEnginePage(profile_, view_);
        page->OnOpenOutside = [this](const QUrl& url) {
            if (OnOpenOutside) OnOpenOutside(url);
        };
        view_->setPage(page);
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
        QObject::connect(view_->page(), &QWebEnginePage::linkHovered, this, [this](const QString& url) {
            if (OnStatusTextChange) OnStatusTextChange(ShownText(url, false));
        });
        QObject::connect(view_, &QWebEngineView::loadStarted, this, [this] {
            hasDocument_ = true;
            if (OnBeforeNavigate) OnBeforeNavigate(FileAddress(view_->url()));
        });
        QObject::connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
            if (OnLoadFinished) OnLoadFinished(ok);
        });
    }

    ~TEngineWebView() override {
        // The page goes before its profile.
        delete view_;
    }

    QWidget* Widget() override { return this; }

    void Navigate(const QUrl& url, const QString& encoding, const QUrl& address) override {
        hasDocument_ = true;
        // What the engine shows as text (a style sheet, say) takes it as its guess.
        view_->settings()->setDefaultTextEncoding(encoding);
        if (ShownUnderScheme(url)) {
            const QUrl shown = address.isEmpty() ? url : address;
            scheme_->Show(url.toLocalFile(), encoding, shown.toLocalFile());
            view_->load(PageAddress(shown));
            return;
        }
        view_->load(url);
    }

    // Showing a page again replaces its entry, so each step reaches another page.
    void GoBack() override { view_->back(); }
    void GoForward() override { view_->forward(); }

    bool HasDocument() const override { return hasDocument_; }
    QString Title() const override { return ShownText(view_->title(), true); }
    void PageText(std::function<void(const QString& text)> done) override {
        view_->page()->toPlainText(std::move(done));
    }

private:
    // The view's own: what its pages keep (cookies, storage) lasts the run, and its page scheme
    // knows the encodings of the pages this view was told to show.
    QWebEngineProfile* profile_;
    TPageSchemeHandler* scheme_;
    TPageView* view_;
    bool hasDocument_ = false;
};

}  // namespace

}  // namespace tovu

extern "C" Q_DECL_EXPORT tovu::TWebView* TovuCreateWebView(QWidget* parent) {
    static const bool registered = [] {
        tovu::RegisterPageScheme();
        return true;
    }();
    (void)registered;
    return new tovu::TEngineWebView(parent);
}
