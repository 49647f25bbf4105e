// The watch on the engine's own refusals: a refusal in the page's console is reported when it
// names a page address the reader was to be shown (a link followed, a form sent, the page's
// refresh), and only then.

#include "platform/web/EngineRefusalWatch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kToken = QStringLiteral("t0k3n");

QString note(const char* kind, const QString& address) { return kToken + ' ' + kind + ' ' + address; }
QString localRefusal(const QString& address) { return "Not allowed to load local resource: " + address; }

TEST(EngineRefusalWatch, ReportsARefusalOfWhatTheReaderAskedForAndNothingElse)
{
    const QString longLink = "file:///" + QString(3000, 'x');
    const QString longShown = longLink.left(511) + "..." + longLink.right(511);
    struct Case {
        const char* meaning;
        QStringList before; // console messages first
        QString refusal;    // then this one
        QString reported;   // the address reported, or empty
    };
    const Case cases[] = {
        {"a link to a local file", {note("link", "file:///etc/hostname")}, localRefusal("file:///etc/hostname"),
         "file:///etc/hostname"},
        {"a link to a page in the address", {note("link", "data:text/html,<title>x</title>")},
         "Not allowed to navigate top frame to data URL: data:text/html,<title>x</title>",
         "data:text/html,<title>x</title>"},
        {"a link to the engine's own page", {note("link", "chrome://version/")}, localRefusal("chrome://version/"),
         "chrome://version/"},
        {"a form: the engine adds its fields", {note("form", "file:///etc/form")}, localRefusal("file:///etc/form?q=1"),
         "file:///etc/form?q=1"},
        {"the page's refresh to a local file", {note("refresh", "file:///etc/passwd")},
         localRefusal("file:///etc/passwd"), "file:///etc/passwd"},
        {"the page's refresh to a page in the address", {note("refresh", "data:text/html,x")},
         "Not allowed to navigate top frame to data URL: data:text/html,x", "data:text/html,x"},
        {"a long link, cut short in the console", {note("link", longLink)}, localRefusal(longShown), longLink},
        {"an earlier link, then one followed to a page that loaded",
         {note("link", "file:///etc/hostname"), note("link", "http://127.0.0.1/next.htm")},
         localRefusal("file:///etc/hostname"), "file:///etc/hostname"},
        {"a part of the page nobody asked for", {}, localRefusal("file:///tmp/picture.png"), ""},
        {"a part, after a link elsewhere", {note("link", "file:///etc/hostname")}, localRefusal("file:///tmp/picture.png"),
         ""},
        {"a note of the page's own, without the token", {"other link file:///etc/hostname"},
         localRefusal("file:///etc/hostname"), ""},
        {"a refusal reported once", {note("link", "file:///etc/hostname"), localRefusal("file:///etc/hostname")},
         localRefusal("file:///etc/hostname"), ""},
        {"a page's own console message", {note("link", "file:///etc/hostname")}, "file:///etc/hostname", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        web::EngineRefusalWatch watch(kToken);
        for (const QString& message : c.before)
            EXPECT_EQ(watch.read(message).note, message.startsWith(kToken + ' ')) << message.toStdString();
        const web::EngineRefusalWatch::Reading reading = watch.read(c.refusal);
        EXPECT_FALSE(reading.note);
        EXPECT_EQ(reading.refused, c.reported);
    }

    web::EngineRefusalWatch watch(kToken);
    watch.read(note("link", "file:///etc/hostname"));
    watch.forget();
    EXPECT_EQ(watch.read(localRefusal("file:///etc/hostname")).refused, "") << "a new page forgets the last one's";
    EXPECT_NE(web::EngineRefusalWatch::randomToken(), web::EngineRefusalWatch::randomToken());
}

} // namespace
