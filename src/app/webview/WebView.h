// The embedded browser as the main window uses it; the engine behind it is a module of its own.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace tovu {

// Made by the browser engine module the first time a page is to be shown: loading the engine
// costs more than starting the whole window. The widget belongs to the parent it was made for.
class TWebView {
public:
    virtual ~TWebView() = default;

    [[nodiscard]] virtual QWidget* Widget() = 0;
    // Shows what url names. A page on disk that declares no charset is read in encoding (the
    // engine's own guess takes a short Windows-1251 page for another script); its own
    // <meta charset> wins. Under address, when given, the page is shown as if it were that file:
    // its pictures and links are looked for beside address.
    virtual void Navigate(const QUrl& url, const QString& encoding, const QUrl& address = {}) = 0;
    // Both do nothing when there is no page in that direction.
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // A document was loaded or is being loaded; before that every key belongs to the window.
    [[nodiscard]] virtual bool HasDocument() const = 0;
    [[nodiscard]] virtual QString Title() const = 0;
    // The shown page's text, handed to done once the engine has it.
    virtual void PageText(std::function<void(const QString& text)> done) = 0;

    // The page's title changed; the text of the status line changed (the address under the
    // mouse); a navigation began; a page finished loading.
    std::function<void(const QString& title)> OnTitleChange;
    std::function<void(const QString& text)> OnStatusTextChange;
    std::function<void(const QUrl& url)> OnBeforeNavigate;
    std::function<void(bool ok)> OnLoadFinished;
    // The user clicked a link to an address the view does not show (a web page, a mail address),
    // which the window may hand to the system's program for it. An address a script asks for
    // by itself goes nowhere.
    std::function<void(const QUrl& url)> OnOpenOutside;
    // The user asked for the text of the page shown from the file (its file address).
    std::function<void(const QUrl& file)> OnShowSource;
    // The encoding of a page on disk that declares none and that Navigate was not told of (one a
    // link leads to), from its bytes.
    std::function<QString(const QByteArray& page)> PageEncoding;
};

// The module's one entry: makes a web view inside parent.
using TCreateWebView = TWebView* (*)(QWidget* parent);
inline constexpr char kCreateWebViewSymbol[] = "TovuCreateWebView";

}  // namespace tovu
