/*
 * Keeps the 32-row page table in a function-local static, built once on first use. It answers
 * lookups by class name, and by first-run flag and day of the month.
 */
#include "splash/SplashTable.h"

#include "platform/gui/Names.h"

namespace splash {

const std::vector<SplashPageRow>& splashPageTable()
{
    // Rows give day, class, timer seconds and hold in milliseconds; only IVRANDOL sets centred,
    // and the rest keep the default false.
    static const std::vector<SplashPageRow> table = {
        {0, kWelcomePage, 3, 24000},
        {1, "DESMIR2", 2, 4000},
        {2, "IVRANDOL", 2, 12000, true},
        {3, "JAPAN", 2, 4000},
        {4, "BRESKO1", 2, 5000},
        {5, "TORQUIN", 2, 8000},
        {6, "KINTREL", 2, 8000},
        {7, "ZARVIL", 2, 4000},
        {8, "GLAVRO", 2, 4000},
        {9, "LUMBRECK", 2, 5000},
        {10, "TASCORN", 2, 10000},
        {11, "NESKATOR", 2, 6000},
        {12, "PELTRO", 2, 5000},
        {13, "VOSTRANE", 2, 4000},
        {14, "PRAVOK", 3, 4000},
        {15, "QUERVO", 2, 4000},
        {16, "BRESKO2", 3, 4000},
        {17, "MURVEX", 2, 5000},
        {18, "WERSPAN", 2, 4000},
        {19, "SANDRIX", 3, 4000},
        {20, "ORBESK", 3, 4000},
        {21, "FENDRAVO", 3, 8000},
        {22, "DESMIR", 2, 6000},
        {23, "DOSK", 2, 4000},
        {24, "VELUNDREK", 2, 4000},
        {25, "MEVRIL", 3, 12000},
        {26, "YULMERASK", 2, 6000},
        {27, "TILKARN", 3, 6000},
        {28, "CORVASH", 2, 4000},
        {29, "HUSTRAVEN", 2, 6000},
        {30, "ASKRO", 2, 4000},
        {31, "CONVERSATION", 2, 4000},
    };
    return table;
}

const SplashPageRow* findSplashPage(std::string_view className)
{
    const QString wanted = gui::canonicalName(className);
    for (const SplashPageRow& row : splashPageTable())
        if (gui::canonicalName(row.className) == wanted)
            return &row;
    return nullptr;
}

std::string_view splashPageName(bool firstRun, int dayOfMonth)
{
    if (firstRun)
        return kWelcomePage;
    for (const SplashPageRow& row : splashPageTable())
        if (row.day >= 1 && row.day == dayOfMonth)
            return row.className;
    return {};
}

} // namespace splash
