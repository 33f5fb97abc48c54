// The address scheme the web view shows files under, and its handler, which serves a page and
// whatever it shows, each page with the encoding it is written in.
#pragma once

#include "WebView.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <functional>

namespace tovu {

// The engine guesses the encoding of a page on disk that declares none, and takes a short
// Windows-1251 page for Arabic or ISO-8859-5 as often as not; a file has no header to say better.
// Under this scheme a page comes with its encoding, as a server would send it. Its pictures,
// style sheets, scripts, fonts and frames come under the scheme too, read afresh each time, and
// showing the same page again replaces its history entry, as with the page's own file address.
inline constexpr char kPageScheme[] = "tovu";

// Makes the scheme known to the engine; must come before the engine's first object.
void RegisterPageScheme();

// Pages are HTML files by their extension, and page templates (".htt"), which are HTML too.
[[nodiscard]] bool IsPageFile(const QString& path);
// Whether the head of a page names its encoding in a <meta> tag, as the editor reads it; that
// declaration wins.
[[nodiscard]] bool DeclaresCharset(const QByteArray& page);

// A file's address under the scheme, from its file address; the fragment and query stay.
[[nodiscard]] QUrl PageAddress(const QUrl& file);
// The file address of an address under the scheme; any other address as it is.
[[nodiscard]] QUrl FileAddress(const QUrl& address);

class TPageSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // The page of file is read in encoding when it declares none, from now on; under address,
    // when that names another file, the page of file is shown in its place, until a page is
    // shown under its own address there.
    void Show(const QString& file, const QString& encoding, const QString& address);
    // The encoding of a page that was never shown by Show (one a link leads to), from its bytes.
    std::function<QString(const QByteArray& page)> PageEncoding;
    // The text of an open document that is not saved yet, served in place of its file.
    std::function<std::optional<TWebView::TUnsaved>(const QString& file)> UnsavedFile;

    // The files served since the last ForgetServed: what the page shown now took.
    [[nodiscard]] bool Served(const QString& file) const { return served_.contains(file); }
    void ForgetServed() { served_.clear(); }

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    [[nodiscard]] QString EncodingOf(const QString& file, const QByteArray& page) const;
    // What is served for a file: its bytes, and for a document not saved yet their encoding.
    struct TContent {
        QByteArray Bytes;
        std::optional<QString> DocumentEncoding;
    };
    // What is served under address; none when its file cannot be read, with the job failed.
    [[nodiscard]] std::optional<TContent> Read(const QString& address, QWebEngineUrlRequestJob& job) const;

    QHash<QString, QString> encodings_;
    // Addresses whose page comes from another file: the copy of a page that has no file yet.
    QHash<QString, QString> standIns_;
    QSet<QString> served_;
};

}  // namespace tovu
