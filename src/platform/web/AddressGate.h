#pragma once
// The addresses the browser control opens, whoever asks for them (the window, a link or a form
// in a page, a redirect, a script): http and https pages with a host, the program's own pages
// (files inside localPagesFolder()) and about:blank, the control's blank page. A page may load
// its parts from anywhere except from local files outside the program's pages and the
// program's own resources.

#include <QString>

class QUrl;

namespace web {

// The folder of the program's own pages: "pages" in the program's folder.
QString localPagesFolder();

// Whether URL names a file inside the program's pages (symbolic links resolved).
bool isInsideLocalPages(const QUrl& url);

// Whether URL is a web page: http or https, naming a host.
bool isWebPage(const QUrl& url);

// Whether the control may show URL as its page.
bool isAllowedPage(const QUrl& url);

// Whether a page may load URL as one of its parts (an image, a script, a frame).
bool isAllowedPart(const QUrl& url);

} // namespace web
