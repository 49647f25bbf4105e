/*
 * Builds a toolbar on a QToolBar from numbered items. Each button's image comes from an ImageStrip
 * or from stockImage, and its QAction carries the command id. buttons_ mirrors the actions in
 * order, with separators as id 0, and every query and enableItem looks buttons up there by id. A
 * triggered action runs press, which passes the id to the attached window through its guarded
 * call. show only records the wish and asks the window's shell to refresh its toolbar.
 */
#include "platform/gui/ToolBar.h"

#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/Window.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace gui {

ImageStrip::ImageStrip(const QPixmap& strip, int imageWidth)
    : strip_(strip), imageWidth_(imageWidth > 0 ? imageWidth : 16)
{
}

int ImageStrip::count() const
{
    // Only whole images count: a 100-pixel strip of 16-pixel images holds 6, and the last 4 pixels
    // are ignored.
    return strip_.isNull() ? 0 : strip_.width() / imageWidth_;
}

QPixmap ImageStrip::image(int position) const
{
    if (position < 1 || position > count())
        return QPixmap();
    // Position 3 at width 16 copies columns 32 to 47 at the strip's full height.
    return strip_.copy((position - 1) * imageWidth_, 0, imageWidth_, strip_.height());
}

QIcon stockImage(int number)
{
    // The program's own picture for the number (bitmap "STOCK<n>"), where it has one.
    const QString own =
        Resources::path(Resources::Kind::Bitmap, QStringLiteral("STOCK%1").arg(number));
    // An empty path or a file that does not load falls through to the style's icon.
    if (!own.isEmpty()) {
        const QPixmap picture(own);
        if (!picture.isNull())
            return QIcon(picture);
    }
    // Else a picture of the style that suits the command each number stands for.
    static const QHash<int, QStyle::StandardPixmap> pictures = {
        {1, QStyle::SP_FileDialogNewFolder},     // add
        {2, QStyle::SP_FileDialogDetailedView},  // examine the trace
        {31, QStyle::SP_DialogSaveButton},       // transfer out
        {35, QStyle::SP_TitleBarNormalButton},   // back to the compare views
        {36, QStyle::SP_FileDialogContentsView}, // probe options
        {63, QStyle::SP_FileDialogInfoView},     // search
        {70, QStyle::SP_BrowserReload},          // refresh
        {82, QStyle::SP_TitleBarNormalButton},   // cascade
        {90, QStyle::SP_DirHomeIcon},            // home
        {92, QStyle::SP_FileLinkIcon},           // tagged sites
        {98, QStyle::SP_BrowserStop},            // cancel
        {100, QStyle::SP_DialogDiscardButton},   // close all views
        {120, QStyle::SP_DialogHelpButton},      // help
        {121, QStyle::SP_TrashIcon},             // empty the trace
        {122, QStyle::SP_DriveNetIcon},          // frequent visits
        {127, QStyle::SP_ArrowBack},             // back
        {128, QStyle::SP_ArrowForward},          // forward
    };
    QStyle* style = QApplication::style();
    if (!style)
        return QIcon();
    // Numbers missing from the table get the style's plain file icon.
    return style->standardIcon(pictures.value(number, QStyle::SP_FileIcon));
}

ToolBar::ToolBar() : bar_(new QToolBar)
{
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

ToolBar::~ToolBar()
{
    // bar_ is a QPointer, so a QToolBar already deleted elsewhere reads as null here and is not
    // deleted twice.
    if (bar_)
        delete bar_.data();
}

void ToolBar::setButtonStyle(ButtonStyle style)
{
    style_ = style;
    if (bar_)
        bar_->setToolButtonStyle(style == ButtonStyle::ImageAndCaption ? Qt::ToolButtonTextUnderIcon
                                                                      : Qt::ToolButtonIconOnly);
}

void ToolBar::appendItem(int imageNumber, int commandId, const ImageStrip* strip, int stripPosition,
                         const QString& caption)
{
    // Image number and command id both 0 stand for a separator.
    if (imageNumber == 0 && commandId == 0) {
        appendSeparator();
        return;
    }
    QIcon icon = strip ? QIcon(strip->image(stripPosition)) : stockImage(imageNumber);
    QAction* action = bar_->addAction(icon, caption);
    action->setProperty("gui.id", commandId);
    const int id = commandId;
    // The id is captured by value, and bar_ is the context object, so the connection ends when the
    // toolbar widget goes.
    QObject::connect(action, &QAction::triggered, bar_, [this, id] { press(id); });
    buttons_.push_back(Button{imageNumber, commandId, action});
}

void ToolBar::appendSeparator()
{
    QAction* separator = bar_->addSeparator();
    buttons_.push_back(Button{0, 0, separator});
}

void ToolBar::addTipText(int imageNumber, int commandId, const QString& tip)
{
    // Every button matching both numbers gets the tip. A separator is stored as 0 and 0, so it
    // matches only when both arguments are 0.
    for (Button& button : buttons_)
        if (button.id == commandId && button.imageNumber == imageNumber && button.action)
            button.action->setToolTip(tip);
}

void ToolBar::update()
{
    if (bar_)
        bar_->update();
}

ToolBar::Button* ToolBar::find(int commandId)
{
    // Id 0 never matches, so separators are never found. With duplicate ids the first button wins.
    for (Button& button : buttons_)
        if (button.id == commandId && commandId != 0)
            return &button;
    return nullptr;
}

const ToolBar::Button* ToolBar::find(int commandId) const
{
    // The const overload reuses the search, which changes nothing.
    return const_cast<ToolBar*>(this)->find(commandId);
}

void ToolBar::enableItem(int commandId, bool on)
{
    // Unlike the queries, which read only the first match, this enables or disables every button
    // with the id.
    for (Button& button : buttons_)
        if (button.id == commandId && commandId != 0 && button.action)
            button.action->setEnabled(on);
}

bool ToolBar::isItemEnabled(int commandId) const
{
    const Button* button = find(commandId);
    return button && button->action && button->action->isEnabled();
}

bool ToolBar::hasItem(int commandId) const
{
    return find(commandId) != nullptr;
}

QString ToolBar::tipText(int commandId) const
{
    const Button* button = find(commandId);
    return button && button->action ? button->action->toolTip() : QString();
}

QString ToolBar::caption(int commandId) const
{
    const Button* button = find(commandId);
    return button && button->action ? button->action->text() : QString();
}

std::vector<int> ToolBar::layout() const
{
    std::vector<int> ids;
    for (const Button& button : buttons_)
        ids.push_back(button.id);
    return ids;
}

void ToolBar::show(bool on)
{
    shown_ = on;
    // Only the frame puts a toolbar on the screen, and only that of the window whose commands it
    // shows: the toolbar of a window in the background keeps its wish for when it is active.
    if (!window_)
        return;
    if (ShellWindow* frame = window_->shell())
        frame->refreshToolBar();
}

void ToolBar::press(int commandId)
{
    const Button* button = find(commandId);
    // A vanished id, a disabled action or a toolbar not yet attached to a window ignores the
    // press.
    if (!button || !button->action || !button->action->isEnabled() || !window_)
        return;
    // The QPointer is checked again inside the step, so a window deleted before it runs gets no
    // command.
    QPointer<Window> target(window_);
    target->guarded(QStringLiteral("toolbar button %1").arg(commandId), [target, commandId] {
        if (target)
            target->command(commandId);
    });
}

void ToolBar::placeWidget(QWidget* widget, const QRect& geometry)
{
    if (!bar_ || !widget)
        return;
    // setParent leaves the widget hidden, hence the show. It sits at the given geometry over the
    // toolbar, outside the toolbar's row of actions.
    widget->setParent(bar_);
    widget->setGeometry(geometry);
    widget->show();
}

} // namespace gui
