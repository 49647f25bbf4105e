#include "splash/SplashPage.h"

#include "platform/gui/Application.h"
#include "platform/gui/Error.h"
#include "platform/gui/Names.h"
#include "platform/gui/Template.h"
#include "splash/PaintedHold.h"
#include "splash/SplashTable.h"

#include <QWidget>

namespace splash {

namespace {

const SplashPageRow& rowOf(std::string_view className)
{
    if (const SplashPageRow* row = findSplashPage(className))
        return *row;
    throw gui::Error(QStringLiteral("%1 is no start-up page.").arg(gui::fromTable(className)));
}

} // namespace

SplashPage::SplashPage(gui::Window* ownerWindow, std::string_view className)
    : gui::DialogWindow(ownerWindow, gui::templates::get(className), gui::Modality::Modeless),
      row_(rowOf(className))
{
}

void SplashPage::placeOnScreen()
{
    if (row_.centred)
        centreOnScreen();
}

void SplashPage::show(gui::ShowState state)
{
    if (isDestroyed())
        return;
    build();
    // Shown where it stands, above every other window; setting the band before the window
    // appears keeps it from being shown twice.
    frameWidget()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    gui::DialogWindow::show(state);
    // The timer has run out long before the hold ends; its tick waits for the next handling
    // of events, which removes the page.
    registerTimer(row_.timerSeconds, true);
    gui::processEvents(); // the events already waiting, once
    holdPainted(*frameWidget(), row_.holdMs);
}

void SplashPage::TIMER()
{
    destroy();
}

void SplashPage::endWindow()
{
}

} // namespace splash
