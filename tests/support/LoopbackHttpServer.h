#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks of the browser engine: it serves
// fixed pages by path, can hold a request open without answering, and keeps a log of what it
// received.
// It lives on the test's thread and answers while the test runs the event loop.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace webtest {

struct Request {
    QByteArray method;
    QByteArray path;                       // as sent, percent-encoding kept
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

class LoopbackHttpServer final : public QObject {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    // Serves body at path with status 200.
    void addPage(const QByteArray& path, const QByteArray& body,
                 const QByteArray& contentType = "text/html; charset=utf-8");
    // Takes requests for path and never answers them.
    void addHeldPath(const QByteArray& path);
    // Answers requests for path with a redirect (302) to location.
    void addRedirect(const QByteArray& path, const QByteArray& location);

    // "http://127.0.0.1:PORT" followed by path.
    QString url(const QByteArray& path) const;
    const QList<Request>& requests() const { return m_requests; }
    QList<Request> requestsFor(const QByteArray& path) const;
    int requestCount(const QByteArray& path) const { return requestsFor(path).size(); }

private:
    struct Page {
        QByteArray body;
        QByteArray contentType;
        bool held = false;
        QByteArray location; // a redirect when not empty
    };

    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    QTcpServer* m_server;
    QHash<QByteArray, Page> m_pages;
    QList<Request> m_requests;
};

} // namespace webtest
