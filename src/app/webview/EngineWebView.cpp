// The web view over Qt WebEngine: the module the main window loads when it first shows a page.
#include "PageScheme.h"
#include "WebView.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

namespace tovu {

namespace {

// Pages on the disk (and what the engine makes itself) are shown in the view; anything else, a
// web address or "mailto:", is the business of the system's handler for it.
[[nodiscard]] bool ShownInView(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isLocalFile() || scheme == QLatin1String(kPageScheme) || scheme == u"data" || scheme == u"about" ||
           scheme == u"blob";
}

// A page on the disk is shown under the page scheme, anything else under its own address.
[[nodiscard]] bool ShownAsPage(const QUrl& url) { return url.isLocalFile() && IsPageFile(url.toLocalFile()); }

// Opens a link the view does not show with the system's handler.
void OpenOutside(const QUrl& url) {
    if (!QDesktopServices::openUrl(url)) qWarning("no program opens %s", qPrintable(url.toDisplayString()));
}

// What the engine says of a page under the page scheme, in the file addresses the user knows:
// the page's address (the engine's title of a page without one) becomes the file's name.
[[nodiscard]] QString ShownText(const QString& text, bool title) {
    if (!text.startsWith(QLatin1String(kPageScheme) + u':')) return text;
    const QUrl file = FileAddress(QUrl(text));
    if (!title) return file.toDisplayString();
    return QFileInfo(file.toLocalFile()).fileName() + (file.hasFragment() ? u'#' + file.fragment() : QString());
}

class TEnginePage final : public QWebEnginePage {
public:
    TEnginePage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame) return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        if (type == NavigationTypeLinkClicked && !ShownInView(url)) {
            OpenOutside(url);
            return false;
        }
        // A page by its file address (a link, a link meant for a new window): shown like any other
        // page, with its encoding.
        if (ShownAsPage(url) && type != NavigationTypeBackForward && type != NavigationTypeReload) {
            const QUrl page = PageAddress(url);
            QMetaObject::invokeMethod(
                this, [this, page] { load(page); }, Qt::QueuedConnection);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
};

class TEngineWebView final : public QWidget, public TWebView {
public:
    explicit TEngineWebView(QWidget* parent)
        : QWidget(parent),
          profile_(new QWebEngineProfile(this)),
          scheme_(new TPageSchemeHandler(profile_)),
          view_(new QWebEngineView(this)) {
        setObjectName(QStringLiteral("IE"));
        profile_->installUrlSchemeHandler(kPageScheme, scheme_);
        scheme_->PageEncoding = [this](const QByteArray& page) {
            return PageEncoding ? PageEncoding(page) : QString();
        };
        view_->setPage(new TEnginePage(profile_, view_));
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
        // A link meant for a new window (target="_blank") opens in the one view there is.
        QObject::connect(view_->page(), &QWebEnginePage::newWindowRequested, this,
                         [this](QWebEngineNewWindowRequest& request) {
                             const QUrl url = request.requestedUrl();
                             if (ShownInView(url))
                                 view_->load(url);
                             else if (request.isUserInitiated())
                                 OpenOutside(url);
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
        if (ShownAsPage(url)) {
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
    QWebEngineView* view_;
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
