// The web view over Qt WebEngine: the module the main window loads when it first shows a page.
#include "WebView.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

namespace tovu {

namespace {

class TEngineWebView final : public QWidget, public TWebView {
public:
    explicit TEngineWebView(QWidget* parent) : QWidget(parent), view_(new QWebEngineView(this))
    {
        setObjectName(QStringLiteral("IE"));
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
