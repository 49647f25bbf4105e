#pragma once
// Dialog templates of the e-journal probe window, its five pages, the pattern description and
// the article listing.

namespace gui {
struct Template;
}

namespace resources {

// "ViewJournals": the probe window; its tab control TABCONTROL1_GRAB holds the five pages, and
// five hidden buttons carry the tabs' mnemonics.
const gui::Template& viewJournals();
// "TabControl1_PatternScan": the activity patterns.
const gui::Template& tabControl1PatternScan();
// "TabControl1_ScanFocused", "TabControl1_ScanFuzzy": every focused or fuzzy term.
const gui::Template& tabControl1ScanFocused();
const gui::Template& tabControl1ScanFuzzy();
// "TabControl1_SearchFocused", "TabControl1_SearchFuzzy": the terms from the first one that
// begins with the typed text.
const gui::Template& tabControl1SearchFocused();
const gui::Template& tabControl1SearchFuzzy();
// "Description": a pattern's description.
const gui::Template& description();
// "ArticleListing": the articles a probe collected.
const gui::Template& articleListing();

void registerJournalTemplates();

} // namespace resources
