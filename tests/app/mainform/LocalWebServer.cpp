// A web server on 127.0.0.1 for the tests.
#include "LocalWebServer.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace tovu::testing {

// Answers requests on the loopback address from a table in memory and logs what arrives. Serve()
// fills the table; after that readyRead drives the work, adding bytes to the log and to the
// connection's own buffer until Answer() finds a whole head. It runs in the event loop, so a test
// must let events through to get a reply.
TLocalWebServer::TLocalWebServer() {
    // Port 0 lets the system pick a free one, which Origin() reads back.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0)) << server_.errorString().toStdString();
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto pending = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, pending] {
                const QByteArray bytes = socket->readAll();
                received_ += bytes;
                *pending += bytes;
                Answer(*socket, *pending);
            });
        }
    });
}

QByteArray TLocalWebServer::Origin() const { return "http://127.0.0.1:" + QByteArray::number(server_.serverPort()); }

void TLocalWebServer::Serve(const QByteArray& path, const QByteArray& type, const QByteArray& body) {
    pages_.insert(path, {type, body});
}

void TLocalWebServer::Answer(QTcpSocket& socket, QByteArray& pending) {
    // One request per connection; its head is all that is read.
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0) return;
    // "GET /a.html HTTP/1.1" gives /a.html as the second word; a query stays part of it.
    const QList<QByteArray> words = pending.left(pending.indexOf("\r\n")).split(' ');
    pending.clear();
    const QByteArray path = words.size() > 1 ? words[1] : QByteArray();
    paths_.push_back(path);
    const auto page = pages_.constFind(path);
    const QByteArray status = page != pages_.cend() ? "200 OK" : "404 Not Found";
    const QByteArray type = page != pages_.cend() ? page->first : "text/plain";
    const QByteArray body = page != pages_.cend() ? page->second : "";
    socket.write("HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                 "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes only after the written answer has been sent.
    socket.disconnectFromHost();
}

}  // namespace tovu::testing
