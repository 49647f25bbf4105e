"""A small HTTP server on 127.0.0.1 for the end-to-end test of the browser window: it serves the
test's pages, writes its port to a file once it listens, and logs every request's path, one a
line, to a file (flushed at once, so the test reads it while the server runs)."""
import http.server
import sys

PAGE = ("<html><head><title>{title}</title><style>body{{margin:0;font-family:sans-serif}}"
        " a{{display:block;height:2000px;background:#dde8ff}}</style></head><body>{body}</body></html>")
PAGES = {
    "/a.htm": PAGE.format(title="Loopback page A", body='<a href="/b.htm">On to page B</a>'),
    "/b.htm": PAGE.format(title="Loopback page B", body="<p>The second page.</p>"),
    "/search.htm": PAGE.format(title="Loopback search", body="<p>A search page.</p>"),
}


def main():
    port_file, log_file = sys.argv[1], sys.argv[2]
    log = open(log_file, "a", buffering=1)

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            log.write(self.path + "\n")
            body = PAGES.get(self.path)
            if body is None:
                self.send_response(404)
                body = "<html><body>Not found</body></html>"
            else:
                self.send_response(200)
            data = body.encode()
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(port_file, "w") as f:
        f.write(str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
