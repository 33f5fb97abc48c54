// A web server on 127.0.0.1 for the tests: it answers the paths it was given and keeps every
// byte that reached it, so a test sees what a page sent out.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>

namespace tovu::testing {

class TLocalWebServer final : public QObject {
public:
    TLocalWebServer();

    // Where it listens: "http://127.0.0.1:port".
    [[nodiscard]] QByteArray Origin() const;
    // GET path is answered with body of type; any other path with 404.
    void Serve(const QByteArray& path, const QByteArray& type, const QByteArray& body);
    // Everything every connection sent, requests and all, in the order it came.
    [[nodiscard]] const QByteArray& Received() const noexcept { return received_; }
    // The paths asked for, in order.
    [[nodiscard]] const QList<QByteArray>& Paths() const noexcept { return paths_; }

private:
    void Answer(QTcpSocket& socket, QByteArray& pending);

    QTcpServer server_;
    QMap<QByteArray, QPair<QByteArray, QByteArray>> pages_;
    QByteArray received_;
    QList<QByteArray> paths_;
};

}  // namespace tovu::testing
