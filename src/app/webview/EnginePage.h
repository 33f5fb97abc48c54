// The engine's page as the pane shows it: where the page's navigations and windows go, and the
// user's clicks that let one of them leave the program.
#pragma once

#include "Navigation.h"

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

class QWebEngineNewWindowRequest;

namespace tovu {

class TEnginePage final : public QWebEnginePage {
public:
    TEnginePage(QWebEngineProfile* profile, QObject* parent);

    // A click or key of the user's in the page.
    void NoteUserGesture() { gesture_.Note(browser::TUserGesture::Clock::now()); }
    // The user asked for an address the pane does not show (a web page, a mail address).
    std::function<void(const QUrl& url)> OnOpenOutside;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    void NewWindowRequested(QWebEngineNewWindowRequest& request);
    void LoadLater(const QUrl& url);
    // Carries out answer for url; false: the engine does not go there itself.
    bool Follow(browser::TNavigationAnswer answer, const QUrl& url);

    browser::TUserGesture gesture_;
};

}  // namespace tovu
