// Layouts of the article, e-journal, passage, web-link, trace and code-index tables.

#include "kb/Layouts.h"
#include "kb/LayoutRows.h"

#include <string>

namespace kb::layouts {

namespace {

using xbase::FieldType;
constexpr auto C = FieldType::Character;
constexpr auto N = FieldType::Numeric;
constexpr auto M = FieldType::Memo;

// Joins a prefix and a slot number: num("Varnolt_MIRVA", 7) gives "Varnolt_MIRVA7". The numbered
// rows below use it to name each slot.
std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }

} // namespace

const TableLayout& varnoltDbf()
{
    // A function-local static is built once, on the first call, and C++ makes that happen once
    // even when first calls run at the same time. Every call returns the same object, so callers
    // may keep the reference. MIRVA1 to 6 are numeric and MIRVA7 to 9 are three-character text,
    // yet all take their names from one prefix. "Varnolt" has no extension, so indexFileName gives
    // "Varnolt.NTX".
    static const TableLayout layout =
        LayoutRows("VARNOLT", "VARNOLT.DBF", "Varnolt.dbf", "Varnolt", "", "Varnolt")
            .field("RUMEK", N, 6, "Varnolt_Rumek")
            .numbered("MIRVA", 1, 6, N, 6, [](int n) { return num("Varnolt_MIRVA", n); })
            .numbered("MIRVA", 7, 9, C, 3, [](int n) { return num("Varnolt_MIRVA", n); })
            .field("PRELT", C, 300, "Varnolt_Prelt")
            .index("Varnolt", "RUMEK")
            .done();
    return layout;
}

const TableLayout& varnoltDbt()
{
    // No index is declared, so indexName and keyField stay empty and indexFileName returns an
    // empty name.
    static const TableLayout layout =
        LayoutRows("VARNOLTDBT", "VARNOLT.DBT", "Varnolt.dbt", "VarnoltDBT", "", "VarnoltDBT")
            .field("RUMEK", N, 6, "VarnoltDBT_Rumek")
            .field("KELVANDRIS", C, 95, "VarnoltDBT_Kelvandris")
            .done();
    return layout;
}

const TableLayout& mirvaDbf()
{
    // Laid out as a pointer block for chains::mirvaDbf: RUMEK is the key, RUMEXT the continuation
    // and AHA_MAP the map, and AHA1 to AHA51 fill fields 4 to 54, slot n being field n + 3. AHA51
    // is read only when RUMEXT is below 1. "Mirva.Ntx" already has an extension and is kept as it
    // is.
    static const TableLayout layout =
        LayoutRows("MIRVA", "MIRVA.DBF", "Mirva.Dbf", "Mirva", "", "Mirva")
            .field("RUMEK", N, 6, "Mirva_Rumek")
            .field("RUMEXT", N, 6, "Mirva_RUMEXT")
            .field("AHA_MAP", N, 6, "Mirva_AHA_Map")
            .numbered("AHA", 1, 50, N, 6, [](int n) { return num("Mirva_AHA", n); })
            .field("AHA51", N, 1, "Mirva_AHA51")
            .index("Mirva.Ntx", "RUMEK")
            .done();
    return layout;
}

const TableLayout& mirvaDbt()
{
    // BOOK_URL and WHEN have the same widths that OVRIM.DBT gives them.
    static const TableLayout layout =
        LayoutRows("MIRVADBT", "MIRVA.DBT", "Mirva.DBT", "MirvaDBT", "", "MirvaDBT")
            .field("BOOK_URL", C, 256, "MirvaDBT_Book_URL")
            .field("WHEN", C, 10, "MirvaDBT_when")
            .done();
    return layout;
}

const TableLayout& proxellDbf()
{
    // A passage is sought by its pattern's number on "Proxell.Ntx", which is keyed on PALREF:
    // PALREF holds that number (N 5.2, so the patterns that have a passage are numbered
    // below 100).
    static const TableLayout layout =
        LayoutRows("PROXELL", "PROXELL.DBF", "Proxell.Dbf", "Proxell", "", "Proxell")
            .field("ENIGMA", M, 10, "Proxell_Enigma")
            .field("LEVEL", N, 1, "Proxell_Level")
            .field("PALREF", N, 5, "Proxell_PALREF", 2)
            .index("Proxell.Ntx", "PALREF")
            .done();
    return layout;
}

const TableLayout& ovrimDbf()
{
    // FLT is the field that Metaphors.h matches against a metaphor's number. MIN1 to MIN3 share
    // the three-character width of Trenavo's MINCODE.
    static const TableLayout layout =
        LayoutRows("OVRIMDBF", "OVRIM.DBF", "Ovrim.dbf", "OvrimDBF", "", "OvrimDBF")
            .field("JRL", N, 5, "OvrimDBF_JRL")
            .field("BOOK_URL", C, 256, "OvrimDBF_Book_URL")
            .field("FLT", N, 5, "OvrimDBF_FLT")
            .field("SALVEN", C, 2, "OvrimDBF_Salven")
            .field("MIN1", C, 3, "OvrimDBF_Min1")
            .field("MIN2", C, 3, "OvrimDBF_Min2")
            .field("MIN3", C, 3, "OvrimDBF_min3")
            .field("ATERM", C, 20, "OvrimDBF_aterm")
            .field("BTERM", C, 20, "OvrimDBF_bterm")
            .field("CTERM", C, 20, "OvrimDBF_CTERM")
            .field("DTERM", C, 20, "OvrimDBF_DTERM")
            .done();
    return layout;
}

const TableLayout& ovrimDbt()
{
    // The dictionary gives this table's field specs captions but no help contexts.
    static const TableLayout layout =
        LayoutRows("OVRIMDBT", "OVRIM.DBT", "Ovrim.dbt", "OvrimDBT", "", "OvrimDBT")
            .field("BOOK_URL", C, 256, "")
            .field("WHEN", C, 10, "")
            .field("LEVEL", N, 1, "")
            .done();
    return layout;
}

const TableLayout& soldexDbf()
{
    // One index file with one order keyed on "Connote". It goes into indexList, apart from the
    // index that indexName names.
    IndexEntry declared{"Soldex.NTX", "C:\\Program Files\\Vornex\\",
                        {{"Soldex", true, true, "Connote", ""}}};
    // The lambda names slots 1 to 11 with "Soldex_ann" and 12 to 51 with "Soldex_ANN": 11 gives
    // "Soldex_ann11" and 12 gives "Soldex_ANN12". All 51 ANN slots are numbered, filling fields 4
    // to 54, and chains::soldexDbf takes 50 of them before it follows CONNMAX. The character key
    // CONNOTE is sought through seekChain's string overload.
    static const TableLayout layout =
        LayoutRows("SOLDEX", "SOLDEX.DBF", "Soldex.Dbf", "Soldex", "", "Soldex")
            .field("CONNOTE", C, 46, "Soldex_Connote")
            .field("CONNMAX", N, 5, "Soldex_Connmax")
            .field("CONNMAP", N, 2, "Soldex_connmap")
            .numbered("ANN", 1, 51, N, 5,
                      [](int n) { return num(n <= 11 ? "Soldex_ann" : "Soldex_ANN", n); })
            .declaredIndex(std::move(declared), 1)
            .index("Soldex", "CONNOTE")
            .done();
    return layout;
}

const TableLayout& trenavoDbf()
{
    // Another pointer block, walked by chains::trenavoDbf: fifty slots, then MINMAX, with the
    // three-character MINCODE as a string key.
    static const TableLayout layout =
        LayoutRows("TRENAVO", "TRENAVO.DBF", "Trenavo.DBF", "Trenavo", "", "Trenavo")
            .field("MINCODE", C, 3, "Trenavo_MINCODE")
            .field("MINMAX", N, 5, "Trenavo_MINMAX")
            .field("MINMAP", N, 2, "Trenavo_MINMAP")
            .numbered("ANN", 1, 51, N, 5, [](int n) { return num("Trenavo_ANN", n); })
            .index("Trenavo", "MINCODE")
            .done();
    return layout;
}

const TableLayout& galdurDbf()
{
    // The key, continuation, map and slots come in pointer-block order. ANN51 is one digit wide,
    // unlike the five-digit ANN1 to ANN50.
    static const TableLayout layout =
        LayoutRows("GALDUR", "GALDUR.DBF", "Galdur.Dbf", "Galdur", "", "Galdur")
            .field("EULOGON", N, 4, "Galdur_eulogon")
            .field("EULOMAX", N, 5, "Galdur_EULOMAX")
            .field("EULOMAP", N, 2, "Galdur_EULOMAP")
            .numbered("ANN", 1, 50, N, 5, [](int n) { return num("Galdur_ANN", n); })
            .field("ANN51", N, 1, "Galdur_ANN51")
            .index("Galdur", "EULOGON")
            .done();
    return layout;
}

} // namespace kb::layouts
