/*
 * The server listens on a free loopback port and takes over each socket that connects. Every byte
 * a socket delivers goes to readFrom, which cuts the stream into requests at each blank line, logs
 * each one and passes it to answer. answer looks the path up in the table that addPage,
 * addHeldPath and addRedirect fill. A held path gets no reply, a redirect gets a 302, a known page
 * gets a 200 with its body, and any other path gets a 404. A partial header waits between reads in
 * a property on its socket.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

namespace webtest {

namespace {
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
}

LoopbackHttpServer::LoopbackHttpServer() : m_server(new QTcpServer(this))
{
    // Listening with no port named lets the system pick a free one; url() reads it back through
    // serverPort.
    if (!m_server->listen(QHostAddress::LocalHost))
        throw std::runtime_error("the loopback server cannot listen");
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            // Each socket is parented to the server so it goes with it, and deleteLater frees it
            // sooner once the peer disconnects.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

void LoopbackHttpServer::addPage(const QByteArray& path, const QByteArray& body,
                                 const QByteArray& contentType)
{
    m_pages.insert(path, {body, contentType, false, {}});
}

void LoopbackHttpServer::addHeldPath(const QByteArray& path)
{
    m_pages.insert(path, {{}, {}, true, {}});
}

void LoopbackHttpServer::addRedirect(const QByteArray& path, const QByteArray& location)
{
    m_pages.insert(path, {{}, {}, false, location});
}

QString LoopbackHttpServer::url(const QByteArray& path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort()) + QString::fromLatin1(path);
}

QList<Request> LoopbackHttpServer::requestsFor(const QByteArray& path) const
{
    QList<Request> found;
    for (const Request& request : m_requests)
        if (request.path == path)
            found << request;
    return found;
}

// Requests come without bodies (the engine only GETs here); several may share a connection.
void LoopbackHttpServer::readFrom(QTcpSocket* socket)
{
    // A request may arrive over several readyRead signals, so the unfinished bytes saved on the
    // previous call are put in front of the new ones.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            // A header that grows past 64 KiB without its blank line ends the connection instead
            // of buffering forever.
            if (buffer.size() > kMaxHeaderBytes)
                socket->abort();
            break;
        }
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        // The four bytes of the blank line go too, so the next turn of the loop starts at the next
        // request on the same connection.
        buffer.remove(0, end + 4);
        // Lines were split on '\n' and still end in '\r', which trimmed() drops; "GET /a HTTP/1.1"
        // gives the three parts required.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        if (requestLine.size() != 3) {
            socket->abort();
            return;
        }
        Request request{requestLine[0], requestLine[1], {}};
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // A colon at position 0, or none at all, means there is no header name, so the line is
            // skipped.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        m_requests << request;
        answer(socket, request);
    }
    socket->setProperty("buffer", buffer);
}

void LoopbackHttpServer::answer(QTcpSocket* socket, const Request& request)
{
    const auto page = m_pages.constFind(request.path);
    // A held request is logged but never answered, and its socket stays open.
    if (page != m_pages.constEnd() && page->held)
        return;
    const bool found = page != m_pages.constEnd();
    if (found && !page->location.isEmpty()) {
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + page->location +
                      "\r\nContent-Length: 0\r\nCache-Control: no-store\r\n\r\n");
        return;
    }
    const QByteArray body = found ? page->body : QByteArray("<html><body>Not found</body></html>");
    QByteArray response = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
    response += "Content-Type: " + (found ? page->contentType : QByteArray("text/html")) + "\r\n";
    response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // Pages and 404s may be cached for an hour, while the redirect above says no-store.
    response += "Cache-Control: max-age=3600\r\n\r\n";
    socket->write(response + body);
}

} // namespace webtest
