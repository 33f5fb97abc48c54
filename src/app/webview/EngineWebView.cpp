// The web view over Qt WebEngine: the module the main window loads when it first shows a page.
#include "WebView.h"

#include <QDesktopServices>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

namespace tovu {

namespace {

// Pages on the disk (and what the engine makes itself) are shown in the view; anything else, a
// web address or "mailto:", is the business of the system's handler for it.
[[nodiscard]] bool ShownInView(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isLocalFile() || scheme == u"data" || scheme == u"about" || scheme == u"blob";
}

// Opens a link the view does not show with the system's handler.
void OpenOutside(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        qWarning("no program opens %s", qPrintable(url.toDisplayString()));
}

class TEnginePage final : public QWebEnginePage {
public:
    explicit TEnginePage(QObject* parent) : QWebEnginePage(parent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (isMainFrame && type == NavigationTypeLinkClicked && !ShownInView(url)) {
            OpenOutside(url);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
};

class TEngineWebView final : public QWidget, public TWebView {
public:
    explicit TEngineWebView(QWidget* parent) : QWidget(parent), view_(new QWebEngineView(this))
    {
        setObjectName(QStringLiteral("IE"));
        view_->setPage(new TEnginePage(view_));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
        setFocusProxy(view_);

        QObject::connect(view_, &QWebEngineView::titleChanged, this, [this](const QString& title) {
            if (OnTitleChange)
                OnTitleChange(title);
        });
        QObject::connect(view_->page(), &QWebEnginePage::linkHovered, this, [this](const QString& url) {
            if (OnStatusTextChange)
                OnStatusTextChange(url);
        });
        QObject::connect(view_, &QWebEngineView::loadStarted, this, [this] {
            hasDocument_ = true;
            if (OnBeforeNavigate)
                OnBeforeNavigate(view_->url());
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
            if (OnLoadFinished)
                OnLoadFinished(ok);
        });
    }

    QWidget* Widget() override { return this; }

    void Navigate(const QUrl& url) override
    {
        hasDocument_ = true;
        view_->load(url);
    }

    void GoBack() override { view_->back(); }
    void GoForward() override { view_->forward(); }

    void SetDefaultTextEncoding(const QString& encoding) override
    {
        view_->settings()->setDefaultTextEncoding(encoding);
    }

    bool HasDocument() const override { return hasDocument_; }
    QString Title() const override { return view_->title(); }
    void PageText(std::function<void(const QString& text)> done) override
    {
        view_->page()->toPlainText(std::move(done));
    }

private:
    QWebEngineView* view_;
    bool hasDocument_ = false;
};

} // namespace

} // namespace tovu

extern "C" Q_DECL_EXPORT tovu::TWebView* TovuCreateWebView(QWidget* parent)
{
    return new tovu::TEngineWebView(parent);
}
