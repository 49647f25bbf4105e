/*
 * Reads the "Art" field of KORAL.DBT into a list where entry n-1 holds record n. It then rebuilds
 * the metaphor list and the topic tables in State from that list, so aSettings must be filled
 * before GETMETAPHORS or LOADTOPICS runs.
 */
#include "app/SettingsStore.h"

#include "app/State.h"
#include "kb/Topics.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"

namespace app {

std::vector<std::string> readSettingsStore(xbase::Table& koralDbt)
{
    std::vector<std::string> settings;
    settings.reserve(static_cast<std::size_t>(koralDbt.recCount()));
    koralDbt.goTop();
    while (!koralDbt.eof()) {
        settings.push_back(koralDbt.text("Art"));
        koralDbt.skip();
    }
    return settings;
}

bool isFirstRun(const std::vector<std::string>& settings)
{
    // With 4 records the size is below 5 and the error is thrown; with 5 or more, index 4 holds
    // record 5.
    if (settings.size() < static_cast<std::size_t>(settingsrecord::FirstRunMarker))
        throw std::out_of_range("The settings store KORAL.DBT holds no record 5 (it holds "
                                + std::to_string(settings.size()) + ").");
    return rtl::rtrim(settings[settingsrecord::FirstRunMarker - 1]) != kb::kFirstRunMarker;
}

void GETMETAPHORS()
{
    State& s = state();
    s.aMetaphors.clear();
    // With fewer than 21 records the loop never runs and aMetaphors ends up empty.
    for (std::size_t n = settingsrecord::FirstMetaphor; n <= s.aSettings.size(); ++n)
        if (auto metaphor = kb::parseMetaphorLine(s.aSettings[n - 1]))
            s.aMetaphors.push_back(std::move(*metaphor));
}

void LOADTOPICS()
{
    State& s = state();
    s.aTopicCodes.clear();
    s.aTopicNames.clear();
    for (std::size_t n = settingsrecord::FirstTopic; n <= s.aSettings.size(); ++n) {
        const std::string& record = s.aSettings[n - 1];
        // Column 4 goes into neither list. Each record adds one code and one name, so the two
        // lists always have the same length.
        s.aTopicCodes.push_back(rtl::left(record, 3));
        s.aTopicNames.push_back(rtl::alltrim(rtl::substr(record, 5)));
    }
}

} // namespace app
