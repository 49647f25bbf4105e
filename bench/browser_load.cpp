// What the watch on the engine's own refusals costs a page's loading. Pages of a loopback
// server, each loaded in a new browser control with the watch, without it, and without it once
// more, in turns over several rounds (each round starts with another of the three). The page
// times itself from the start of its navigation to its load event
// (PerformanceNavigationTiming.loadEventStart). Two ways:
//   - on view: the control opened on the page inside a window on view, as a browser window
//     opens one. The engine starts a process for the page and draws it while it loads, which
//     makes the time vary by a third and more from load to load.
//   - off view: the control in a window not shown, on the page after the blank page, so that
//     the engine's process for it has started. The page's own loading alone, varying far less:
//     a few milliseconds show.
// Prints per page and way the medians with and without the watch and their ratio, and the ratio
// of the two medians without it: how far apart the same control lands by chance. The first
// round is a warm-up and not counted; every load has an address of its own, so none comes from
// the cache. The engine needs a display:
//
//     scripts/xvfb-wrap build/bench/bench_browser_load
//
// VELMORAN_BENCH_ROUNDS sets the rounds (default 18).

#include "LoopbackHttpServer.h"
#include "WaitInLoop.h"

#include "platform/gui/ProcessEnvironment.h"
#include "platform/web/BrowserControl.h"
#include "platform/web/WebEngineBrowserControl.h"

#include <QApplication>
#include <QStackedWidget>
#include <QStringList>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Watch = web::WebEngineBrowserControl::RefusalWatch;

struct Page {
    QByteArray path;
    QString meaning;
    QByteArray body;
    int elements = 0;
};

// Builds a page's body and counts its elements.
class Html {
public:
    void open(const char* tag, const QByteArray& attributes = {})
    {
        m_body += '<';
        m_body += tag;
        if (!attributes.isEmpty())
            m_body += ' ' + attributes;
        m_body += '>';
        ++m_elements;
    }
    void close(const char* tag)
    {
        m_body += "</";
        m_body += tag;
        m_body += '>';
    }
    void element(const char* tag, const QByteArray& text)
    {
        open(tag);
        m_body += text;
        close(tag);
    }
    void text(const QByteArray& text) { m_body += text; }
    Page page(const QByteArray& path, const char* meaning) const
    {
        return {path, QString::fromLatin1(meaning), m_body, m_elements};
    }

private:
    QByteArray m_body;
    int m_elements = 0;
};

QByteArray words(int seed, int count)
{
    static const char* const kWords[] = {"passage", "topic", "reader", "measure", "of", "the", "knowledge",
                                         "and", "a", "light", "evidence", "theory", "in", "observed", "model"};
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += kWords[static_cast<size_t>(seed * 7 + i * 3) % std::size(kWords)];
    }
    return text;
}

void head(Html& html, const char* title)
{
    html.text("<!DOCTYPE html>");
    html.open("html");
    html.open("head");
    html.element("title", title);
    html.text("<meta charset=\"utf-8\">");
    html.close("head");
    html.open("body");
}

void tail(Html& html)
{
    html.close("body");
    html.close("html");
}

// An article: sections of paragraphs with links and emphasis, about ten elements deep.
Page article()
{
    Html html;
    head(html, "Article");
    html.open("div");
    html.open("main");
    html.open("article");
    for (int s = 0; s < 205; ++s) {
        html.open("section");
        html.element("h2", "Section " + QByteArray::number(s));
        html.open("div");
        for (int p = 0; p < 10; ++p) {
            const int n = s * 10 + p;
            html.open("p");
            html.text(words(n, 2) + " ");
            html.open("a", "href=\"#s" + QByteArray::number(n) + "\"");
            html.text(words(n + 1, 2));
            html.close("a");
            html.text(' ' + words(n + 2, 2) + ' ');
            html.element("em", words(n + 3, 1));
            html.text(" ");
            html.element("strong", words(n + 4, 1));
            html.open("span");
            html.element("em", ' ' + words(n + 5, 2));
            html.close("span");
            html.text(".");
            html.close("p");
        }
        html.close("div");
        html.close("section");
    }
    html.close("article");
    html.close("main");
    html.close("div");
    tail(html);
    return html.page("/article", "an article, about ten deep");
}

// Blocks nested deep: each block a chain of divs with a paragraph at its bottom.
Page deepBlocks()
{
    Html html;
    head(html, "Deep blocks");
    for (int b = 0; b < 300; ++b) {
        for (int d = 0; d < 60; ++d)
            html.open("div");
        html.element("p", words(b, 8));
        for (int d = 0; d < 60; ++d)
            html.close("div");
    }
    tail(html);
    return html.page("/deep", "300 blocks nested 60 deep");
}

// Many paragraphs inside a long chain of divs.
Page nestedParagraphs()
{
    Html html;
    head(html, "Nested paragraphs");
    for (int d = 0; d < 3000; ++d)
        html.open("div");
    for (int p = 0; p < 20000; ++p)
        html.element("p", words(p, 5));
    for (int d = 0; d < 3000; ++d)
        html.close("div");
    tail(html);
    return html.page("/nested", "3,000 nested divs round 20,000 paragraphs");
}

Page oneLine()
{
    Html html;
    head(html, "One line");
    html.element("p", "One line.");
    tail(html);
    return html.page("/line", "a one-line page");
}

using testsupport::waitUntil;

// How a page is loaded: on view, in a new control opened on it; or off view, after the blank page.
enum class Way { OnView, OffView };

// Loads URL in a new control inside WINDOW and answers the page's time from the start of its
// navigation to its load event, in milliseconds; none when it does not load.
std::optional<double> timeLoad(QStackedWidget& window, const QString& url, Watch watch, Way way)
{
    auto control = std::make_unique<web::WebEngineBrowserControl>(&window, watch);
    window.addWidget(control.get());
    window.setCurrentWidget(control.get());
    bool complete = false;
    QObject::connect(control.get(), &web::BrowserControl::DownloadComplete, control.get(),
                     [&complete] { complete = true; });
    const QStringList addresses = way == Way::OffView ? QStringList{QString(), url} : QStringList{url};
    for (const QString& address : addresses) {
        complete = false;
        control->Navigate(address);
        if (!waitUntil([&] { return complete; }, std::chrono::seconds(60)))
            return std::nullopt;
    }
    // The engine tells of the load's end as the load event starts; its time is there by then.
    double loadEvent = 0;
    for (int attempt = 0; attempt < 50 && loadEvent <= 0; ++attempt) {
        bool answered = false;
        control->view()->page()->runJavaScript(
            QStringLiteral("(function () { var n = performance.getEntriesByType('navigation')[0];"
                           " return n ? n.loadEventStart : 0; })()"),
            [&](const QVariant& value) {
                loadEvent = value.toDouble();
                answered = true;
            });
        if (!waitUntil([&] { return answered; }, std::chrono::seconds(10)))
            return std::nullopt;
    }
    control.reset();
    if (loadEvent <= 0)
        return std::nullopt;
    return loadEvent;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int rounds()
{
    const char* value = std::getenv("VELMORAN_BENCH_ROUNDS");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 18;
}

} // namespace

int main(int argc, char** argv)
{
    gui::prepareProcessEnvironment(gui::ProcessKind::Program);
    QApplication application(argc, argv);
    webtest::LoopbackHttpServer server;
    const std::vector<Page> pages = {article(), deepBlocks(), nestedParagraphs(), oneLine()};
    const int n = rounds();
    QStackedWidget onView;
    QStackedWidget offView;
    onView.resize(1024, 768);
    offView.resize(1024, 768);
    onView.show();

    // The three kinds of load: with the watch, without it, and without it once more.
    enum Kind { With, Without, WithoutAgain };
    int loads = 0;
    for (const Way way : {Way::OnView, Way::OffView}) {
        std::printf("%s\n%-42s %7s %8s %11s %11s %6s %14s\n",
                    way == Way::OnView ? "On view, a new control opened on the page:"
                                       : "\nOff view, a new control on the page after the blank page:",
                    "page", "size", "elements", "with watch", "without", "ratio", "without twice");
        for (const Page& page : pages) {
            std::vector<double> times[3];
            for (int round = -1; round < n; ++round) {
                for (int k = 0; k < 3; ++k) {
                    const Kind kind = static_cast<Kind>((std::max(round, 0) + k) % 3);
                    const QByteArray path = page.path + "-" + QByteArray::number(++loads) + ".htm";
                    server.addPage(path, page.body);
                    const std::optional<double> ms =
                        timeLoad(way == Way::OnView ? onView : offView, server.url(path),
                                 kind == With ? Watch::On : Watch::Off, way);
                    if (!ms) {
                        std::fprintf(stderr, "%s did not load\n", path.constData());
                        return 1;
                    }
                    if (round >= 0)
                        times[kind].push_back(*ms);
                }
            }
            const double with = median(times[With]);
            const double without = median(times[Without]);
            std::printf("%-42s %4lld KB %8d %8.0f ms %8.0f ms %6.3f %14.3f\n", qPrintable(page.meaning),
                        static_cast<long long>(page.body.size() / 1024), page.elements, with, without,
                        with / without, median(times[WithoutAgain]) / without);
            const auto range = [](const std::vector<double>& values) {
                return QStringLiteral("%1-%2")
                    .arg(*std::min_element(values.begin(), values.end()), 0, 'f', 0)
                    .arg(*std::max_element(values.begin(), values.end()), 0, 'f', 0);
            };
            std::printf("%-42s %7s %8s %11s %11s\n", "  least-most (ms)", "", "", qPrintable(range(times[With])),
                        qPrintable(range(times[Without])));
            std::fflush(stdout);
        }
    }
    return 0;
}
