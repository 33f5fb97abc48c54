// The address scheme the web view shows pages on the disk under, and its handler.
#include "PageScheme.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <cstddef>
#include <string_view>

#include "CharsetDeclaration.h"

namespace tovu {

void RegisterPageScheme() {
    QWebEngineUrlScheme scheme(kPageScheme);
    // A path and nothing else, like a file address.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // As trusted as the file addresses it stands for: it reads the disk, may link to files, and
    // no page from the web may load it.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::LocalAccessAllowed | QWebEngineUrlScheme::ViewSourceAllowed);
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

void TPageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QString address = job->requestUrl().path(QUrl::FullyDecoded);
    const QString file = standIns_.value(address, address);
    if (!IsPageFile(file) || QFileInfo(file).isDir()) {
        // What the engine reads of a file address is never taken from its cache, so a changed
        // picture or style sheet shows at the next preview.
        job->redirect(QUrl::fromLocalFile(file));
        return;
    }
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        job->fail(source.exists() ? QWebEngineUrlRequestJob::RequestDenied : QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* page = new QBuffer(job);
    page->setData(source.readAll());
    page->open(QIODevice::ReadOnly);
    QByteArray type = "text/html";
    if (!DeclaresCharset(page->data())) {
        if (const QString encoding = EncodingOf(file, page->data()); !encoding.isEmpty())
            type += ";charset=" + encoding.toLatin1();
    }
    job->reply(type, page);
}

}  // namespace tovu
