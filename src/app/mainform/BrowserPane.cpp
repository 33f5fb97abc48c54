// The browser pane with its title bar, the web view and its status bar.
#include "BrowserPane.h"

#include "QtText.h"
#include "SpokenNames.h"
#include "WebView.h"
#include "WebViewLoader.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPalette>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tovu {

TTitleBar::TTitleBar(QWidget* parent) : QWidget(parent), label_(new QLabel(this)) {
    setObjectName(QStringLiteral("TitleBar"));
    setAccessibleName(ToQString(kTitleBarSpokenName));
    setFixedHeight(Height);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    label_->setObjectName(QStringLiteral("TitleLabel"));
    // A page's title is shown as written, markup and all.
    label_->setTextFormat(Qt::PlainText);
    QFont font = label_->font();
    font.setBold(true);
    label_->setFont(font);
    label_->setPalette(palette);
    label_->installEventFilter(this);
    // A long title is cut at the bar's end rather than widening the pane.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Margin, 0, Margin, 0);
    layout->addWidget(label_);
}

void TTitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

bool TTitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && event->type() == QEvent::MouseButtonDblClick) {
        emit DoubleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TBrowserPane::TBrowserPane(QWidget* parent)
    : QWidget(parent), titleBar_(new TTitleBar(this)), webHost_(new QWidget(this)), statusBar_(new QStatusBar(this)) {
    setObjectName(QStringLiteral("BrowserPane"));
    webHost_->setObjectName(QStringLiteral("WebViewHost"));
    webHost_->setAutoFillBackground(true);
    QPalette palette = webHost_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    webHost_->setPalette(palette);
    auto* hostLayout = new QVBoxLayout(webHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);

    statusBar_->setObjectName(QStringLiteral("PageStatusBar"));
    statusBar_->setSizeGripEnabled(false);
    // Its accessible name is the message it shows.
    statusBar_->setAccessibleDescription(ToQString(kBrowserStatusSpokenName));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar_);
    layout->addWidget(webHost_, 1);
    layout->addWidget(statusBar_);
}

void TBrowserPane::PrepareForWebView() {
    if (webView_ != nullptr || glPlaceholder_ != nullptr) return;
    // Without OpenGL (the offscreen platform) the engine paints in software and the window
    // stays as it is.
    EnsureGlobalShareContext();
    if (!QOpenGLContext::globalShareContext()->isValid()) return;
    glPlaceholder_ = new QOpenGLWidget(webHost_);
    glPlaceholder_->hide();
}

TWebView* TBrowserPane::WebView() {
    if (webView_ == nullptr) {
        webView_ = factory_ ? factory_(webHost_) : CreateWebView(webHost_);
        if (webView_ != nullptr) {
            webHost_->layout()->addWidget(webView_->Widget());
            // The layout would show it on a later turn of the event loop; the command that made
            // it may give it the focus at once.
            webView_->Widget()->show();
            delete glPlaceholder_;
            glPlaceholder_ = nullptr;
        }
    }
    return webView_;
}

}  // namespace tovu
