#pragma once
// The program's shared state: every global that windows of more than one subsystem read or
// write, as named members of one object reached through app::state(). A test starts from a
// fresh one with app::resetState().
//
// Conventions: texts are UTF-8 std::string (the tables' text as the table layer gives it);
// numbers the knowledge base holds in 16 bits are held in 32 (std::int32_t); lists that count
// from 1 in the program's own words are std::vector and count from 0 here unless a member
// says otherwise. A subsystem that needs one more global adds it here, in its group.

#include "kb/Metaphors.h"
#include "platform/gui/Clipboard.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gui {
class ProgressBar;
class ShellWindow;
class TextBox;
class Window;
} // namespace gui

namespace xbase {
class Table;
}

namespace app {

// One slot of VIEW_SLOTS: what the focused and fuzzy pages of one compare view hand to the
// dialogs they open.
struct ViewSlot {
    std::vector<std::int32_t> FocusedElements;
    std::vector<std::string> FocusedExcerpts;
    std::vector<std::string> FocusedSoWhat; // RTF
    std::int32_t FocusedPosition = 0;
    std::vector<std::int32_t> FuzzyElements;
    std::vector<std::string> FuzzyExcerpts;
    std::vector<std::string> FuzzySoWhat; // RTF
    std::int32_t FuzzyPosition = 0;
};

// A series has twenty-four views, and one view of the series before may still be open when a
// new series starts; every open view keeps a slot of its own, so the store has one slot more.
inline constexpr int kViewSlotCount = 25;

struct State {
    State();
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // --- the frame and the shared objects -------------------------------------------------
    QPointer<gui::ShellWindow> oMainShell;     // the one frame, a VORN_SHELLWINDOW
    std::string cShellCaption;                 // the frame's standard caption
    gui::Clipboard oAppClipboard;              // the one clipboard object
    std::unique_ptr<gui::TextBox> oClipMessageBox; // the last box CLIPMESSAGE showed

    // --- the settings store and the lists start-up derives from it ---------------------
    std::vector<std::string> aSettings;        // entry n-1: field "Art" of record n, as stored
    std::vector<kb::Metaphor> aMetaphors;      // METAPHOR_LIST
    std::vector<std::string> aTopicCodes;      // TOPIC_CODE_TABLE: codes, 3 characters as stored
    std::vector<std::string> aTopicNames;      //   and names, trimmed

    // The text of settings record RECORDNO (from 1), as stored. A record the store does not
    // hold is an error naming it (the error dialog reports it).
    const std::string& settingsRecord(int recordNo) const;

    // --- in-memory tables built at start-up (parallel arrays, never changed) ------------
    // PROBE_TERM_TABLE
    std::vector<std::string> aProbeTerms;      // 46 characters as read
    std::vector<std::int32_t> aProbeMatrix;
    std::vector<std::int32_t> aProbeSigmoid;   // focused chain keys
    std::vector<std::int32_t> aProbeHeap;      // fuzzy chain keys
    std::vector<std::string> aProbeSoundEx;
    // JOURNAL_TERM_TABLE
    std::vector<std::string> aJournalFocusedTerms;
    std::vector<std::int32_t> aJournalFocusedKeys;
    std::vector<std::string> aJournalFocusedSoundEx;
    std::vector<std::string> aJournalFuzzyTerms;
    std::vector<std::int32_t> aJournalFuzzyKeys;
    std::vector<std::string> aJournalFuzzySoundEx;
    // ARTICLE_TABLE
    std::vector<std::int32_t> aArticleKeys;
    std::vector<std::string> aArticleTitles;   // trimmed
    std::vector<std::string> aArticleUrls;
    // PATTERN_TABLE
    std::vector<std::string> aPatternTexts;    // trailing blanks removed
    std::vector<std::string> aPatternNames;    // 95 characters as read
    std::vector<std::int32_t> aPatternKeys;
    // WEB_SOURCE_TABLE and its distinct-code lists
    std::vector<std::string> aWebSourceTitles; // not trimmed
    std::vector<std::string> aWebSourceUrls;   // trailing blanks removed
    std::vector<std::string> aWebSourceCategories;
    std::vector<std::string> aWebSourceMin1;
    std::vector<std::string> aWebSourceMin2;
    std::vector<std::string> aWebSourceMin3;
    std::vector<std::string> aWebCategoryCodes;
    std::vector<std::string> aWebTopicCodes;
    // Empties the web-source table and its code lists.
    void clearWebSources();
    // CONNOTE_TABLE
    std::vector<std::string> aConnoteTerms;    // 46 characters as read
    std::vector<std::string> aConnoteSoundEx;

    // --- the open knowledge-base tables (null or closed: not open) ---------------------
    std::unique_ptr<xbase::Table> oKoralDbt;    // KORAL.DBT, the settings store
    std::unique_ptr<xbase::Table> oKoralDbf;    // KORAL.DBF, the topic table
    std::unique_ptr<xbase::Table> oMirvaDbf;    // MIRVA.DBF, "Mirva.Ntx"
    std::unique_ptr<xbase::Table> oMirvaDbt;    // MIRVA.DBT, the e-journal trace
    std::unique_ptr<xbase::Table> oSoldexDbf;   // SOLDEX.DBF, "Soldex"
    std::unique_ptr<xbase::Table> oTrenavoDbf;  // TRENAVO.DBF, "Trenavo"
    std::unique_ptr<xbase::Table> oGaldurDbf;   // GALDUR.DBF, "Galdur"
    std::unique_ptr<xbase::Table> oVarnoltDbf;  // VARNOLT.DBF, "Varnolt"
    std::unique_ptr<xbase::Table> oVarnoltDbt;  // VARNOLT.DBT
    std::unique_ptr<xbase::Table> oTolvenDbf;   // TOLVEN.DBF
    std::unique_ptr<xbase::Table> oTolvenDbt;   // TOLVEN.DBT, "Tolven.Ntx"
    std::unique_ptr<xbase::Table> oOvrimDbf;    // OVRIM.DBF, the web-source catalogue
    std::unique_ptr<xbase::Table> oOvrimDbt;    // OVRIM.DBT, the visit and bookmark trace
    std::unique_ptr<xbase::Table> oProxellDbf;  // PROXELL.DBF, "Proxell.Ntx"
    std::unique_ptr<xbase::Table> oMastenDbf;   // MASTEN.DBF, "Masten"
    std::unique_ptr<xbase::Table> oMastenDbt;   // MASTEN.DBT, the probe log
    std::unique_ptr<xbase::Table> oDravelinDbf; // DRAVELIN.DBF, "Dravelin"
    std::unique_ptr<xbase::Table> oPelkDbf;     // PELK.DBF, "Pelk"

    // --- the single-instance probe windows ---------------------------------------------
    bool lProbeViewOpen = false;   // the picker or a compare view is up
    bool lJournalViewOpen = false; // the e-journal probe window is up
    bool lDiscViewOpen = false;    // the disciplinary web-link window is up

    // --- text buffers and the clipboard trace --------------------------------------------
    std::string cRtfStuffText;                 // RTFSTUFF: passage markup in, RTF out
    std::string cTransferText;                 // RTFCLEAR: RTF in, plain text out; SEND2CLIP's text
    std::vector<std::string> aClipboardTrace;  // CLIPBOARD_TRACE, oldest first, never saved

    // --- VIEW_HANDOFF and the compare views ----------------------------------------------
    std::string cProbeTerm;
    std::int32_t nFocusedChainKey = 0;
    std::int32_t nFuzzyChainKey = 0;
    std::int32_t nProbeTermIndex = 0;          // the picked term's index in PROBE_TERM_TABLE
    QPointer<gui::Window> oCompareView;        // the view last created by its openers
    std::int32_t nViewCount = 0;               // the view being built in the series, 1 to 24
    std::array<ViewSlot, kViewSlotCount> VIEW_SLOTS; // slot n is VIEW_SLOTS[n - 1]; a new view
                                                     // takes one that no open view holds
    std::int32_t nFocusedSlot = 0;
    std::int32_t nFuzzySlot = 0;
    std::vector<std::int32_t> aFocusedChainElements;
    std::int32_t nRelataElement = 0;
    std::vector<kb::Metaphor> aFocusedMetaphors; // affiliation list a focused page built last
    std::vector<kb::Metaphor> aFuzzyMetaphors;
    std::vector<kb::Metaphor> aFocusedMetaphorList;
    std::vector<kb::Metaphor> aFuzzyMetaphorList;
    std::int32_t nChosenMetaphor = 0;
    std::vector<std::string> aFocusedMetaphorTexts; // main text, source text (RTF)
    std::vector<std::string> aFuzzyMetaphorTexts;
    std::string cFocusedMetaphorSoWhat;        // RTF
    std::string cFuzzyMetaphorSoWhat;
    // SKIPTO_HANDBACK
    std::vector<std::string> aSkipToFocused;
    std::vector<std::string> aSkipToFuzzy;
    std::int32_t nSkipToFocused = 0;           // 0: none pending
    std::int32_t nSkipToFuzzy = 0;
    std::vector<std::string> aSeekList;        // the picker's seek window on the term list
    // The Transfer Out hand-over
    std::int32_t nTransferDetail = 0;          // 0 to 3
    bool lTransferToClipboard = false;
    bool lTransferOptionsEnded = false;
    // Topic codes of the item last opened or shown (three characters each, or empty)
    std::string cSelTopicCode1;
    std::string cSelTopicCode2;
    std::string cSelTopicCode3;

    // --- BROWSE_HANDOFF and the browser window --------------------------------------------
    std::string cUrlToLoad;                    // the URL the next browser window opens
    bool lClipPageTitle = false;
    std::string cBrowserClipText;
    bool lSkipNextOptions = false;
    bool lContextFetched = false;
    bool lCompareMode = false;
    std::string cPageTitle;
    std::string cPageUrl;
    std::vector<std::string> aUrlHistory;      // one history for the whole system
    std::int32_t nUrlHistoryPos = 1;           // from 1

    // --- the e-journal and disciplinary probes ---------------------------------------------
    std::vector<std::int32_t> aListedArticles; // hand-over to the article listing
    std::string cListingTerm;
    std::string cSelPatternName;               // the pattern line last selected, as listed
    std::string cSelPatternText;               // its description ("pending": none)
    std::unique_ptr<gui::ProgressBar> oJournalProgressBar;
    std::unique_ptr<gui::ProgressBar> oDiscProgressBar;
    // DISC_LINK_TABLE: rebuilt by every opening of the disciplinary window (parallel lists,
    // the reader's own additions first), its code lists and the names of its tree nodes
    std::vector<std::string> aDiscTitles;      // not trimmed
    std::vector<std::string> aDiscUrls;        // trailing blanks removed
    std::vector<std::string> aDiscCategories;
    std::vector<std::string> aDiscMin1;
    std::vector<std::string> aDiscMin2;
    std::vector<std::string> aDiscMin3;
    std::vector<std::string> aDiscCategoryCodes; // sorted
    std::vector<std::string> aDiscTopicCodes;    // sorted
    std::vector<std::string> aDiscCategoryKeys;  // one pair per category node
    std::vector<std::string> aDiscCategoryNames;
    std::vector<std::string> aDiscTopicKeys;     // one pair per topic node
    std::vector<std::string> aDiscTopicNames;
    std::vector<std::string> aTopicTreeHeaders;  // the topic tree's root and node texts

    // --- the trace wizard and the purge ------------------------------------------------------
    std::vector<std::string> aTraceCitationTerms;
    std::vector<std::string> aTraceArticleLines;
    std::vector<std::string> aTraceArticleUrls;
    std::vector<std::string> aTraceSiteLines;
    std::vector<std::string> aTraceSiteUrls;
    bool lPurgeAdditions = false;

    // --- the next wizard and the affiliations navigator -------------------------------------
    std::string cAffiliationTerm;
    std::string cWizardTerm;
    std::vector<std::string> aFocusedAffiliations;
    std::vector<std::string> aFuzzyAffiliations;
    bool lNoFocusedAffiliations = false;
    bool lNoFuzzyAffiliations = false;
    std::unique_ptr<gui::ProgressBar> oWizardProgress;
    std::string cSourceRtf;
};

// The program's one state object.
State& state();

// Replaces the state object by a fresh one (tests; the old one's tables close).
void resetState();

} // namespace app
