/*
 * Runs the search dialog. As the reader types, the edit's text becomes app::state().cWizardTerm,
 * and the search button is enabled only while that text holds more than blanks. SEARCHBUTTON runs
 * the AffiliationSearch steps one by one, with a status text and a progress advance before each.
 * It then stores the display lists and no-result flags in the shared state, asks the frame for
 * BEGINNING, and closes itself. POSTINIT clears those shared results so a new dialog never shows
 * an earlier search's lists.
 */
#include "wizards/INITIAL.h"

#include "app/Images.h"
#include "app/State.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/xbase/Nfc.h"
#include "wizards/AffiliationSearch.h"
#include "wizards/Frame.h"

namespace wizards {

namespace {

const QString kCaption = QStringLiteral("Clarify your quandary . . .");

} // namespace

INITIAL::INITIAL(gui::Window* ownerWindow) : gui::DataDialog(ownerWindow, "Initial")
{
    on("SEARCHBUTTON", &INITIAL::SEARCHBUTTON);
    on("CANCELBUTTON", &INITIAL::CANCELBUTTON);
    PREINIT();
    build();
    setCaption(kCaption);
    setLabel({QStringLiteral("INITIAL"), kCaption, {}, {}});
    setIcon(app::NEXTROBUST());
    setSmallIcon(app::NEXTROBUST());
    POSTINIT();
}

void INITIAL::POSTINIT()
{
    updateNextWizardItem();
    app::State& s = app::state();
    s.aFocusedAffiliations.clear();
    s.aFuzzyAffiliations.clear();
    s.lNoFocusedAffiliations = false;
    s.lNoFuzzyAffiliations = false;
}

// Closed or destroyed, the dialog is off the screen: "Open next wizard" follows.
void INITIAL::leaveLists()
{
    gui::DataDialog::leaveLists();
    updateNextWizardItem();
}

void INITIAL::EDITCHANGE(const gui::ControlEvent& event)
{
    gui::DataDialog::EDITCHANGE(event);
    const QString text = control<gui::SingleLineEdit>("SINGLELINEEDIT1").text();
    // The term is stored in composed form, the same conversion that SEARCHBUTTON applies.
    app::state().cWizardTerm = xbase::composed(text.toStdString());
    control("SEARCHBUTTON").enable(!text.trimmed().isEmpty());
}

void INITIAL::SEARCHBUTTON()
{
    app::State& s = app::state();
    setBusyPointer(true);
    setStatusText(QStringLiteral("Searching for possible affiliating terms."));
    startWizardProgress();
    // The term is read from the edit again, so the stored term and the searched term are the same
    // text.
    s.cWizardTerm = xbase::composed(control<gui::SingleLineEdit>("SINGLELINEEDIT1").text().toStdString());

    // The steps are those of run(), called one at a time so the status text and progress can
    // change between them; SZ_ADDITIONS follows without a step of its own.
    AffiliationSearch search(s, s.cWizardTerm);
    search.computeCaseVariants();
    setStatusText(QStringLiteral("Confirming possible citation affiliations."));
    advanceWizardProgress();
    search.FLTAFFILIATIONS();
    setStatusText(QStringLiteral("Confirming possible web-site affiliations."));
    advanceWizardProgress();
    search.URLAFFILIATIONS();
    setStatusText(QStringLiteral("Confirming possible electronic journal affiliations."));
    advanceWizardProgress();
    search.JRLAFFILIATIONS();
    setStatusText(QStringLiteral("Searching for granular interconnections."));
    advanceWizardProgress();
    search.TOPICAFFILIATIONS();
    search.SZ_ADDITIONS();

    DisplayLists lists = search.PREPDISPLAY();
    // The lists are moved into the shared state, where the probe pages read them.
    s.aFocusedAffiliations = std::move(lists.focused);
    s.aFuzzyAffiliations = std::move(lists.fuzzy);
    s.lNoFocusedAffiliations = lists.noFocused;
    s.lNoFuzzyAffiliations = lists.noFuzzy;
    endWizardProgress();

    if (gui::ShellWindow* frame = s.oMainShell)
        frame->send("BEGINNING");
    endWindow();
}

void INITIAL::CANCELBUTTON()
{
    endWindow();
}

} // namespace wizards
