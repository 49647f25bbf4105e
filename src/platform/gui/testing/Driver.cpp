/*
 * Drives the gui layer in tests with no reader at the screen. The constructor installs a manual
 * clock and swaps the quit, tone, error dialog, message box, save-as and modal-start hooks for
 * recorders; these answer from queues the test fills beforehand. The destructor ends modal
 * dialogs, destroys the top-level windows and restores every hook. Each action (click, select,
 * type, key, menu item, tool button) changes the widget as a reader would and then calls settle,
 * so posted events, EXPOSEs and deferred frees have run before the test checks anything. Lookups
 * find windows by canonical name or by caption prefix, and shown and lines read what a control
 * displays.
 */
#include "platform/gui/testing/Driver.h"

#include "platform/gui/Application.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DialogWindow.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Menu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/SaveAsDialog.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/Slider.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/TabControl.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/TreeView.h"
#include "platform/gui/WindowClasses.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>

namespace gui::testing {

namespace {

// A fixed day for the manual clock: Friday 15 March 2024, 10:00 UTC.
rtl::Clock::TimePoint startOfTests()
{
    using namespace std::chrono;
    // A fixed instant, so every test's clock starts from the same time and time-based results
    // repeat.
    return sys_days{year{2024} / March / 15} + hours{10};
}

Answer cancelAnswer(BoxButtons buttons)
{
    // The answer a box gets when no answer is queued, the one that backs out of it: YesNo gives
    // No, and an Ok-only box gives Ok because it has no other button.
    switch (buttons) {
    case BoxButtons::Ok: return Answer::Ok;
    case BoxButtons::YesNo: return Answer::No;
    case BoxButtons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

} // namespace

Driver::Driver()
    : clock_(std::make_unique<rtl::ManualClock>(startOfTests())),
      clockScope_(std::make_unique<rtl::ScopedClock>(*clock_))
{
    // registerAll is idempotent, so every Driver may call it.
    registerAll();
    setQuitFunction([this](int code) {
        // Only the first quit code is kept; a later quit in the same test never overwrites it.
        if (!quitCode_)
            quitCode_ = code;
    });
    setToneFunction([this](int frequency, int duration) { tones_.emplace_back(frequency, duration); });
    // The logging state is saved here so the destructor can restore it; while the Driver lives,
    // errors are recorded rather than logged.
    errorLogging_ = isErrorLogging();
    setErrorLogging(false);
    // Every error report is recorded; the choice comes from the queue filled by answerNextError,
    // else Ignore so the test carries on.
    setErrorDialog([this](const ErrorReport& report) {
        errors_.push_back(report);
        if (errorAnswers_.empty())
            return ErrorChoice::Ignore;
        const ErrorChoice choice = errorAnswers_.front();
        errorAnswers_.pop_front();
        return choice;
    });
    setBoxResponder([this](const TextBox& box) {
        // Each box is recorded with its backing-out answer and answered false; a queued answer
        // replaces that and sets answered, so a test can tell a planned box from an unplanned one.
        ShownBox shown{box.owner(), box.caption(), box.text(), box.buttons(), box.icon(),
                       cancelAnswer(box.buttons()), false};
        if (!boxAnswers_.empty()) {
            shown.answer = boxAnswers_.front();
            shown.answered = true;
            boxAnswers_.pop_front();
        }
        boxes_.push_back(shown);
        return shown.answer;
    });
    setSaveAsResponder([this](const SaveAsDialog& dialog) {
        // A save-as with no queued name gets an empty string as its answer.
        ShownSaveAs shown{dialog.caption(), dialog.initialName(), QString()};
        if (!saveAsAnswers_.empty()) {
            shown.answer = saveAsAnswers_.front();
            saveAsAnswers_.pop_front();
        }
        saveAs_.push_back(shown);
        return shown.answer;
    });
    DialogWindow::setModalStartedHook([this](DialogWindow& dialog) { modalStarted(dialog); });
}

Driver::~Driver()
{
    // Running modal dialogs end first; then each window the application owns is destroyed, and
    // destroy frees the windows it owns along with it.
    for (DialogWindow* dialog : DialogWindow::modalStack())
        dialog->endDialog(0);
    for (Window* window : Window::all())
        if (!window->owner())
            window->destroy();
    // Lets the handlers return and the deferred deletes run before the hooks below are reset to
    // empty.
    settle();
    Window::freeDestroyed();
    DialogWindow::setModalStartedHook({});
    setSaveAsResponder({});
    setBoxResponder({});
    setErrorDialog({});
    setErrorLogging(errorLogging_);
    setToneFunction({});
    setQuitFunction({});
}

void Driver::advance(std::int64_t ms)
{
    clock_->advance(ms);
    // Settling after the step lets whatever the new time sets off run before the test looks.
    settle();
}

void Driver::settle()
{
    // Each round runs pending events, delivers posted ones, frees destroyed windows whose handlers
    // have returned, and then delivers DeferredDelete, which sendPostedEvents without a type does
    // not dispatch. Events posted during one round are handled by the next, up to five rounds.
    for (int round = 0; round < 5; ++round) {
        processEvents();
        QCoreApplication::sendPostedEvents();
        Window::freeDestroyed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Driver::uncover(Window& window)
{
    QWidget* shown = window.frameWidget();
    // A window not on show cannot be uncovered, so only a settle runs.
    if (!shown || !shown->isVisible()) {
        settle();
        return;
    }
    // A plain window over the whole of it, which then goes away, as another program's would.
    QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint);
    cover.setAttribute(Qt::WA_ShowWithoutActivating);
    // A top-level frame is covered at its frame geometry, decorations included; a widget inside
    // another window is mapped to global coordinates.
    const QPoint at = shown->isWindow() ? shown->frameGeometry().topLeft() : shown->mapToGlobal(QPoint());
    cover.setGeometry(QRect(at, shown->isWindow() ? shown->frameGeometry().size() : shown->size()));
    cover.show();
    settle();
    cover.hide();
    settle();
}

Window* Driver::findWindow(std::string_view name) const
{
    const std::vector<Window*> found = windows(name);
    // When several windows share the name, the last one made wins, because all() lists windows in
    // creation order.
    return found.empty() ? nullptr : found.back();
}

Window& Driver::window(std::string_view name) const
{
    if (Window* found = findWindow(name))
        return *found;
    // The message gives the name in its canonical upper-case form.
    throw Error(QStringLiteral("No window %1 is open.").arg(canonicalName(name)));
}

std::vector<Window*> Driver::windows(std::string_view name) const
{
    const QString wanted = canonicalName(name);
    std::vector<Window*> found;
    for (Window* window : Window::all())
        if (window->name() == wanted)
            found.push_back(window);
    return found;
}

Window* Driver::findWindowByCaption(const QString& caption) const
{
    Window* found = nullptr;
    // Matched by caption prefix; of all the matches the one made last is returned, and nullptr
    // when there is none.
    for (Window* window : Window::all())
        if (window->caption().startsWith(caption))
            found = window;
    return found;
}

void Driver::focus(Window& window)
{
    if (ShellWindow* frame = window.shell(); frame && frame != &window) {
        // Walks up from the window through its owners and activates, in the frame, each one whose
        // owner is the frame, so the frame child holding the window comes to the front.
        for (Window* owner = &window; owner; owner = owner->owner())
            if (owner->owner() == frame)
                frame->activate(*owner);
    }
    // Activates the top-level widget and also sets it as QApplication's active window directly.
    QWidget* top = window.frameWidget() ? window.frameWidget()->window() : nullptr;
    if (top) {
        top->activateWindow();
        QApplication::setActiveWindow(top);
    }
    QWidget* focus = QApplication::focusWidget();
    QWidget* surface = window.surface();
    // Focus already on the surface or inside it stays where it is; otherwise the surface is made
    // focusable and takes the focus, so keys reach this window.
    if (surface && !(focus && (focus == surface || surface->isAncestorOf(focus)))) {
        surface->setFocusPolicy(Qt::StrongFocus);
        surface->setFocus(Qt::OtherFocusReason);
    }
}

void Driver::click(Window& window, std::string_view controlName)
{
    Control& control = window.control(controlName);
    // A disabled control ignores the click as it ignores a reader's; an unknown name has already
    // thrown in control().
    if (!control.isEnabled())
        return;
    control.press();
    settle();
}

void Driver::select(Window& window, std::string_view controlName, int itemNo)
{
    Control& control = window.control(controlName);
    if (!control.isEnabled())
        return;
    if (auto* list = dynamic_cast<ListBox*>(&control)) {
        QListWidget* widget = list->list();
        QListWidgetItem* item = widget->item(itemNo - 1);
        if (!item)
            throw Error(QStringLiteral("List %1 has no line %2.").arg(list->name()).arg(itemNo));
        if (widget->selectionMode() == QAbstractItemView::MultiSelection)
            widget->setCurrentItem(item, item->isSelected() ? QItemSelectionModel::Deselect
                                                            : QItemSelectionModel::Select);
        else
            widget->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        QComboBox* widget = combo->combo();
        if (itemNo < 1 || itemNo > widget->count())
            throw Error(QStringLiteral("Combo box %1 has no line %2.").arg(combo->name()).arg(itemNo));
        widget->setCurrentIndex(itemNo - 1);
        // setCurrentIndex does not emit activated, which Qt emits only for a user's choice;
        // emitting it here makes the control react as it does to a reader's pick.
        emit widget->activated(itemNo - 1);
    } else {
        throw Error(QStringLiteral("Control %1 has no lines to select.").arg(control.name()));
    }
    settle();
}

void Driver::select(Window& window, std::string_view controlName, const QString& line)
{
    const QStringList all = lines(window, controlName);
    // Picks the first line equal to the text; index 0 becomes itemNo 1.
    const qsizetype index = all.indexOf(line);
    if (index < 0)
        throw Error(QStringLiteral("Control %1 shows no line \"%2\".").arg(canonicalName(controlName), line));
    select(window, controlName, static_cast<int>(index) + 1);
}

void Driver::doubleClick(Window& window, std::string_view controlName, int itemNo)
{
    auto& list = window.control<ListBox>(controlName);
    if (!list.isEnabled())
        return;
    QListWidgetItem* item = list.list()->item(itemNo - 1);
    if (!item)
        throw Error(QStringLiteral("List %1 has no line %2.").arg(list.name()).arg(itemNo));
    // The item is made current before the signal, so the handler finds it selected.
    list.list()->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    emit list.list()->itemDoubleClicked(item);
    settle();
}

namespace {

QTreeWidgetItem* treeItem(TreeView& tree, const QString& text)
{
    QTreeWidgetItem* item = tree.findItemByText(text);
    if (!item)
        throw Error(QStringLiteral("Tree %1 shows no item \"%2\".").arg(tree.name(), text));
    // Every ancestor is expanded, so the item can be shown and later given a screen rectangle.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    return item;
}

} // namespace

void Driver::selectTreeItem(Window& window, std::string_view controlName, const QString& text)
{
    auto& tree = window.control<TreeView>(controlName);
    if (!tree.isEnabled())
        return;
    tree.tree()->setCurrentItem(treeItem(tree, text));
    settle();
}

void Driver::doubleClickTreeItem(Window& window, std::string_view controlName, const QString& text)
{
    auto& tree = window.control<TreeView>(controlName);
    if (!tree.isEnabled())
        return;
    QTreeWidget* widget = tree.tree();
    QTreeWidgetItem* item = treeItem(tree, text);
    widget->scrollToItem(item);
    const QRect rect = widget->visualItemRect(item);
    // An invalid rectangle means the item is not laid out on screen and cannot be clicked.
    if (!rect.isValid())
        throw Error(QStringLiteral("Tree %1 does not show item \"%2\".").arg(tree.name(), text));
    // The events a mouse gives for a double click, in their order.
    const QPointF at = rect.center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget->viewport(), &event);
    }
    settle();
}

void Driver::slide(Window& window, std::string_view controlName, int position)
{
    auto& slider = window.control<Slider>(controlName);
    if (!slider.isEnabled())
        return;
    // setValue emits the slider's change signals as a drag does; QSlider clamps a value outside
    // its range.
    slider.slider()->setValue(position);
    settle();
}

void Driver::type(Window& window, std::string_view controlName, const QString& text)
{
    Control& control = window.control(controlName);
    QLineEdit* edit = nullptr;
    // Only single-line edits and editable combo boxes take typing; a combo box that is not
    // editable has no lineEdit, so it ends in the error.
    if (auto* single = dynamic_cast<SingleLineEdit*>(&control))
        edit = static_cast<QLineEdit*>(single->widget());
    else if (auto* combo = dynamic_cast<ComboBox*>(&control))
        edit = combo->combo()->lineEdit();
    if (!edit)
        throw Error(QStringLiteral("Control %1 takes no typing.").arg(control.name()));
    // A disabled or read-only edit ignores the typing.
    if (!edit->isEnabled() || edit->isReadOnly())
        return;
    // The text replaces the whole content. textEdited is emitted by hand because setText emits
    // only textChanged, and the control reacts to edits.
    edit->setText(text);
    emit edit->textEdited(text);
    settle();
}

void Driver::chooseTab(Window& window, std::string_view controlName, int index)
{
    auto& tabs = window.control<TabControl>(controlName);
    // The index counts from 0, unlike item numbers, and a disabled tab control is not checked for.
    tabs.tabs()->setCurrentIndex(index);
    settle();
}

void Driver::pressKey(Window& window, const QKeySequence& key)
{
    // Only the first key of the sequence is sent; an empty sequence sends nothing.
    if (key.isEmpty())
        return;
    focus(window);
    QWidget* target = QApplication::focusWidget();
    // With nothing focused, the key goes to the window's surface.
    if (!target)
        target = window.surface();
    const QKeyCombination combination = key[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    settle();
}

void Driver::closeBox(Window& window)
{
    if (QWidget* frame = window.frameWidget())
        frame->close();
    settle();
}

bool Driver::chooseMenuItem(ShellWindow& frame, int id)
{
    // Uses the menu of the frame's commandWindow(); a missing or disabled action gives false, as a
    // greyed item cannot be chosen.
    Window* target = frame.commandWindow();
    Menu* menu = target ? target->menu() : nullptr;
    QAction* action = menu ? menu->action(id) : nullptr;
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    settle();
    return true;
}

bool Driver::pressToolButton(ShellWindow& frame, int id)
{
    // Presses on the toolbar the frame shows; a missing toolbar or a disabled item gives false.
    ToolBar* toolBar = frame.shownToolBar();
    if (!toolBar || !toolBar->isItemEnabled(id))
        return false;
    toolBar->press(id);
    settle();
    return true;
}

QString Driver::highlightMenuItem(ShellWindow& frame, int id)
{
    Window* target = frame.commandWindow();
    Menu* menu = target ? target->menu() : nullptr;
    if (QAction* action = menu ? menu->action(id) : nullptr)
        action->hover();
    return frame.statusBar() ? frame.statusBar()->shownText() : QString();
}

QString Driver::shown(Window& window, std::string_view controlName) const
{
    Control& control = window.control(controlName);
    // Checked in this order: a list's current line, a combo box's text, an edit's text, a rich
    // edit's plain text, a tree's selected item, and otherwise the caption.
    if (auto* list = dynamic_cast<ListBox*>(&control))
        return list->currentText();
    if (auto* combo = dynamic_cast<ComboBox*>(&control))
        return combo->text();
    if (auto* edit = dynamic_cast<SingleLineEdit*>(&control))
        return edit->text();
    if (auto* rich = dynamic_cast<RichEdit*>(&control))
        return rich->plainText();
    if (auto* tree = dynamic_cast<TreeView*>(&control))
        return TreeView::itemText(tree->selectedItem());
    return control.caption();
}

QStringList Driver::lines(Window& window, std::string_view controlName) const
{
    Control& control = window.control(controlName);
    if (auto* list = dynamic_cast<ListBox*>(&control))
        return list->items();
    if (auto* combo = dynamic_cast<ComboBox*>(&control))
        return combo->items();
    if (auto* tree = dynamic_cast<TreeView*>(&control)) {
        QStringList texts;
        // QTreeWidgetItemIterator visits every item depth first, children of collapsed items too;
        // only column 0 is read.
        for (QTreeWidgetItemIterator it(tree->tree()); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }
    throw Error(QStringLiteral("Control %1 has no lines.").arg(control.name()));
}

void Driver::answerNextBox(Answer answer)
{
    // The queued answers are used in order, one for each box shown.
    boxAnswers_.push_back(answer);
}

void Driver::answerNextSaveAs(const QString& fileName)
{
    saveAsAnswers_.push_back(fileName);
}

void Driver::whenModal(std::function<void(Window&)> drive)
{
    modalDrives_.push_back(std::move(drive));
}

void Driver::answerNextError(ErrorChoice choice)
{
    errorAnswers_.push_back(choice);
}

void Driver::modalStarted(Window& dialog)
{
    std::function<void(Window&)> drive;
    // Each modal dialog takes the next queued drive; with none queued it counts as unexpected.
    if (!modalDrives_.empty()) {
        drive = std::move(modalDrives_.front());
        modalDrives_.pop_front();
    }
    // QPointer lets the timer notice that the dialog was freed before it ran.
    QPointer<Window> target(&dialog);
    // Posted with no delay, so it runs from the event loop the dialog's modal wait turns, and the
    // drive acts while the dialog waits.
    QTimer::singleShot(0, [this, target, drive] {
        if (!target)
            return;
        if (drive)
            drive(*target);
        else
            ++unexpectedModals_;
        // The drive may have destroyed the dialog.
        if (!target)
            return;
        auto* modal = static_cast<DialogWindow*>(target.data());
        // A dialog still running at this point is ended with 0 so the test cannot hang. If a drive
        // ran, it failed to close the dialog, which counts as unexpected; without a drive the
        // count was already raised.
        if (modal->isRunningModal() && !modal->isDestroyed()) {
            if (drive)
                ++unexpectedModals_;
            modal->endDialog(0);
        }
    });
}

} // namespace gui::testing
