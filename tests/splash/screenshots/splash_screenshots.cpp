// splash_screenshots ARTIFACTS_DIR — shows start-up pages on a real X display, as start-up
// shows them but on a test clock (no real waiting), and keeps what the screen shows the moment
// each page's show step returns: the page must stand there fully painted. Writes
// splash-<PAGE>.png into ARTIFACTS_DIR; fails when a page is not on the screen as drawn.
#include "platform/gui/Application.h"
#include "platform/gui/ProcessEnvironment.h"
#include "platform/gui/Window.h"
#include "platform/gui/WindowClasses.h"
#include "platform/rtl/Clock.h"
#include "resources/ImageResources.h"
#include "splash/SplashWindows.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace {

// Whether the page's ground shows (a picture page keeps a strip of it) and something is drawn
// on it: a page the screen shows unpainted is one colour that is not its ground.
bool looksPainted(const QImage& shot, const QColor& ground)
{
    if (shot.isNull())
        return false;
    qint64 groundPixels = 0;
    qint64 inkPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel.rgb() == ground.rgb())
                ++groundPixels;
            else if (qGray(pixel.rgb()) < qGray(ground.rgb()) - 96)
                ++inkPixels;
        }
    const qint64 all = qint64(shot.width()) * shot.height();
    return groundPixels * 50 > all && inkPixels > 40;
}

bool shoot(const char* className, const QDir& artifacts)
{
    gui::Window* page = gui::windowclasses::create(className, nullptr);
    if (!page) {
        std::fprintf(stderr, "no page %s\n", className);
        return false;
    }
    QPointer<gui::Window> alive(page);
    page->show(3);
    if (!alive || !page->isVisible()) {
        std::fprintf(stderr, "%s is not up when its show step returns\n", className);
        return false;
    }
    const QWidget* widget = page->frameWidget();
    const QRect where = widget->frameGeometry();
    const QColor ground = page->surface()->palette().color(QPalette::Window);
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, where.x(), where.y(), where.width(), where.height())
                            .toImage();
    const QString file = artifacts.filePath(QStringLiteral("splash-%1.png").arg(QLatin1String(className)));
    if (!shot.save(file, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s: %dx%d at %d,%d -> %s\n", className, where.width(), where.height(), where.x(), where.y(),
                qPrintable(file));
    if (!looksPainted(shot, ground)) {
        std::fprintf(stderr, "%s stands on the screen unpainted\n", className);
        return false;
    }
    // The next turn of events removes the page.
    for (int round = 0; round < 3 && alive; ++round) {
        gui::processEvents();
        gui::Window::freeDestroyed();
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: splash_screenshots ARTIFACTS_DIR\n");
        return 2;
    }
    gui::prepareProcessEnvironment(gui::ProcessKind::Program);
    QApplication app(argc, argv);
    gui::registerAll();
    resources::registerImageResources();
    splash::registerSplashWindows();
    rtl::ManualClock clock;
    rtl::ScopedClock scope(clock);

    const QDir artifacts(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(artifacts.path()))
        return 1;
    bool good = true;
    for (const char* page : {"TASCORN", "IVRANDOL", "FIRST", "CONVERSATION"})
        good = shoot(page, artifacts) && good;
    return good ? 0 : 1;
}
