// The engine's page as the pane shows it.
#include "EnginePage.h"

#include "PageScheme.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

#include <cstdio>

namespace tovu {

namespace {

[[nodiscard]] browser::TAddressKind KindOf(const QUrl& url) { return browser::AddressKind(url.scheme().toStdString()); }

}  // namespace

TEnginePage::TEnginePage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    // A file page (none is shown, but the engine's own error pages are) reaches neither the disk
    // nor the web; a script opens no window without the user's click.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { NewWindowRequested(request); });
}

bool TEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // A frame shows what the page puts in it, from the disk or the web, as an origin of its own.
    if (!isMainFrame) return true;
    // The program's own: a page it was told to show, Back, Forward.
    if (type == NavigationTypeTyped || type == NavigationTypeBackForward || type == NavigationTypeReload) {
        if (!url.isLocalFile()) return true;
        return Follow(browser::TNavigationAnswer::Show, url);
    }
    // Every other step is the page's: a link, a form, a script's; the user's when a click of
    // theirs has just come.
    const bool byUser = gesture_.Take(browser::TUserGesture::Clock::now());
    return Follow(browser::PageNavigation(KindOf(url), byUser), url);
}

void TEnginePage::NewWindowRequested(QWebEngineNewWindowRequest& request) {
    // The pane is the one window there is: a window the user opened shows its page there.
    const QUrl url = request.requestedUrl();
    const browser::TNavigationAnswer answer = browser::NewWindow(KindOf(url), request.isUserInitiated());
    if (answer == browser::TNavigationAnswer::Show)
        LoadLater(url.isLocalFile() ? PageAddress(url) : url);
    else
        (void)Follow(answer, url);
}

void TEnginePage::LoadLater(const QUrl& url) {
    // Once the engine is done with the request in hand, not in the middle of it.
    QMetaObject::invokeMethod(
        this, [this, url] { load(url); }, Qt::QueuedConnection);
}

bool TEnginePage::Follow(browser::TNavigationAnswer answer, const QUrl& url) {
    switch (answer) {
        case browser::TNavigationAnswer::Show:
            if (!url.isLocalFile()) return true;
            // A file by its file address is shown under the page scheme, with its encoding.
            LoadLater(PageAddress(url));
            return false;
        case browser::TNavigationAnswer::Ask:
            QMetaObject::invokeMethod(
                this,
                [this, url] {
                    if (OnOpenOutside) OnOpenOutside(url);
                },
                Qt::QueuedConnection);
            return false;
        case browser::TNavigationAnswer::Refuse:
            std::fprintf(stderr, "tovu: a page's script asked for %s; it goes nowhere\n",
                         qPrintable(url.toDisplayString()));
            return false;
    }
    return false;
}

}  // namespace tovu
