// The window as the program makes it, with the real web view: a page shown and waited for, its
// text and title read back, pictures written for it.
#pragma once

#include "DocumentsFixture.h"

#include <QString>

#include <functional>
#include <string>

namespace tovu {
class TWebView;
}

namespace tovu::testing {

class PageTest : public DocumentsTest {
protected:
    // Previews the document given on the command line and waits until the page is shown.
    void ShowPage(const std::string& path);
    // Whether what action does loads a page within the time given (a generous one unless told).
    [[nodiscard]] bool Loads(const std::function<void()>& action, int withinMs = 30000);
    // The shown page's text, as the engine reads it out.
    [[nodiscard]] QString PageText();
    // Whether the pane's title comes to read title within the time given.
    [[nodiscard]] bool TitleShows(const QString& title, int withinMs = 30000);
    // Whether done comes true within the time given, the event loop running all the while: the
    // engine's work in the program's own process waits for it, and a wait that sleeps between its
    // looks (QTest::qWaitFor) stretches a page of milliseconds to a second.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, int withinMs = 30000);
    // A one-colour PNG picture of width by 5 pixels.
    void WritePicture(const std::string& name, int width) const;
    // The widget the engine paints the page into and takes the mouse and keys in.
    [[nodiscard]] QWidget* Surface() const;

    TWebView* web_ = nullptr;
};

}  // namespace tovu::testing
