// The watch on the engine's own refusals: a refusal in the page's console is reported when it
// names a page address the reader was to be shown (a link followed, a form sent, the page's
// refresh, which the page is asked for when no note explains a refusal), and only then.

#include "platform/web/EngineRefusalWatch.h"

#include <gtest/gtest.h>

namespace {

const QString kToken = QStringLiteral("t0k3n");

QString note(const char* kind, const QString& address) { return kToken + ' ' + kind + ' ' + address; }
QString answered(int question) { return note("answered", QString::number(question)); }
QString localRefusal(const QString& address) { return "Not allowed to load local resource: " + address; }

// Reads MESSAGES in turn; answers the addresses reported and counts the questions asked.
struct Outcome {
    QStringList reported;
    int questions = 0;
};
Outcome readAll(web::EngineRefusalWatch& watch, const QStringList& messages)
{
    Outcome outcome;
    for (const QString& message : messages) {
        const web::EngineRefusalWatch::Reading reading = watch.read(message);
        EXPECT_EQ(reading.note, message.startsWith(kToken + ' ')) << message.toStdString();
        if (!reading.refused.isEmpty())
            outcome.reported << reading.refused;
        if (!reading.ask.isEmpty()) {
            ++outcome.questions;
            EXPECT_TRUE(reading.ask.contains(kToken)) << "the page's answers carry the token";
        }
    }
    return outcome;
}

TEST(EngineRefusalWatch, ReportsARefusalOfWhatTheReaderAskedForOrThePageRefreshedToAndNothingElse)
{
    const QString longLink = "file:///" + QString(3000, 'x');
    const QString longShown = longLink.left(511) + "..." + longLink.right(511);
    const QString dataRefusal = "Not allowed to navigate top frame to data URL: data:text/html,<title>x</title>";
    struct Case {
        const char* meaning;
        QStringList messages; // console messages, in turn
        QStringList reported; // the addresses reported
        int questions;        // the questions the page is asked
    };
    const Case cases[] = {
        {"a link to a local file", {note("link", "file:///etc/hostname"), localRefusal("file:///etc/hostname")},
         {"file:///etc/hostname"}, 0},
        {"a link to a page in the address", {note("link", "data:text/html,<title>x</title>"), dataRefusal},
         {"data:text/html,<title>x</title>"}, 0},
        {"a link to the engine's own page", {note("link", "chrome://version/"), localRefusal("chrome://version/")},
         {"chrome://version/"}, 0},
        {"a form: the engine adds its fields", {note("form", "file:///etc/form"), localRefusal("file:///etc/form?q=1")},
         {"file:///etc/form?q=1"}, 0},
        {"a long link, cut short in the console", {note("link", longLink), localRefusal(longShown)}, {longLink}, 0},
        {"an earlier link, then one followed to a page that loaded",
         {note("link", "file:///etc/hostname"), note("link", "http://127.0.0.1/next.htm"),
          localRefusal("file:///etc/hostname")},
         {"file:///etc/hostname"}, 0},
        {"the page's refresh to a local file",
         {localRefusal("file:///etc/passwd"), note("refresh", "file:///etc/passwd"), answered(1)},
         {"file:///etc/passwd"}, 1},
        {"the page's refresh to a page in the address",
         {dataRefusal, note("refresh", "data:text/html,<title>x</title>"), answered(1)},
         {"data:text/html,<title>x</title>"}, 1},
        {"the page's refresh to a long address, cut short in the console",
         {localRefusal(longShown), note("refresh", "file:///etc/passwd"), note("refresh", longLink), answered(1)},
         {longLink}, 1},
        {"a part of the page nobody asked for", {localRefusal("file:///tmp/picture.png"), answered(1)}, {}, 1},
        {"a part, while the page refreshes elsewhere",
         {localRefusal("file:///tmp/picture.png"), note("refresh", "file:///etc/passwd"), answered(1)}, {}, 1},
        {"a part, after a link elsewhere",
         {note("link", "file:///etc/hostname"), localRefusal("file:///tmp/picture.png"), answered(1)}, {}, 1},
        {"a part, then the refresh while the page is asked: a question of its own",
         {localRefusal("file:///tmp/picture.png"), localRefusal("file:///etc/passwd"), answered(1),
          note("refresh", "file:///etc/passwd"), answered(2)},
         {"file:///etc/passwd"}, 2},
        {"the page's refresh named when no refusal waits", {note("refresh", "file:///etc/passwd")}, {}, 0},
        {"the page's refresh named after the answer",
         {localRefusal("file:///etc/passwd"), answered(1), note("refresh", "file:///etc/passwd")}, {}, 1},
        {"an answer to another question",
         {localRefusal("file:///etc/passwd"), answered(2), note("refresh", "file:///etc/passwd")},
         {"file:///etc/passwd"}, 1},
        {"a refresh to a script: the page tells when it is due",
         {"Refused to refresh http://127.0.0.1/page.htm to a javascript: URL", note("due", "javascript:void(0)")},
         {"javascript:void(0)"}, 1},
        {"a note of the page's own, without the token",
         {"other link file:///etc/hostname", localRefusal("file:///etc/hostname"), "other refresh file:///etc/hostname",
          answered(1)},
         {}, 1},
        {"a refusal reported once",
         {note("link", "file:///etc/hostname"), localRefusal("file:///etc/hostname"),
          localRefusal("file:///etc/hostname"), answered(1)},
         {"file:///etc/hostname"}, 1},
        {"a page's own console message", {note("link", "file:///etc/hostname"), "file:///etc/hostname"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        web::EngineRefusalWatch watch(kToken);
        const Outcome outcome = readAll(watch, c.messages);
        EXPECT_EQ(outcome.reported, c.reported);
        EXPECT_EQ(outcome.questions, c.questions);
    }
    EXPECT_NE(web::EngineRefusalWatch::randomToken(), web::EngineRefusalWatch::randomToken());
}

TEST(EngineRefusalWatch, ANewPageForgetsTheLastOnesNotesAndQuestions)
{
    web::EngineRefusalWatch watch(kToken);
    readAll(watch, {note("link", "file:///etc/hostname"), localRefusal("file:///tmp/picture.png")});
    watch.forget();
    // The last page's link is forgotten and its question no longer awaited: the new page is asked
    // at once, and the last page's answer does not end the new question.
    const Outcome outcome = readAll(watch, {localRefusal("file:///etc/hostname"), answered(1),
                                            note("refresh", "file:///etc/hostname"), answered(2)});
    EXPECT_EQ(outcome.questions, 1);
    EXPECT_EQ(outcome.reported, QStringList{"file:///etc/hostname"}) << "reported as the new page's refresh";
}

} // namespace
