#pragma once
// A reader at the keyboard, for tests on a real X display: steps taken one after the other, each
// once the screen shows what it waits for, with real input (xdotool). The steps run from a timer,
// so they go on inside the modal loops of the dialogs and boxes they open; a test starts the
// script and waits until it has run through. A step that waits in vain for its state ends the
// script: every modal window still up is closed, so no test hangs on one, and stuckAt() names
// the step.

#include "OnScreenWaits.h"
#include "RealInput.h"

#include "platform/gui/DialogWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

class ReaderScript {
public:
    // Once READY holds, types KEYS (xdotool key names: "alt+h", "Return", "shift+Tab").
    ReaderScript& keys(const QString& what, std::function<bool()> ready, const QStringList& keys)
    {
        steps_.push_back({what, std::move(ready), [keys] { realKeys(keys); }});
        return *this;
    }
    // Once READY holds, runs ACT (a real click, say).
    ReaderScript& act(const QString& what, std::function<bool()> ready, std::function<void()> act)
    {
        steps_.push_back({what, std::move(ready), std::move(act)});
        return *this;
    }
    // Waits until READY holds: the script's last check.
    ReaderScript& expect(const QString& what, std::function<bool()> ready)
    {
        steps_.push_back({what, std::move(ready), [] {}});
        return *this;
    }

    // Runs the steps; returns once they have all run or one waited in vain (see stuckAt()).
    bool run(int stepTimeoutMs = onscreen::kWindow)
    {
        state_ = std::make_shared<State>();
        state_->steps = steps_;
        state_->timeout = stepTimeoutMs;
        state_->clock.start();
        const std::shared_ptr<State> state = state_;
        QEventLoop loop;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [state, &loop] {
            tick(*state);
            if (state->over)
                loop.quit();
        });
        timer.start();
        loop.exec();
        return state->stuck.isEmpty();
    }

    const QString& stuckAt() const { return state_->stuck; }

private:
    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    struct State {
        std::vector<Step> steps;
        std::size_t next = 0;
        int timeout = 0;
        QElapsedTimer clock;
        QString stuck;
        bool over = false;
        bool busy = false;
    };

    static void tick(State& state)
    {
        if (state.over || state.busy)
            return;
        state.busy = true;
        if (state.next >= state.steps.size()) {
            state.over = true;
        } else if (Step& step = state.steps[state.next]; step.ready()) {
            ++state.next;
            state.clock.restart();
            step.act(); // may open a modal loop, inside which the timer goes on
        } else if (state.clock.elapsed() > state.timeout) {
            state.stuck = step.what;
            state.over = true;
            closeModals();
        }
        state.busy = false;
    }

    static void closeModals()
    {
        for (int round = 0; round < 20; ++round) {
            for (gui::DialogWindow* dialog : gui::DialogWindow::modalStack())
                dialog->endDialog(0);
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            modal->close();
            QApplication::processEvents();
        }
    }

    std::vector<Step> steps_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace testsupport
