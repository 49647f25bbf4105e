#pragma once
// The camera of the gallery: pictures of windows as the screen shows them, window-manager frame
// included, and the index page that lists them.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <vector>

namespace gui {
class Window;
namespace testing {
class Driver;
}
} // namespace gui

namespace gallery {

class Gallery final {
public:
    Gallery(std::filesystem::path folder, gui::testing::Driver& driver);

    // Photographs WINDOW under NAME (its class): the top-level window it lies in, as the screen
    // shows it once the window manager has framed it. HOW says how the reader got there. A
    // window whose hold is still running (a start-up page) is taken as it stands, without
    // letting events run.
    void shoot(const QString& name, gui::Window& window, const QString& how, bool letEventsRun = true);

    // Runs ACTION, a reader's step that opens a window of class NAME, and photographs that
    // window. A modal one is photographed inside its loop, handed to INSIDE (the reader's next
    // step there) and ended if it is still open; answers nullptr. A modeless one is handed to
    // INSIDE and answered, still open.
    gui::Window* open(const QString& name, const QString& how, const std::function<void()>& action,
                      const std::function<void(gui::Window&)>& inside = {});

    // A step that went wrong: noted on the index page and in the answer of finish().
    void fail(const QString& what);

    // Writes index.html. Answers what went wrong: the steps that failed and the classes of
    // REGISTERED that have no picture.
    QStringList finish(const QStringList& registered);

private:
    struct Shot {
        QString name;
        QString file;
        QString how;
        QRect area; // on the screen, window-manager frame included
    };

    QImage grab(gui::Window& window, bool letEventsRun, QRect& area);

    std::filesystem::path folder_;
    gui::testing::Driver& driver_;
    QSize screen_;
    std::vector<Shot> shots_;
    QStringList failures_;
};

} // namespace gallery
