// The address gate on its own: which addresses the browser control shows as a page, and which
// a page may load as one of its parts.

#include "platform/web/AddressGate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>

namespace {

QString ownPage(const QString& relative)
{
    return QUrl::fromLocalFile(QDir(web::localPagesFolder()).filePath(relative)).toString();
}

TEST(AddressGate, PagesAndPartsItLetsThrough)
{
    struct Case {
        const char* meaning;
        QString address;
        bool webPage;
        bool page;
        bool part;
    };
    const Case cases[] = {
        {"an http page", "http://www.example.org/a.htm", true, true, true},
        {"an https page, scheme in capitals", "HTTPS://Example.org/", true, true, true},
        {"an http address without a host", "http:///a.htm", false, false, true},
        {"a page of the program's own", ownPage("help/more.htm"), false, true, true},
        {"a file: URL that climbs out of the program's pages", ownPage("../secret.htm"), false, false, false},
        {"any other local file", "file:///etc/hostname", false, false, false},
        {"the control's blank page", "about:blank", false, true, true},
        {"another of the engine's own pages", "about:config", false, false, true},
        {"the program's resources", "qrc:/images/x.png", false, false, false},
        {"a page in the address", "data:text/html,<b>x</b>", false, false, true},
        {"a script", "javascript:alert(1)", false, false, true},
        {"ftp", "ftp://ftp.example.org/pub/", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        const QUrl url(c.address);
        EXPECT_EQ(web::isWebPage(url), c.webPage) << c.address.toStdString();
        EXPECT_EQ(web::isAllowedPage(url), c.page) << c.address.toStdString();
        EXPECT_EQ(web::isAllowedPart(url), c.part) << c.address.toStdString();
    }
}

} // namespace
