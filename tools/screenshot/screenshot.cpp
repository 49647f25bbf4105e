// velmoran-screenshot OUT.png — saves what the X display shows, for test artifacts.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmoran-screenshot OUT.png\n");
        return 2;
    }
    // The application object must exist before primaryScreen is queried.
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "velmoran-screenshot: no screen\n");
        return 1;
    }
    // Window id 0 grabs the whole screen. Failure exits with 1; wrong usage exits with 2.
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "velmoran-screenshot: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
