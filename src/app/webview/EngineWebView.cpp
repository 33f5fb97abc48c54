// The web view over Qt WebEngine: the module the main window loads when it first shows a page.
#include "WebView.h"

#include <QDesktopServices>
#include <QFile>
#include <QMimeDatabase>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

#include <optional>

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

// A page given as bytes travels as a "data:" address, which the engine takes up to 2 MB long;
// percent-encoded, a byte may take three characters.
constexpr qsizetype kMaxPageBytes = 2 * 1024 * 1024 / 3 - 1024;
// Where a page must declare its charset, by the HTML rules.
constexpr qsizetype kCharsetScanBytes = 1024;

// Whether the head of a page names its encoding in a <meta> tag.
[[nodiscard]] bool DeclaresCharset(const QByteArray& page)
{
    const QByteArray head = page.left(kCharsetScanBytes).toLower();
    for (qsizetype meta = head.indexOf("<meta"); meta >= 0; meta = head.indexOf("<meta", meta + 1)) {
        const qsizetype end = head.indexOf('>', meta);
        if (head.mid(meta, end < 0 ? -1 : end - meta).contains("charset"))
            return true;
    }
    return false;
}

// The bytes of a page on disk that declares no encoding of its own, when it is small enough to
// be handed to the engine whole.
[[nodiscard]] std::optional<QByteArray> UndeclaredPage(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    if (!QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).inherits(QStringLiteral("text/html")))
        return std::nullopt;
    QFile file(path);
    if (file.size() > kMaxPageBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray page = file.readAll();
    if (DeclaresCharset(page))
        return std::nullopt;
    return page;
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
        // The engine guesses the encoding of a page that declares none, and takes a short
        // Windows-1251 page for Arabic or ISO-8859-5 as often as not. Given with its encoding,
        // as a server would send it, under its own address (so that its pictures and links are
        // found beside it), the page shows as the editor shows it.
        if (!encoding_.isEmpty()) {
            if (const std::optional<QByteArray> page = UndeclaredPage(url)) {
                view_->setContent(*page, QStringLiteral("text/html;charset=") + encoding_, url);
                return;
            }
        }
        view_->load(url);
    }

    // Each preview of a page given with its encoding is an entry of the history: the steps skip
    // the entries of the page shown.
    void GoBack() override { Step(view_->history()->backItems(view_->history()->count()), true); }
    void GoForward() override { Step(view_->history()->forwardItems(view_->history()->count()), false); }

    void SetDefaultTextEncoding(const QString& encoding) override
    {
        encoding_ = encoding;
        view_->settings()->setDefaultTextEncoding(encoding);
    }

    bool HasDocument() const override { return hasDocument_; }
    QString Title() const override { return view_->title(); }
    void PageText(std::function<void(const QString& text)> done) override
    {
        view_->page()->toPlainText(std::move(done));
    }

private:
    // To the nearest of items (oldest first) that shows another address than the current entry.
    void Step(const QList<QWebEngineHistoryItem>& items, bool back)
    {
        const QUrl current = view_->history()->currentItem().url();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QWebEngineHistoryItem& item = items[back ? items.size() - 1 - i : i];
            if (item.url() != current) {
                view_->history()->goToItem(item);
                return;
            }
        }
    }

    QWebEngineView* view_;
    QString encoding_;
    bool hasDocument_ = false;
};

} // namespace

} // namespace tovu

extern "C" Q_DECL_EXPORT tovu::TWebView* TovuCreateWebView(QWidget* parent)
{
    return new tovu::TEngineWebView(parent);
}
