#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <vector>

class QAction;
#include <QToolBar>
class QWidget;

namespace gui {

class Window;

// A strip of equal images side by side in one bitmap (a toolbar's custom images).
class ImageStrip {
public:
    ImageStrip(const QPixmap& strip, int imageWidth);
    int count() const;
    // Image n, counted from 1; a null pixmap when n is out of range.
    QPixmap image(int position) const;

private:
    QPixmap strip_;
    int imageWidth_;
};

// The stock toolbar image of that number: the program's own bitmap "STOCK<n>" (see
// src/resources), else an icon of the style chosen to fit the command.
QIcon stockImage(int number);

enum class ButtonStyle { ImagesOnly = 1, ImageAndCaption = 2 };

// A toolbar: buttons with an image (stock or from a strip), an optional caption and a tool
// tip, each issuing a command id to the window the toolbar belongs to; separators; and room
// for controls placed on it.
class ToolBar {
public:
    ToolBar();
    ~ToolBar();
    ToolBar(const ToolBar&) = delete;
    ToolBar& operator=(const ToolBar&) = delete;

    void setButtonStyle(ButtonStyle style);
    void setButtonStyle(int number) { setButtonStyle(static_cast<ButtonStyle>(number)); }
    // APPENDITEM: a button; `strip` and `stripPosition` (from 1) give a custom image.
    void appendItem(int imageNumber, int commandId, const ImageStrip* strip = nullptr,
                    int stripPosition = 0, const QString& caption = QString());
    void appendSeparator();
    // ADDTIPTEXT: the tip of the button with that image number and command id.
    void addTipText(int imageNumber, int commandId, const QString& tip);
    // UPDATE: lays the buttons out again.
    void update();

    void enableItem(int commandId, bool on = true);
    void disableItem(int commandId) { enableItem(commandId, false); }
    bool isItemEnabled(int commandId) const;
    bool hasItem(int commandId) const;
    QString tipText(int commandId) const;
    QString caption(int commandId) const;
    // Button command ids in order, 0 for a separator.
    std::vector<int> layout() const;

    void show(bool on = true);
    void hide() { show(false); }
    bool isShown() const { return shown_; }

    // The reader pressed the button of that id.
    void press(int commandId);

    // Puts a widget on the toolbar at a position (pixels, origin top left of the toolbar).
    void placeWidget(QWidget* widget, const QRect& geometry);

    QToolBar* widget() const { return bar_; }
    Window* window() const { return window_; }
    void attach(Window* window) { window_ = window; }

private:
    struct Button {
        int imageNumber = 0;
        int id = 0;
        QAction* action = nullptr;
    };
    Button* find(int commandId);
    const Button* find(int commandId) const;

    QPointer<QToolBar> bar_;
    std::vector<Button> buttons_;
    ButtonStyle style_ = ButtonStyle::ImagesOnly;
    bool shown_ = true;
    Window* window_ = nullptr;
};

} // namespace gui
