/*
 * Runs the purge dialog over the probe log and the visit trace. The constructor binds the buttons,
 * builds the dialog and gives each check box its tip from kTips. POSTINIT then finds which
 * categories are empty, replaces those boxes' tips with kNothingToChange, and fits the pictures to
 * their frames. Continue deletes the ticked whole categories, opens at most one selective-removal
 * dialog, ends this one and re-runs the frame's menu checks.
 */
#include "trace/ZAPHISTORY.h"

#include "app/MenuState.h"
#include "app/State.h"
#include "kb/ProbeLog.h"
#include "kb/VisitTrace.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Font.h"
#include "platform/xbase/Table.h"
#include "resources/TraceTemplates.h"
#include "trace/SELECTSITES.h"
#include "trace/TraceSupport.h"

namespace trace {

namespace {

// Only the tip changes for an empty category; the box stays tickable.
const char* const kNothingToChange = "Currently contains no changeable contents";

struct BoxTip {
    const char* box;
    const char* tip;
};
// Set in the constructor, before POSTINIT, so POSTINIT's replacements for empty categories win.
constexpr BoxTip kTips[] = {
    {"FREQCHECKBOX", "Remove any default and any additions you have made to this favorite sites wizard"},
    {"NEXTCHECKBOX", "Terms you selected to filter next movement options"},
    {"FLTCHECKBOX", "Probe terms you used to specifically locate conventional wisdom citations"},
    {"EJOURNALCHECKBOX", "E-journal articles specifically examined"},
    {"URLCHECKBOX", "Web sites you have visited since the last time you cleared these"},
    {"FUTURECHECKBOX", "Web sites visited but not studied, but to which you may want to return"},
    {"ADDITIONSCHECKBOX", "Web sites you have specifically tagged for this purpose, or added by hand"},
};

struct Picture {
    const char* picture;
    const char* frame;
};
// Each picture is fitted to the group box named beside it during POSTINIT.
constexpr Picture kPictures[] = {
    {"NEXT32BM", "NEXTFRAME"}, {"FLT32BM", "FLTFRAME"},   {"JRL32BM", "JRLFRAME"},
    {"URL32BM", "URLFRAME"},   {"FREQ24BM", "FREQFRAME"}, {"FUTURE24BM", "FUTUREFRAME"},
};

} // namespace

ZAPHISTORY::ZAPHISTORY(gui::Window* ownerWindow) : gui::DialogWindow(ownerWindow, resources::zapHistory())
{
    on("CONTINUEBUTTON", &ZAPHISTORY::CONTINUEBUTTON);
    on("CANCELBUTTON", &ZAPHISTORY::CANCELBUTTON);
    PREINIT();
    build();
    control("FIXEDTEXT1").setFont(gui::Font{QStringLiteral("MS Sans Serif"), 8, false, false, true}.toQFont());
    for (const auto& [box, tip] : kTips)
        control(box).setToolTip(QString::fromUtf8(tip));
    setCaption(QStringLiteral("Purge the trace wizards, and/or edit your additions "));
    POSTINIT();
}

void ZAPHISTORY::POSTINIT()
{
    const app::State& s = app::state();
    // The level is used directly as the index, so slot 0 stays unused and levels outside 1 to 5
    // are ignored. Level 1 is collected but never tested, so URLCHECKBOX keeps its own tip.
    bool levels[6] = {};
    if (xbase::Table* visits = openTable(s.oOvrimDbt))
        for (visits->goTop(); !visits->eof(); visits->skip()) {
            const int level = visits->integer("Level");
            if (level >= 1 && level <= 5)
                levels[level] = true;
        }
    const auto quiet = [this](const char* box) { control(box).setToolTip(QString::fromUtf8(kNothingToChange)); };
    if (!levels[2])
        quiet("FREQCHECKBOX");
    if (!levels[3])
        quiet("FUTURECHECKBOX");
    if (!levels[4])
        quiet("EJOURNALCHECKBOX");
    if (!levels[5])
        quiet("ADDITIONSCHECKBOX");
    // When the probe log is not open, terms keeps its default values.
    kb::ProbeLogLevels terms;
    if (xbase::Table* log = openTable(s.oMastenDbt))
        terms = kb::probeLogLevels(*log);
    if (!terms.nextWizardTerms)
        quiet("NEXTCHECKBOX");
    if (!terms.citationTerms)
        quiet("FLTCHECKBOX");
    for (const auto& [picture, frame] : kPictures)
        fitPicture(*this, picture, frame);
}

bool ZAPHISTORY::ticked(const char* box) const
{
    return control<gui::CheckBox>(box).isChecked();
}

void ZAPHISTORY::CONTINUEBUTTON()
{
    app::State& s = app::state();
    xbase::Table* log = openTable(s.oMastenDbt);
    xbase::Table* visits = openTable(s.oOvrimDbt);
    // The flag is reset on every Continue, so an earlier run cannot carry it over; only a ticked
    // additions box sets it again.
    s.lPurgeAdditions = false;
    if (ticked("NEXTCHECKBOX") && log)
        kb::purgeProbeLog(*log, kb::TermTraceLevel::NEXT_WIZARD_TERM);
    if (ticked("FLTCHECKBOX") && log)
        kb::purgeProbeLog(*log, kb::TermTraceLevel::CITATION_TERM);
    if (ticked("EJOURNALCHECKBOX") && visits)
        kb::purgeUrlTrace(*visits, kb::UrlTraceLevel::VISITED_ARTICLE);
    if (ticked("URLCHECKBOX") && visits)
        kb::purgeUrlTrace(*visits, kb::UrlTraceLevel::VISITED_SITE);
    if (ticked("ADDITIONSCHECKBOX"))
        s.lPurgeAdditions = true;
    // The frequent-visit list is not purged here; it is handed to SELECTFREQ below.
    const bool frequent = ticked("FREQCHECKBOX");
    if (ticked("FUTURECHECKBOX") && visits)
        kb::purgeUrlTrace(*visits, kb::UrlTraceLevel::FUTURE_SITE);

    gui::Window* selective = nullptr;
    // When both the frequent and the additions boxes are ticked, only SELECTFREQ opens, and
    // lPurgeAdditions stays true.
    if (frequent)
        selective = new SELECTFREQ(owner());
    else if (s.lPurgeAdditions)
        selective = new SELECTURLS(owner());
    endDialog();
    if (selective)
        selective->show();

    // These checks run after the purges, so the frame's commands follow what is left in the
    // tables.
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKPURGE();
    app::CHECKTRACE();
}

void ZAPHISTORY::CANCELBUTTON()
{
    endDialog();
}

} // namespace trace
