#pragma once
// The knowledge-base loaders: they read the topic, e-journal term, article, pattern, web-source
// and connotation tables into the in-memory tables of the state object (parallel arrays, in
// the order the table is read) and close the tables that only they read. Each empties its
// arrays first; none is run again after start-up.

#include <string>
#include <string_view>

namespace app {

// The topic load: PROBE_TERM_TABLE from KORAL.DBF, record order, then KORAL.DBF is closed.
void loadTopicTable();

// LOADARTICLES: JOURNAL_TERM_TABLE from TOLVEN.DBF (then closed), ARTICLE_TABLE from
// VARNOLT.DBF in index order (left at its top), PATTERN_TABLE from VARNOLT.DBT (then closed)
// for the patterns that both MIRVA.DBF and PROXELL.DBF hold.
void LOADARTICLES();

// LOADURLS: WEB_SOURCE_TABLE with its distinct category and topic codes from the general
// sources of OVRIM.DBF (left at end of file), and CONNOTE_TABLE from SOLDEX.DBF in index order
// (left at its top).
void LOADURLS();

} // namespace app
