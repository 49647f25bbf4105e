/*
 * Fills the disciplinary window's link table in the shared state and opens its links.
 * buildDiscLinks must run before nameDiscCodes. The first fills six parallel entry lists and two
 * code lists; the second sorts the code lists and turns each code into tree keys and names taken
 * from the settings records. The window's pages find entries with findDiscEntry or isHeaderText
 * and open one with openDiscLink, which records the visit and hands the link to the browser.
 */
#include "sources/DiscLinkTable.h"

#include "app/BrowseHandoff.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "kb/VisitTrace.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"

#include <algorithm>

namespace sources {

namespace {

// The settings records that name the discipline categories and the topics.
constexpr int kFirstCategoryRecord = 71;
constexpr int kLastCategoryRecord = 150;
constexpr int kFirstTopicRecord = 151;

template <class T>
void append(std::vector<T>& to, const std::vector<T>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// A prefix test: a list holding "MYX" already counts as holding "MY".
bool anyBeginsWith(const std::vector<std::string>& list, std::string_view text)
{
    return std::any_of(list.begin(), list.end(),
                       [text](const std::string& entry) { return rtl::beginsWith(entry, text); });
}

xbase::Table* openTrace()
{
    auto& table = app::state().oOvrimDbt;
    return table && table->isOpen() ? table.get() : nullptr;
}

} // namespace

void buildDiscLinks()
{
    app::State& s = app::state();
    s.aDiscTitles.clear();
    s.aDiscUrls.clear();
    s.aDiscCategories.clear();
    s.aDiscMin1.clear();
    s.aDiscMin2.clear();
    s.aDiscMin3.clear();
    s.aDiscCategoryCodes.clear();
    s.aDiscTopicCodes.clear();

    if (xbase::Table* trace = openTrace()) {
        // Own additions come first and take the fixed own codes. Their two sub-topic slots get a
        // single blank, so all six lists grow together.
        for (const kb::UrlTraceRow& row : kb::scanUrlTrace(*trace, {kb::UrlTraceLevel::ADDED_SITE})) {
            s.aDiscTitles.push_back(row.title);
            s.aDiscUrls.push_back(row.url);
            s.aDiscCategories.emplace_back(kOwnCategoryCode);
            s.aDiscMin1.emplace_back(kOwnTopicCode);
            s.aDiscMin2.emplace_back(" ");
            s.aDiscMin3.emplace_back(" ");
            // Each own code is added at most once, however many additions there are.
            if (!anyBeginsWith(s.aDiscCategoryCodes, kOwnCategoryCode))
                s.aDiscCategoryCodes.emplace_back(kOwnCategoryCode);
            if (!anyBeginsWith(s.aDiscTopicCodes, kOwnTopicCode))
                s.aDiscTopicCodes.emplace_back(kOwnTopicCode);
        }
        // The scan moves the record pointer; the table goes back to its first record for whatever
        // reads it next.
        trace->goTop();
    }

    append(s.aDiscTitles, s.aWebSourceTitles);
    append(s.aDiscUrls, s.aWebSourceUrls);
    append(s.aDiscCategories, s.aWebSourceCategories);
    append(s.aDiscMin1, s.aWebSourceMin1);
    append(s.aDiscMin2, s.aWebSourceMin2);
    append(s.aDiscMin3, s.aWebSourceMin3);
    // The catalogue's lists are parallel; a short one is padded so that every entry has all six.
    const std::size_t count = s.aDiscTitles.size();
    // resize pads with empty strings or drops surplus entries, so every list ends with exactly as
    // many entries as there are titles.
    for (auto* list : {&s.aDiscUrls, &s.aDiscCategories, &s.aDiscMin1, &s.aDiscMin2, &s.aDiscMin3})
        list->resize(count);
    // The catalogue's codes are appended as they are, without the prefix check applied to the own
    // codes.
    append(s.aDiscCategoryCodes, s.aWebCategoryCodes);
    append(s.aDiscTopicCodes, s.aWebTopicCodes);
}

void nameDiscCodes()
{
    app::State& s = app::state();
    s.aDiscCategoryKeys.clear();
    s.aDiscCategoryNames.clear();
    s.aDiscTopicKeys.clear();
    s.aDiscTopicNames.clear();

    const int records = static_cast<int>(s.aSettings.size());
    // Sorting here puts the tree nodes in code order. Each code is compared with the first two
    // characters of settings records 71 to 150, or fewer records when the store is shorter.
    std::sort(s.aDiscCategoryCodes.begin(), s.aDiscCategoryCodes.end());
    for (const std::string& code : s.aDiscCategoryCodes) {
        for (int n = kFirstCategoryRecord; n <= std::min(kLastCategoryRecord, records); ++n) {
            const std::string& record = s.settingsRecord(n);
            // Every matching record adds a node, so a code matched by two records gives two; the
            // name is the record from position 4 on, trimmed.
            if (rtl::left(record, 2) == code) {
                s.aDiscCategoryKeys.push_back(code);
                s.aDiscCategoryNames.push_back(rtl::alltrim(rtl::substr(record, 4)));
            }
        }
    }

    std::sort(s.aDiscTopicCodes.begin(), s.aDiscTopicCodes.end());
    // The progress step comes between the category pass and the topic pass.
    advanceDiscProgress();
    for (const std::string& code : s.aDiscTopicCodes) {
        // Topic records run from 151 to the end of the store, with no upper limit.
        for (int n = kFirstTopicRecord; n <= records; ++n) {
            const std::string& record = s.settingsRecord(n);
            // Topic codes match on three characters, and the name starts at position 5.
            if (rtl::left(record, 3) == code) {
                s.aDiscTopicKeys.push_back(rtl::left(record, 3));
                s.aDiscTopicNames.push_back(rtl::alltrim(rtl::substr(record, 5)));
            }
        }
    }
}

void advanceDiscProgress()
{
    if (auto& bar = app::state().oDiscProgressBar)
        bar->advance();
}

void setDiscStatus(const QString& text)
{
    gui::ShellWindow* frame = app::state().oMainShell;
    if (frame && frame->statusBar())
        frame->statusBar()->setMessage(text);
}

std::optional<std::size_t> findDiscEntry(std::string_view text)
{
    // ascan gives a position counted from 1, or 0 for no match; the result is made 0-based, so a
    // match at position 3 returns index 2.
    const std::size_t position = rtl::ascan(app::state().aDiscTitles, text);
    if (position == 0)
        return std::nullopt;
    return position - 1;
}

bool isHeaderText(const std::vector<std::string>& headers, std::string_view text)
{
    return anyBeginsWith(headers, text);
}

void openDiscLink(std::size_t index, const std::string& description, ClipTitle clipTitle)
{
    app::State& s = app::state();
    // An index past the end does nothing.
    if (index >= s.aDiscTitles.size())
        return;
    // A refused URL stops here, before any topic code, clipboard entry or trace row is written.
    if (!app::setUrlToLoad(rtl::alltrim(s.aDiscUrls[index])))
        return;
    xbase::Table* trace = openTrace();
    // A closed trace throws only after the URL has been accepted, so cUrlToLoad is already set by
    // then.
    if (!trace)
        throw xbase::Error("OVRIM.DBT", "the visit and bookmark trace is not open");

    s.cSelTopicCode1 = s.aDiscMin1[index];
    if (s.cSelTopicCode1 == kOwnTopicCode)
        s.lSkipNextOptions = true;
    s.cSelTopicCode2 = s.aDiscMin2[index];
    s.cSelTopicCode3 = s.aDiscMin3[index];

    // The visit text uses cUrlToLoad as setUrlToLoad stored it, not the raw catalogue text.
    const std::string visit = description + " | " + s.cUrlToLoad;
    app::addToClipboardTrace(visit);
    kb::appendUrlTrace(*trace, description, s.cUrlToLoad, kb::UrlTraceLevel::VISITED_SITE,
                       rtl::localDate(rtl::clock().now()));

    // Set before, the flag is already on while the hand-off runs; set after, it turns on only once
    // the hand-off returns.
    if (clipTitle == ClipTitle::BeforeHandoff)
        s.lClipPageTitle = true;
    app::BROWSE_HANDOFF();
    if (clipTitle == ClipTitle::AfterHandoff)
        s.lClipPageTitle = true;
}

} // namespace sources
