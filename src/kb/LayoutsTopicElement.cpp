// Layouts of the topic, term, settings, probe-chain, element and source-text tables.

#include "kb/Layouts.h"
#include "kb/LayoutRows.h"

#include <string>

namespace kb::layouts {

namespace {

using xbase::FieldType;
constexpr auto C = FieldType::Character;
constexpr auto N = FieldType::Numeric;
constexpr auto L = FieldType::Logical;
constexpr auto M = FieldType::Memo;

std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }

} // namespace

// No index is set for KORAL, so start-up attaches none.
const TableLayout& koralDbf()
{
    // The four field specs carry no caption and no help context, and a minimum length of 0.
    static const TableLayout layout =
        LayoutRows("KORAL", "KORAL.DBF", "Koral.dbf", "Koral", "Koral", "Koral")
            .field("SORITES", C, 46, "").caption("").minLength(0)
            .field("MATRIX", N, 6, "").caption("").minLength(0)
            .field("SIGMOID", N, 4, "").caption("").minLength(0)
            .field("HEAP", N, 4, "").caption("").minLength(0)
            .done();
    return layout;
}

const TableLayout& koralDbt()
{
    static const TableLayout layout =
        LayoutRows("KORALDBT", "KORAL.DBT", "Koral.Dbt", "KoralDBT", "", "KoralDBT")
            .field("ART", C, 160, "KoralDBT_Art")
            .done();
    return layout;
}

const TableLayout& tolvenDbf()
{
    static const TableLayout layout =
        LayoutRows("TOLVEN", "TOLVEN.DBF", "Tolven.dbf", "Tolven", "", "Tolven")
            .field("SORITES", N, 6, "Tolven_sorites")
            .field("DULMA", C, 46, "Tolven_Dulma")
            .field("FTEST", N, 1, "Tolven_ftest")
            .done();
    return layout;
}

const TableLayout& tolvenDbt()
{
    // A pointer block for chains::tolvenDbt: GRENDOL is the key and GREEXT the continuation, then
    // come 51 slots, the last being the one-digit AHA51 at field 54.
    static const TableLayout layout =
        LayoutRows("TOLVENDBT", "TOLVEN.DBT", "Tolven.dbt", "TolvenDBT", "", "TolvenDBT")
            .field("GRENDOL", N, 6, "TolvenDBT_Grendol")
            .field("GREEXT", N, 6, "TolvenDBT_GREEXT")
            .field("AHA_MAP", N, 2, "TolvenDBT_aha_map")
            .numbered("AHA", 1, 50, N, 6, [](int n) { return num("TolvenDBT_AHA", n); })
            .field("AHA51", N, 1, "TolvenDBT_AHA51")
            .index("Tolven.Ntx", "GRENDOL")
            .done();
    return layout;
}

const TableLayout& mastenDbf()
{
    // Slots 37 and 40 to 51 have their help context in lower case.
    const auto slotHelp = [](int n) {
        // For example, 36 gives "Masten_ANN36", 37 gives "Masten_ann37", 39 gives "Masten_ANN39"
        // and 51 gives "Masten_ann51". ANN51 uses the same lambda, so it follows the same rule.
        return num((n == 37 || n >= 40) ? "Masten_ann" : "Masten_ANN", n);
    };
    // elementChain walks this table with chains::mastenDbf, which reads 51 slots and then HEURMAX,
    // so the one-digit ANN51 is the last slot of each block. offersRelata reads the head block's
    // ARTMAP and looks for 2 or more.
    static const TableLayout layout =
        LayoutRows("MASTEN", "MASTEN.DBF", "Masten.dbf", "Masten", "Masten", "Masten")
            .field("HEURISTIC", N, 5, "Masten_HEURISTIC")
            .field("HEURMAX", N, 4, "Masten_HeurMAX")
            .field("ARTMAP", N, 3, "Masten_ARTMAP")
            .numbered("ANN", 1, 50, N, 4, slotHelp)
            .field("ANN51", N, 1, slotHelp(51))
            .index("Masten", "HEURISTIC")
            .done();
    return layout;
}

const TableLayout& mastenDbt()
{
    // NUMBLE's 58 characters hold a term part of at most kProbeLogTermWidth characters, then " | "
    // and the date text. LEVEL holds a TermTraceLevel, 1 or 2. The spec class is given explicitly,
    // as it stands.
    static const TableLayout layout =
        LayoutRows("MASTENDBT", "MASTEN.DBT", "Masten.dbt", "MastenDBT", "MastenDBT", "MastenDBT")
            .field("NUMBLE", C, 58, "MastenDPT_Numble").specClass("MASTENDPT_NUMBLE")
            .field("LEVEL", N, 1, "MastenDBT_level")
            .done();
    return layout;
}

const TableLayout& dravelinDbf()
{
    // affiliationList reads the FARG_A flags by field position, not by name, so putting a field
    // before them shifts every flag. FCM and OOP are memo fields, taking 10 bytes in the record,
    // and supply a metaphor's text and observations. AI names the Pelk row that holds the source
    // text.
    static const TableLayout layout =
        LayoutRows("DRAVELIN", "DRAVELIN.DBF", "Dravelin.dbf", "Dravelin", "Dravelin", "Dravelin")
            .field("ANN_NO", N, 5, "").caption("").minLength(0)
            .field("AI", N, 4, "Dravelin_AI")
            .field("FCM", M, 10, "Dravelin_FCM")
            .field("OOP", M, 10, "Dravelin_OOP")
            .numbered("FARG_A", 1, 50, L, 1, [](int n) { return num("Dravelin_FARG_A", n); })
            .numbered("FARG_B", 1, 9, N, 5, [](int n) { return num("Dravelin_FARG_B", n); })
            .numbered("FARG_C", 1, 27, N, 5, [](int n) { return num("Dravelin_FARG_C", n); })
            .numbered("MIN", 1, 3, C, 3, [](int n) { return num("Dravelin_min", n); })
            .index("Dravelin", "ANN_NO")
            .done();
    return layout;
}

const TableLayout& pelkDbf()
{
    // Keyed on AI, with the same four-digit width as Dravelin's AI.
    static const TableLayout layout =
        LayoutRows("PELK", "PELK.DBF", "Pelk.DBF", "Pelk", "Pelk", "Pelk")
            .field("AI", N, 4, "Pelk_AI")
            .field("NORAND", M, 10, "Pelk_NORAND")
            .index("Pelk", "AI")
            .done();
    return layout;
}

} // namespace kb::layouts
