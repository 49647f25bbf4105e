/*
 * Proceed opens or re-shows one probe window for each pressed radio button, adjusts the frame's
 * menu items and caption along the way, records the open flag in the shared app state, and then
 * ends the dialog. Cancel only ends it. SETTOOLBAR builds a fresh probe toolbar for the main shell
 * each time it runs, greying buttons as the shared flags say. Everything goes through
 * app::state().oMainShell, so without a main shell nothing opens.
 */
#include "sources/BROWPROBES.h"

#include "app/Images.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/WindowsByName.h"
#include "platform/gui/Font.h"
#include "platform/gui/Menu.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/RadioButtonGroup.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/Template.h"
#include "platform/gui/ToolBar.h"
#include "resources/DisciplinaryTemplates.h"
#include "sources/DiscLinkTable.h"

namespace sources {

namespace id = app::menuid;

namespace {

const QString kCaption = QStringLiteral("Velmoran's alternative probe options. . .");

// The size the topic-probe picker is given, at the least.
const QSize kPickerSize(600, 300);

// The picker's size: 600 by 300, grown to what its template needs, so that every control shows
// (at 600 by 300 the picker's pages lose their buttons).
QSize pickerSize(const gui::Window& picker)
{
    // A picker with no template keeps the plain 600 by 300 size.
    const gui::Template* t = picker.windowTemplate();
    if (!t)
        return kPickerSize;
    // The template's client size, in dialog units of its own font, plus the frame and caption the
    // window adds. Each dimension keeps the larger value: a 500 by 320 client with 10 by 30
    // decoration gives 510 by 350, which becomes 600 by 350.
    const QSize client = gui::DialogUnits(t->qfont()).size(t->width, t->height);
    const QSize decoration = picker.size() - picker.canvasArea().size();
    return kPickerSize.expandedTo(client + decoration);
}

// A frame without a menu is left as it is.
void enableFrameItem(gui::ShellWindow& frame, int item, bool on)
{
    if (gui::Menu* menu = frame.menu())
        menu->enableItem(item, on);
}

} // namespace

BROWPROBES::BROWPROBES(gui::Window* ownerWindow) : gui::DialogWindow(ownerWindow, resources::browProbes())
{
    on("PROCEEDBUTTON", &BROWPROBES::PROCEEDBUTTON);
    on("CANCELBUTTON", &BROWPROBES::CANCELBUTTON);
    on("SETTOOLBAR", &BROWPROBES::SETTOOLBAR);
    init();

    const QFont bold = gui::Font{"MS Sans Serif", 8, true, false, false}.toQFont();
    control("RADIOBUTTONGROUP1").setFont(bold);
    for (const char* button : {"RADIOBUTTON1", "RADIOBUTTON2", "RADIOBUTTON3"})
        control(button).setFont(bold);
    control("PROCEEDBUTTON").setToolTip(QStringLiteral("Open the probe process selected"));
    control("CANCELBUTTON").setToolTip(QStringLiteral("Don't open a new probe"));
    setCaption(kCaption);
    setLabel({QStringLiteral("BROWPROBES"), kCaption, {}, {}});
    setIcon(app::DARKBLUE());
    setSmallIcon(app::DARKBLUE());
}

void BROWPROBES::PROCEEDBUTTON()
{
    app::State& s = app::state();
    gui::ShellWindow* frame = s.oMainShell;
    // With no main shell the dialog ends without opening anything.
    if (!frame) {
        endDialog();
        return;
    }
    const QString shellCaption = QString::fromStdString(s.cShellCaption);

    // The three buttons are tested one after another, not as alternatives, so every pressed button
    // gets its window.
    if (control<gui::RadioButton>("RADIOBUTTON1").isPressed()) {
        gui::Window* picker = app::findProbeWindow("Traditional topics");
        // The frame gets the new toolbar before the picker is found or created, whichever branch
        // follows.
        SETTOOLBAR();
        if (picker) {
            // An existing picker keeps its place: the frame only cascades its views. A new picker
            // also enables the browser-compare menu item.
            enableFrameItem(*frame, id::ProbePicker, false);
            frame->setCaption(shellCaption);
            frame->arrange(gui::Arrangement::Cascade);
        } else {
            enableFrameItem(*frame, id::BrowserCompare, true);
            enableFrameItem(*frame, id::ProbePicker, false);
            frame->setCaption(shellCaption);
            // The picker is created by name with the frame as owner. If that yields nothing, no
            // sizing happens and lProbeViewOpen stays as it was.
            picker = app::createWindowByName("PTDATAWINDOW", frame);
        }
        if (picker) {
            // Show state 3: restored at its size, also when a maximised window was active (the
            // frame then maximises the window it activates).
            const QSize size = pickerSize(*picker);
            picker->setSize(size);
            picker->show(gui::ShowState::Normal);
            if (picker->isZoomed()) {
                picker->show(gui::ShowState::Normal);
                picker->setSize(size);
            }
            s.lProbeViewOpen = true;
        }
    }

    if (control<gui::RadioButton>("RADIOBUTTON2").isPressed()) {
        // The journal branch changes both menu items whether or not the window was already open.
        // The disciplinary branch changes them only when it has to create its window.
        gui::Window* journals = app::findProbeWindow("Probe for e-Journal articles to examine");
        enableFrameItem(*frame, id::BrowserCompare, true);
        enableFrameItem(*frame, id::JournalProbe, false);
        if (!journals) {
            // The frame is repainted before the new window is created, so its greyed menu items
            // show first.
            frame->repaint();
            journals = app::createWindowByName("VIEWJOURNALS", frame);
        }
        if (journals) {
            journals->show();
            s.lJournalViewOpen = true;
        }
    }

    if (control<gui::RadioButton>("RADIOBUTTON3").isPressed()) {
        // The disciplinary window is found by the caption shared through DiscLinkTable.h.
        gui::Window* disc = app::findProbeWindow(kDiscCaption);
        if (!disc) {
            enableFrameItem(*frame, id::BrowserCompare, true);
            enableFrameItem(*frame, id::DisciplineProbe, false);
            frame->repaint();
            disc = app::createWindowByName("DISC3VIEWS", frame);
        }
        if (disc) {
            disc->show();
            s.lDiscViewOpen = true;
        }
    }

    // The dialog ends in every case, including when no button was pressed or nothing could be
    // created.
    endDialog();
}

void BROWPROBES::CANCELBUTTON() { endDialog(); }

void BROWPROBES::SETTOOLBAR()
{
    const app::State& s = app::state();
    gui::ShellWindow* frame = s.oMainShell;
    if (!frame)
        return;
    // Each call builds a whole new toolbar and hands its ownership to the frame, replacing the
    // frame's current one.
    auto bar = std::make_unique<gui::ToolBar>();
    bar->setButtonStyle(1);
    // Each button pairs a number with a menu id, and addTipText names the same pair to attach its
    // tip.
    bar->appendItem(126, id::ProbePicker);
    bar->appendItem(6, id::JournalProbe);
    bar->appendItem(63, id::DisciplineProbe);
    bar->appendSeparator();
    bar->appendItem(2, id::TraceWizard);
    bar->appendSeparator();
    bar->appendItem(82, id::Cascade);
    bar->appendSeparator();
    bar->appendItem(100, id::CloseAll);
    bar->appendItem(121, id::PurgeTrace);
    bar->appendSeparator();
    bar->addTipText(126, id::ProbePicker, QStringLiteral("Probe for widely accepted and traditional Fetchlets"));
    bar->addTipText(6, id::JournalProbe, QStringLiteral("Seek and/or display electronic journal articles"));
    bar->addTipText(63, id::DisciplineProbe, QStringLiteral("Examine web sources having a disciplinary focus"));
    bar->addTipText(2, id::TraceWizard, QStringLiteral("Examine a previous probe, article or disciplinary source"));
    bar->addTipText(82, id::Cascade, QStringLiteral("Arrange multiple views into a cascade of views"));
    bar->addTipText(100, id::CloseAll, QStringLiteral("Clear all views and gain a fresh start"));
    bar->addTipText(121, id::PurgeTrace, QStringLiteral("Remove your personal history of use"));
    // The picker button is always greyed, whatever lProbeViewOpen says. The other two follow their
    // open flags.
    bar->disableItem(id::ProbePicker);
    if (s.lJournalViewOpen)
        bar->disableItem(id::JournalProbe);
    if (s.lDiscViewOpen)
        bar->disableItem(id::DisciplineProbe);
    frame->setToolBar(std::move(bar));
}

} // namespace sources
