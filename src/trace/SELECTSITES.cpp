/*
 * Shared base of the two removal dialogs. PREINIT reads the rows of the twin's level from the
 * visit table into three parallel vectors: the titles shown, their record numbers and their whole
 * Book_URL text. Remove and Clear all hand list positions to removeRows, which maps them back to
 * records, checking each against the stored text before anything is removed. Every exit goes
 * through finish, which for the frequent-site twin may open a SELECTURLS dialog next.
 */
#include "trace/SELECTSITES.h"

#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "kb/TitleUrl.h"
#include "kb/VisitTrace.h"
#include "platform/gui/Color.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/xbase/Table.h"
#include "resources/TraceTemplates.h"
#include "trace/TraceSupport.h"

#include <set>

namespace trace {

// twin_ copies the Twin, but its template is held by reference and its texts by pointer, so these
// must outlive the dialog; the twins pass string literals.
SelectSites::SelectSites(gui::Window* ownerWindow, const Twin& twin)
    : gui::DataDialog(ownerWindow, twin.windowTemplate), twin_(twin)
{
    on("REMOVESELECTIONSBUTTON", &SelectSites::REMOVESELECTIONSBUTTON);
    on("CLEARALLBUTTON", &SelectSites::CLEARALLBUTTON);
    on("CANCELBUTTON", &SelectSites::CANCELBUTTON);
}

void SelectSites::PREINIT()
{
    // All three vectors are cleared together so they stay parallel; a table that will not open
    // leaves them empty and the list blank.
    aSiteTitles.clear();
    aSiteRecNos.clear();
    stored_.clear();
    xbase::Table* visits = openTable(app::state().oOvrimDbt);
    if (!visits)
        return;
    for (visits->goTop(); !visits->eof(); visits->skip()) {
        // Rows of other levels are skipped, so list positions follow the order of this level's
        // rows only.
        if (visits->integer("Level") != twin_.level)
            continue;
        const std::string text = visits->text("Book_URL");
        aSiteRecNos.push_back(visits->recNo());
        // The list shows only the title; stored_ keeps the whole text so removeRows can recognise
        // the row later.
        aSiteTitles.push_back(kb::splitTitleUrl(text).title);
        stored_.push_back(text);
    }
}

void SelectSites::POSTINIT()
{
    fitPicture(*this, "FIXEDBITMAP1", "FRAMEONLY");
}

void SelectSites::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXSELECT(event);
    // Remove stays enabled while at least one item is selected.
    control("REMOVESELECTIONSBUTTON").enable(!control<gui::ListBox>("LISTBOX1").selectedItemNos().empty());
}

// The record numbers were read when the dialog opened. Another window may have packed the
// table since (the purge dialog can be opened again meanwhile), so each listed row is checked
// at its number and, when another row stands there now, looked for again by its level and
// text; a row that is gone is passed over.
void SelectSites::removeRows(const std::vector<int>& positions)
{
    xbase::Table* visits = openTable(app::state().oOvrimDbt);
    if (!visits)
        return;
    // A row counts as the listed one only when both its level and its whole Book_URL text equal
    // what was read.
    const auto matches = [&](std::size_t i) {
        return visits->integer("Level") == twin_.level && visits->text("Book_URL") == stored_[i];
    };
    // chosen collects the record numbers to remove and stops two listed rows with identical text
    // from claiming the same record: the search for the second passes over the record the first
    // already took.
    std::set<std::int64_t> chosen;
    for (const int position : positions) {
        // Positions outside the list are ignored.
        if (position < 1 || position > static_cast<int>(aSiteRecNos.size()))
            continue;
        const auto i = static_cast<std::size_t>(position - 1);
        const std::int64_t recNo = aSiteRecNos[i];
        // The quick path: the remembered record is still within the table, not yet taken and still
        // holds this row.
        if (recNo <= visits->recCount() && !chosen.count(recNo)) {
            visits->goTo(recNo);
            if (matches(i)) {
                chosen.insert(recNo);
                continue;
            }
        }
        // Otherwise a scan from the top takes the first untaken matching row; when none matches,
        // nothing is removed for this position.
        for (visits->goTop(); !visits->eof(); visits->skip())
            if (!chosen.count(visits->recNo()) && matches(i)) {
                chosen.insert(visits->recNo());
                break;
            }
    }
    // The removal happens in one call, with record numbers in ascending order as the set keeps
    // them.
    kb::removeUrlTraceRecords(*visits, std::vector<std::int64_t>(chosen.begin(), chosen.end()));
}

void SelectSites::REMOVESELECTIONSBUTTON()
{
    setFramePointerBusy(true);
    removeRows(control<gui::ListBox>("LISTBOX1").selectedItemNos());
    // Only SELECTURLS ends the disciplinary view, since that view would go on showing the removed
    // additions.
    if (!twin_.handsOn)
        endDisciplinaryView();
    setFramePointerBusy(false);
    finish();
}

void SelectSites::CLEARALLBUTTON()
{
    std::vector<int> all;
    for (int position = 1; position <= static_cast<int>(aSiteRecNos.size()); ++position)
        all.push_back(position);
    removeRows(all);
    // After all frequent-site rows are gone the frame's frequent-visit menu item is greyed;
    // SELECTURLS instead ends the disciplinary view.
    if (twin_.handsOn)
        greyFrameMenuItem(app::menuid::FrequentVisit);
    else
        endDisciplinaryView();
    finish();
}

void SelectSites::CANCELBUTTON()
{
    finish();
}

void SelectSites::finish()
{
    gui::Window* next = nullptr;
    // The SELECTURLS dialog is made on this dialog's owner and shown only after this one has
    // ended.
    if (twin_.handsOn && app::state().lPurgeAdditions)
        next = new SELECTURLS(owner());
    endDialog();
    if (next)
        next->show();
}

void SelectSites::endDisciplinaryView()
{
    gui::ShellWindow* frame = app::state().oMainShell.data();
    if (!frame)
        return;
    // Every child of the main frame whose caption equals the first probe window caption is ended;
    // with no frame nothing happens.
    const QString caption = QString::fromUtf8(app::PROBE_WINDOW_CAPTIONS[0].data(),
                                              static_cast<qsizetype>(app::PROBE_WINDOW_CAPTIONS[0].size()));
    for (gui::Window* child : frame->children())
        if (child->caption() == caption)
            child->endWindow();
}

// PREINIT, the window, the list filled and dressed, caption and icons, POSTINIT.
void SelectSites::open()
{
    PREINIT();
    build();
    auto& list = control<gui::ListBox>("LISTBOX1");
    list.fill(toLines(aSiteTitles));
    list.setToolTip(QString::fromUtf8(twin_.listTip));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    setCaption(QString::fromUtf8(twin_.caption));
    const QIcon picture = gui::Resources::icon(QString::fromUtf8(twin_.icon));
    setIcon(picture);
    setSmallIcon(picture);
    POSTINIT();
}

// The frequent-site twin: handsOn is true, so it may hand on to SELECTURLS and greys the menu item
// after Clear all.
SELECTFREQ::SELECTFREQ(gui::Window* ownerWindow)
    : SelectSites(ownerWindow, {resources::selectFreq(), static_cast<int>(kb::UrlTraceLevel::FREQUENT_SITE),
                                "Select any combination of web sites to remove . . .", "FREQ16",
                                "You may make multiple selections from these default or added web sites", true})
{
    open();
}

// The added-site twin: handsOn is false, so removing rows ends the disciplinary view and finish
// opens nothing further.
SELECTURLS::SELECTURLS(gui::Window* ownerWindow)
    : SelectSites(ownerWindow, {resources::selectUrls(), static_cast<int>(kb::UrlTraceLevel::ADDED_SITE),
                                "Selectively remove these user-added web sites. . .", "DISCIP16",
                                "You may make multiple selections from these tagged or added-by-hand web sites",
                                false})
{
    open();
}

} // namespace trace
