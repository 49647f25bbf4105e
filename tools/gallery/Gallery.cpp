/*
 * Grabs screen pictures of the program's windows into a folder and writes an HTML index of them.
 * open runs an action that should open a named window. When that window is a modal dialog, a
 * one-time hook catches it as its modal loop starts; a zero-delay timer inside that loop then
 * shoots it, runs the caller's steps and ends it. Other windows are looked up once the driver
 * settles and shot there. shoot grabs the top-level frame, saves it as a lower-case PNG and
 * records a Shot, and every failure is gathered for finish, which also reports registered names
 * that got no picture.
 */
#include "Gallery.h"

#include "platform/gui/DialogWindow.h"
#include "platform/gui/Window.h"
#include "platform/gui/testing/Driver.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace gallery {

namespace {

// How long a window may take to be mapped, framed and painted: waits on the display.
constexpr int kShowWaitMs = 5000;
// Bounds, in milliseconds, on waiting for decorations, and a fixed pause for painting.
constexpr int kFrameWaitMs = 2000;
constexpr int kPaintWaitMs = 150;

} // namespace

Gallery::Gallery(std::filesystem::path folder, gui::testing::Driver& driver)
    : folder_(std::move(folder)), driver_(driver)
{
    std::filesystem::create_directories(folder_);
    // screen_ is left at its default when there is no primary screen; it is only printed in the
    // index.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        screen_ = screen->size();
}

QImage Gallery::grab(gui::Window& window, bool letEventsRun, QRect& area)
{
    // The grab is of the top-level widget, so a page or child window is pictured inside its whole
    // frame.
    QWidget* top = window.frameWidget() ? window.frameWidget()->window() : nullptr;
    if (!top || !top->isVisible())
        return {};
    if (letEventsRun) {
        if (!QTest::qWaitForWindowExposed(top, kShowWaitMs))
            return {};
        // The window manager frames a window a moment after it is mapped.
        if (!(top->windowFlags() & Qt::FramelessWindowHint)) {
            const QDeadlineTimer framed(kFrameWaitMs);
            // A framed window counts as framed once frameGeometry differs from geometry. The loop
            // polls every 20 ms for at most 2 s, and frameless windows skip it.
            while (top->frameGeometry() == top->geometry() && !framed.hasExpired())
                QTest::qWait(20);
        }
        QTest::qWait(kPaintWaitMs);
    }
    // Visibility is checked again because the waits ran events that may have closed the window.
    if (!top->isVisible())
        return {};
    area = top->frameGeometry();
    QScreen* screen = top->screen();
    // Grabbing from the screen at the frame rectangle includes the window manager's decorations in
    // the picture.
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

void Gallery::shoot(const QString& name, gui::Window& window, const QString& how, bool letEventsRun)
{
    QRect area;
    const QImage picture = grab(window, letEventsRun, area);
    if (picture.isNull()) {
        fail(QStringLiteral("%1: not on the screen").arg(name));
        return;
    }
    // The file name is the window name in lower case, while the heading and listing keep the name
    // as given.
    const QString file = name.toLower() + QStringLiteral(".png");
    const QString path = QString::fromStdString((folder_ / file.toStdString()).string());
    if (!picture.save(path, "PNG")) {
        fail(QStringLiteral("%1: could not write %2").arg(name, path));
        return;
    }
    shots_.push_back({name, file, how, area});
    // One console line per picture gives name, size, position and how it was reached; stdout is
    // flushed so the line appears at once.
    std::printf("%-26s %4dx%-4d at %4d,%-4d %s\n", qPrintable(name), area.width(), area.height(), area.x(), area.y(),
                qPrintable(how));
    std::fflush(stdout);
}

gui::Window* Gallery::open(const QString& name, const QString& how, const std::function<void()>& action,
                           const std::function<void(gui::Window&)>& inside)
{
    // Window names are compared in upper case, and the picture is filed under that form.
    const QString wanted = name.toUpper();
    bool taken = false;
    // The current hook is taken out and kept, so dialogs that are not wanted are passed on to it
    // and it can be restored afterwards.
    auto previous = gui::DialogWindow::setModalStartedHook({});
    gui::DialogWindow::setModalStartedHook([&](gui::DialogWindow& dialog) {
        // Only the first opening of the wanted dialog is taken; any later one, or any other
        // dialog, goes to the previous hook.
        if (taken || dialog.name() != wanted) {
            if (previous)
                previous(dialog);
            return;
        }
        taken = true;
        QPointer<gui::DialogWindow> target(&dialog);
        // A zero-delay timer runs once the dialog's modal loop processes events. The QPointer
        // turns each step into a no-op if the dialog is gone by then.
        QTimer::singleShot(0, [&, target] {
            if (!target)
                return;
            shoot(wanted, *target, how);
            if (target && inside)
                inside(*target);
            // The dialog is ended only if it is still modal and not destroyed, since the inside
            // steps may already have closed it.
            if (target && target->isRunningModal() && !target->isDestroyed())
                target->endDialog(0);
        });
    });
    action();
    // The previous hook is put back before settling, so later dialogs no longer reach this one.
    gui::DialogWindow::setModalStartedHook(previous);
    driver_.settle();
    // A taken dialog has already been shot and ended inside its modal loop, so there is no window
    // to return.
    if (taken)
        return nullptr;
    gui::Window* window = driver_.findWindow(wanted.toStdString());
    if (!window) {
        fail(QStringLiteral("%1: did not open (%2)").arg(name, how));
        return nullptr;
    }
    shoot(wanted, *window, how);
    if (inside)
        inside(*window);
    return window;
}

void Gallery::fail(const QString& what)
{
    failures_ << what;
    std::fprintf(stderr, "gallery: %s\n", qPrintable(what));
}

QStringList Gallery::finish(const QStringList& registered)
{
    QSet<QString> shot;
    // Names are gathered in upper case so a registered name matches its shot whatever its letter
    // case.
    for (const Shot& s : shots_)
        shot.insert(s.name.toUpper());
    QStringList problems = failures_;
    for (const QString& name : registered)
        if (!shot.contains(name.toUpper()))
            problems << QStringLiteral("%1: registered, but no picture").arg(name);

    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Velmoran: every window</title>\n"
        "<style>body{font-family:sans-serif;margin:2em}h2{margin-top:2em}img{border:1px solid #999;"
        "max-width:100%}p{color:#444}</style></head><body>\n<h1>Every window</h1>\n");
    // The count is of pictures taken, not of windows registered; the missing ones are listed under
    // "Not shown".
    html += QStringLiteral("<p>%1 pictures of the windows the program registers, each as a reader first "
                           "sees it, on a copy of the sample knowledge base.</p>\n")
                .arg(shots_.size());
    if (!problems.isEmpty()) {
        html += QStringLiteral("<h2>Not shown</h2>\n<ul>\n");
        for (const QString& problem : problems)
            html += QStringLiteral("<li>%1</li>\n").arg(problem.toHtmlEscaped());
        html += QStringLiteral("</ul>\n");
    }
    // Each shot gets a heading whose id is its name, a line with its size and position on the
    // screen, and the image.
    for (const Shot& s : shots_)
        html += QStringLiteral("<h2 id=\"%1\">%1</h2>\n<p>%2 %3 x %4 pixels at %5, %6 on a %7 x %8 screen.</p>\n"
                               "<img src=\"%9\" alt=\"%1\">\n")
                    .arg(s.name.toHtmlEscaped(), s.how.toHtmlEscaped())
                    .arg(s.area.width())
                    .arg(s.area.height())
                    .arg(s.area.x())
                    .arg(s.area.y())
                    .arg(screen_.width())
                    .arg(screen_.height())
                    .arg(s.file);
    html += QStringLiteral("</body></html>\n");
    QFile index(QString::fromStdString((folder_ / "index.html").string()));
    // A failure to open or write the index is added to the problems that are returned, not
    // printed.
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate) || index.write(html.toUtf8()) < 0)
        problems << QStringLiteral("could not write index.html");
    return problems;
}

} // namespace gallery
