/*
 * Builds a menu bar's popups and items from a template, keeps the action and label of each command
 * id, and sends a picked item's id to the attached window. buildFromTemplate creates the popups
 * and actions: hovering one shows its status text (via statusTextOfAction) in the shell's status
 * bar, and triggering an item calls pick. enableItem and replaceToolBar keep toolbar buttons in
 * step with items of the same id. The popup at the setAutoUpdate position gets the frame's child
 * windows appended each time it opens. Status texts, picks and the window list do nothing until
 * attach sets the window.
 */
#include "platform/gui/Menu.h"

#include "platform/gui/Accelerator.h"
#include "platform/gui/MenuTemplate.h"
#include "platform/gui/Names.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/Window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <utility>

namespace gui {

namespace {

// Marks the separator and entries that fillWindowList adds, so the next opening removes those and
// no others.
constexpr const char* kWindowListProperty = "gui.windowList";

// The style of the popups: a greyed item is highlighted like any other, so that its status
// text shows while the reader is on it, and is drawn highlighted, so that the reader sees which
// item the text belongs to: the highlight's bar behind the item's greyed text.
class MenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Lets a disabled item become the active one, so its hovered signal fires and its status
        // text shows.
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Only a selected, disabled, non-separator menu item takes the custom path below;
        // everything else is drawn by the base style.
        if (element != CE_MenuItem || !item || !(item->state & State_Selected) || (item->state & State_Enabled)
            || item->menuItemType == QStyleOptionMenuItem::Separator) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The styles draw no highlight for a greyed item: draw the bar, then the item on it as
        // any greyed item, in a text colour that stands out from the bar.
        const QColor bar = item->palette.color(QPalette::Active, QPalette::Highlight);
        painter->save();
        painter->fillRect(item->rect, bar);
        // The outline is the bar's colour with its value divided by 1.25; the half-pixel inset
        // keeps a one-pixel line inside the item's rectangle.
        painter->setPen(bar.darker(125));
        painter->drawRect(QRectF(item->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
        QStyleOptionMenuItem greyed = *item;
        // Without the selected state, the base style draws an ordinary greyed item and paints no
        // highlight of its own over the bar just drawn.
        greyed.state &= ~State_Selected;
        const QColor text = greyedTextOn(bar, item->palette);
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            greyed.palette.setColor(QPalette::Disabled, role, text);
        greyed.palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent); // no etched shadow
        // Empty brushes keep the base style from painting a background over the bar.
        greyed.palette.setBrush(QPalette::Disabled, QPalette::Window, Qt::NoBrush);
        greyed.palette.setBrush(QPalette::Disabled, QPalette::Base, Qt::NoBrush);
        greyed.palette.setBrush(QPalette::Disabled, QPalette::Button, Qt::NoBrush);
        QProxyStyle::drawControl(element, &greyed, painter, widget);
    }

private:
    // The greyed text colour, halfway between the highlighted text and the bar.
    static QColor greyedTextOn(const QColor& bar, const QPalette& palette)
    {
        const QColor text = palette.color(QPalette::Active, QPalette::HighlightedText);
        // E.g. white highlighted text (255,255,255) on a bar of (0,120,215) gives (127,187,235).
        return QColor((text.red() + bar.red()) / 2, (text.green() + bar.green()) / 2, (text.blue() + bar.blue()) / 2);
    }
};

QStyle* menuStyle()
{
    // One style is shared by every popup and owned by qApp; the QPointer turns null if qApp
    // destroys it, so a later call makes a new style.
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

Menu::Menu() = default;

Menu::Menu(const MenuTemplate& menuTemplate)
{
    buildFromTemplate(menuTemplate);
}

Menu::~Menu() = default;

void Menu::buildFromTemplate(const MenuTemplate& menuTemplate)
{
    // Popups by level: stack[level] is the popup that lines of level + 1 go into.
    std::vector<QMenu*> stack;
    for (const MenuLine& line : menuTemplate.lines) {
        // Negative levels count as 0.
        const int level = line.level < 0 ? 0 : line.level;
        // Drops the popups at this level or deeper, so back() is the popup for lines of this
        // level. E.g. levels 0,1,1,0: the first line pushes A, both level-1 lines go into A, and
        // the last line empties the stack.
        if (static_cast<int>(stack.size()) > level)
            stack.resize(static_cast<std::size_t>(level));
        QMenu* parent = level > 0 && !stack.empty() ? stack.back() : nullptr;
        // Reached only when the stack is empty, e.g. the template starts at level 1 or follows an
        // empty top-level popup, which is never pushed.
        if (level > 0 && !parent)
            continue; // an item without a popup above it
        const QString caption = fromTable(line.caption);

        // A line followed by a deeper line is a popup; decide by looking ahead.
        const auto index = static_cast<std::size_t>(&line - menuTemplate.lines.data());
        // E.g. a level-1 line followed by a level-2 line becomes a sub-popup.
        const bool isPopup = index + 1 < menuTemplate.lines.size()
            && menuTemplate.lines[index + 1].level > level;

        if (isPopup) {
            auto popup = std::make_unique<QMenu>(caption);
            QMenu* raw = popup.get();
            raw->setStyle(menuStyle());
            QAction* title = raw->menuAction();
            // An id of 0 is not looked up by id, but the property below is still set.
            if (line.id != 0)
                actions_.insert(line.id, title);
            title->setProperty("gui.id", line.id);
            title->setEnabled(!(line.flags & menuflag::Greyed));
            // The lambda's context is the popup, so the connection ends with it.
            QObject::connect(title, &QAction::hovered, raw, [this, title] {
                if (window_ && window_->shell() && window_->shell()->statusBar())
                    window_->shell()->statusBar()->setMenuText(statusTextOfAction(title));
            });
            // A popup that closes takes its status text with it; the menu bar puts the title's
            // back while it stays highlighted there.
            QObject::connect(raw, &QMenu::aboutToHide, raw, [this] {
                if (window_ && window_->shell() && window_->shell()->statusBar())
                    window_->shell()->statusBar()->clearMenuText();
            });
            // Every popup refills on opening; fillWindowList strips old entries and then returns
            // early for any popup but the window-list one.
            QObject::connect(raw, &QMenu::aboutToShow, raw, [this, raw] { fillWindowList(raw); });
            // Only top-level popups go into popups_, so an index there is the popup's position in
            // the bar.
            if (parent) {
                parent->addMenu(raw);
            } else {
                popups_.push_back(raw);
            }
            // ownedPopups_ holds every popup, nested or top-level, for the life of the menu.
            ownedPopups_.push_back(std::move(popup));
            stack.push_back(raw);
            continue;
        }
        if (!parent) {
            // A top-level line without items: a popup with nothing in it.
            auto popup = std::make_unique<QMenu>(caption);
            popup->menuAction()->setProperty("gui.id", line.id);
            if (line.id != 0)
                actions_.insert(line.id, popup->menuAction());
            popups_.push_back(popup.get());
            ownedPopups_.push_back(std::move(popup));
            continue;
        }
        // An empty caption makes a separator; its id and flags are ignored.
        if (caption.isEmpty()) {
            parent->addSeparator();
            continue;
        }
        QAction* action = parent->addAction(caption);
        action->setProperty("gui.id", line.id);
        action->setEnabled(!(line.flags & menuflag::Greyed));
        // Only lines with the Checked flag become checkable; other items cannot be checked.
        if (line.flags & menuflag::Checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (line.id != 0)
            actions_.insert(line.id, action);
        const int id = line.id;
        QObject::connect(action, &QAction::triggered, parent, [this, id] { pick(id); });
        QObject::connect(action, &QAction::hovered, parent, [this, action] {
            if (window_ && window_->shell() && window_->shell()->statusBar())
                window_->shell()->statusBar()->setMenuText(statusTextOfAction(action));
        });
    }
}

void Menu::registerItem(int id, const HyperLabel& label)
{
    HyperLabel stored = label;
    // A later registration of the same id replaces the earlier label.
    stored.name = canonicalName(label.name);
    labels_.insert(id, stored);
}

void Menu::registerPopup(int id, const HyperLabel& label, int position)
{
    registerItem(id, label);
    // The position maps a bar position to its id, which popupStatusText looks up.
    popupIdByPosition_.insert(position, id);
}

const HyperLabel* Menu::labelFor(int id) const
{
    const auto found = labels_.constFind(id);
    return found == labels_.constEnd() ? nullptr : &found.value();
}

QString Menu::commandName(int id) const
{
    const HyperLabel* label = labelFor(id);
    return label ? label->name : QString();
}

void Menu::enableItem(int id, bool on)
{
    // Updates the item and the toolbar button of the id; an id with neither changes nothing.
    if (QAction* action = actions_.value(id, nullptr))
        action->setEnabled(on);
    if (toolBar_)
        toolBar_->enableItem(id, on);
}

bool Menu::isItemEnabled(int id) const
{
    if (QAction* action = actions_.value(id, nullptr))
        return action->isEnabled();
    if (toolBar_ && toolBar_->hasItem(id))
        return toolBar_->isItemEnabled(id);
    // An id known to neither the items nor the toolbar counts as disabled.
    return false;
}

bool Menu::hasItem(int id) const
{
    return actions_.contains(id);
}

QString Menu::itemCaption(int id) const
{
    QAction* action = actions_.value(id, nullptr);
    return action ? action->text() : QString();
}

QAction* Menu::action(int id) const
{
    return actions_.value(id, nullptr);
}

void Menu::setAutoUpdate(int popupPosition)
{
    windowListPosition_ = popupPosition;
}

void Menu::fillWindowList(QMenu* popup)
{
    // Entries from the previous opening are removed and deleted, which also ends their
    // connections.
    for (QAction* old : popup->actions())
        if (old->property(kWindowListProperty).toBool()) {
            popup->removeAction(old);
            delete old;
        }
    // The default of -1 means no popup gets the list.
    if (windowListPosition_ < 0 || windowListPosition_ >= static_cast<int>(popups_.size())
        || popups_[static_cast<std::size_t>(windowListPosition_)] != popup || !window_)
        return;
    ShellWindow* frame = window_->shell();
    if (!frame)
        return;
    const std::vector<Window*> children = frame->children();
    if (children.empty())
        return;
    QAction* separator = popup->addSeparator();
    separator->setProperty(kWindowListProperty, true);
    Window* active = frame->activeChild();
    int number = 0;
    for (Window* child : children) {
        ++number;
        // The first nine get a digit mnemonic, e.g. "&3 Report"; the tenth onward reads "10
        // Report".
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(child->caption())
                                         : QStringLiteral("%1 %2").arg(number).arg(child->caption());
        QAction* entry = popup->addAction(text);
        entry->setProperty(kWindowListProperty, true);
        entry->setCheckable(true);
        entry->setChecked(child == active);
        // The QPointer keeps a destroyed frame from being used.
        QObject::connect(entry, &QAction::hovered, popup, [frame = QPointer<ShellWindow>(frame)] {
            if (frame && frame->statusBar())
                frame->statusBar()->setMenuText(QString()); // a window has no status text
        });
        QPointer<Window> target(child);
        QObject::connect(entry, &QAction::triggered, popup, [target] {
            if (!target)
                return;
            // A minimised window is restored before it is raised.
            if (target->isIconic())
                target->show(ShowState::Normal);
            target->toTop();
        });
    }
}

void Menu::setToolBar(std::unique_ptr<ToolBar> toolBar)
{
    replaceToolBar(std::move(toolBar));
}

std::unique_ptr<ToolBar> Menu::replaceToolBar(std::unique_ptr<ToolBar> toolBar)
{
    // The caller receives the old toolbar; the new one is attached and brought in step below.
    std::unique_ptr<ToolBar> replaced = std::exchange(toolBar_, std::move(toolBar));
    if (!toolBar_)
        return replaced;
    // Attaches to the current window, which may be null. Buttons whose id has an item take that
    // item's state; other buttons keep theirs.
    toolBar_->attach(window_);
    // Buttons follow the items that carry their ids.
    for (auto entry = actions_.constBegin(); entry != actions_.constEnd(); ++entry)
        if (toolBar_->hasItem(entry.key()))
            toolBar_->enableItem(entry.key(), entry.value()->isEnabled());
    return replaced;
}

std::unique_ptr<ToolBar> Menu::takeToolBar()
{
    // Leaves the menu without a toolbar.
    return std::move(toolBar_);
}

void Menu::setAccelerator(std::unique_ptr<Accelerator> accelerator)
{
    accelerator_ = std::move(accelerator);
}

void Menu::attach(Window* window)
{
    window_ = window;
    // The toolbar follows the menu's window.
    if (toolBar_)
        toolBar_->attach(window);
}

QString Menu::popupTitle(int position) const
{
    if (position < 0 || position >= static_cast<int>(popups_.size()))
        return QString();
    return popups_[static_cast<std::size_t>(position)]->title();
}

QString Menu::popupStatusText(int position) const
{
    const auto found = popupIdByPosition_.constFind(position);
    if (found == popupIdByPosition_.constEnd())
        return QString();
    const HyperLabel* label = labelFor(found.value());
    return label ? label->description : QString();
}

QString Menu::statusTextOfAction(QAction* action) const
{
    if (!action)
        return QString();
    // For a popup title, its registered status text wins; if that is empty, the lookup falls
    // through to the label of the title's id.
    for (std::size_t position = 0; position < popups_.size(); ++position)
        if (popups_[position]->menuAction() == action) {
            const QString text = popupStatusText(static_cast<int>(position));
            if (!text.isEmpty())
                return text;
        }
    // Window-list entries carry no id, so toInt gives 0 and they show no label.
    const int id = action->property("gui.id").toInt();
    const HyperLabel* label = id != 0 ? labelFor(id) : nullptr;
    return label ? label->description : QString();
}

void Menu::pick(int id)
{
    if (!window_)
        return;
    // The command name goes to guarded as its description. The callable checks the QPointer, so a
    // window destroyed before it runs is not used.
    QPointer<Window> target(window_);
    target->guarded(QStringLiteral("menu command %1").arg(commandName(id)), [target, id] {
        if (target)
            target->command(id);
    });
}

} // namespace gui
