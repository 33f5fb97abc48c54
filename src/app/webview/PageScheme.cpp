// The address scheme the web view shows files under, and its handler.
#include "PageScheme.h"

#include "PageRequests.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "CharsetDeclaration.h"

namespace tovu {

namespace {

// The type the engine is told a file is of: by its name, by its bytes where the name says nothing.
[[nodiscard]] QByteArray ContentType(const QString& file, const QByteArray& bytes) {
    if (IsPageFile(file)) return "text/html";
    const QMimeDatabase types;
    QMimeType type = types.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    if (type.isDefault()) type = types.mimeTypeForFileNameAndData(file, bytes);
    return type.name().toLatin1();
}

// Whether the engine asks in its cross-origin mode, in which the page's script could read the
// answer: it then says where the request comes from.
[[nodiscard]] bool CrossOriginMode(const QWebEngineUrlRequestJob& job) {
    const QMap<QByteArray, QByteArray> headers = job.requestHeaders();
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (it.key().compare("Origin", Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

void RegisterPageScheme() {
    QWebEngineUrlScheme scheme(kPageScheme);
    // A path and nothing else, like a file address.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Every page and frame is an origin of its own, as a page opened from disk is in a browser:
    // no script reads another file's frame, nor anything it loads without the engine's
    // cross-origin mode. In that mode (fonts, module scripts) the engine lets the page at what it
    // gets, so the handler answers it only for fonts and scripts. Not a local scheme: a page may
    // load its style sheets and scripts from the web, while no file address is open to it.
    scheme.setFlags(QWebEngineUrlScheme::NoAccessAllowed | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool IsPageFile(const QString& path) {
    if (path.endsWith(QStringLiteral(".htt"), Qt::CaseInsensitive)) return true;
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).inherits(QStringLiteral("text/html"));
}

bool DeclaresCharset(const QByteArray& page) {
    return !utf8::DeclaredCharset(std::string_view(page.constData(), static_cast<std::size_t>(page.size()))).empty();
}

QUrl PageAddress(const QUrl& file) {
    QUrl address;
    address.setScheme(QString::fromLatin1(kPageScheme));
    address.setPath(file.path(QUrl::FullyDecoded), QUrl::DecodedMode);
    address.setQuery(file.query(QUrl::FullyEncoded), QUrl::StrictMode);
    address.setFragment(file.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return address;
}

QUrl FileAddress(const QUrl& address) {
    if (address.scheme() != QLatin1String(kPageScheme)) return address;
    QUrl file = QUrl::fromLocalFile(address.path(QUrl::FullyDecoded));
    file.setQuery(address.query(QUrl::FullyEncoded), QUrl::StrictMode);
    file.setFragment(address.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return file;
}

void TPageSchemeHandler::Show(const QString& file, const QString& encoding, const QString& address) {
    encodings_.insert(file, encoding);
    if (address != file)
        standIns_.insert(address, file);
    else
        standIns_.remove(file);
}

QString TPageSchemeHandler::EncodingOf(const QString& file, const QByteArray& page) const {
    if (const auto shown = encodings_.constFind(file); shown != encodings_.cend()) return *shown;
    return PageEncoding ? PageEncoding(page) : QString();
}

std::optional<TPageSchemeHandler::TContent> TPageSchemeHandler::Read(const QString& address,
                                                                     QWebEngineUrlRequestJob& job) const {
    // The text being typed comes first, even where Show put a copy of an earlier state.
    if (UnsavedFile) {
        if (std::optional<TWebView::TUnsaved> unsaved = UnsavedFile(address))
            return TContent{std::move(unsaved->Bytes), std::move(unsaved->Encoding)};
    }
    QFile source(standIns_.value(address, address));
    if (!source.open(QIODevice::ReadOnly)) {
        job.fail(source.exists() ? QWebEngineUrlRequestJob::RequestDenied : QWebEngineUrlRequestJob::UrlNotFound);
        return std::nullopt;
    }
    return TContent{source.readAll(), std::nullopt};
}

void TPageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QString address = job->requestUrl().path(QUrl::FullyDecoded);
    const QString file = standIns_.value(address, address);
    if (browser::ServeFile(file.toStdString(), QFileInfo(file).isDir(), CrossOriginMode(*job)) ==
        browser::TServe::Refused) {
        std::fprintf(stderr, "tovu: the page may not have %s\n", qPrintable(file));
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    std::optional<TContent> content = Read(address, *job);
    if (!content) return;
    served_.insert(address);
    auto* body = new QBuffer(job);
    body->setData(std::move(content->Bytes));
    body->open(QIODevice::ReadOnly);
    QByteArray type = ContentType(file, body->data());
    if (IsPageFile(file) && !DeclaresCharset(body->data())) {
        // A document not saved yet is in its own encoding, whatever the file on disk is in.
        const QString encoding =
            content->DocumentEncoding ? *content->DocumentEncoding : EncodingOf(file, body->data());
        if (!encoding.isEmpty()) type += ";charset=" + encoding.toLatin1();
    }
    job->reply(type, body);
}

}  // namespace tovu
