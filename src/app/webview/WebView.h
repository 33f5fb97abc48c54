// The embedded browser as the main window uses it; the engine behind it is a module of its own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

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
    // Shows the page again as it is now, scrolled where it was; with everything, what it shows
    // (style sheets, scripts, pictures) is taken anew too, otherwise it may come from the engine's
    // memory of the page.
    virtual void Reload(bool everything) = 0;
    // Both do nothing when there is no page in that direction.
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // A document was loaded or is being loaded; before that every key belongs to the window.
    [[nodiscard]] virtual bool HasDocument() const = 0;
    [[nodiscard]] virtual QString Title() const = 0;
    // The shown page's text, handed to done once the engine has it.
    virtual void PageText(std::function<void(const QString& text)> done) = 0;
    // The file the shown page comes from, as a file address without query or fragment; empty for
    // a page from elsewhere, or none.
    [[nodiscard]] virtual QUrl ShownFile() const = 0;
    // Whether the shown page took file (a style sheet, a script, a frame) since it was loaded.
    [[nodiscard]] virtual bool Uses(const QString& file) const = 0;

    // The page's title changed; the text of the status line changed (the address under the
    // mouse, empty as each page loads and as the mouse leaves a link); a navigation began; a page
    // finished loading.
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
    // The page did not finish loading, or stopped answering, for a few seconds (a script that
    // never ends, a page too large to lay out): the next Navigate or Reload starts afresh with a
    // new page, whose renderer takes the stuck one's place.
    std::function<void()> OnStuck;

    // An open document with changes not yet saved: the bytes saving would write, and the
    // encoding they are in. The view shows them in place of the file; none: the file on disk.
    struct TUnsaved {
        QByteArray Bytes;
        QString Encoding;
    };
    std::function<std::optional<TUnsaved>(const QString& file)> UnsavedFile;
    // The encoding of a page on disk that declares none and that Navigate was not told of (one a
    // link leads to), from its bytes.
    std::function<QString(const QByteArray& page)> PageEncoding;
};

// The module's entries: makes a web view inside parent; names the engine and its version.
using TCreateWebView = TWebView* (*)(QWidget* parent);
inline constexpr char kCreateWebViewSymbol[] = "TovuCreateWebView";
using TWebEngineVersion = const char* (*)();
inline constexpr char kWebEngineVersionSymbol[] = "TovuWebEngineVersion";

}  // namespace tovu
