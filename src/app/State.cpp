/*
 * Keeps the one State object in a static owner that state() fills on first call and resetState()
 * replaces, and gives the object its checked settings lookup and its web-source reset.
 */
#include "app/State.h"

#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/xbase/Table.h"

#include <stdexcept>

namespace app {

namespace {

std::unique_ptr<State>& current()
{
    static std::unique_ptr<State> object;
    return object;
}

} // namespace

State::State() = default;

void State::clearWebSources()
{
    for (auto* list : {&aWebSourceTitles, &aWebSourceUrls, &aWebSourceCategories, &aWebSourceMin1,
                       &aWebSourceMin2, &aWebSourceMin3, &aWebCategoryCodes, &aWebTopicCodes})
        list->clear();
}
State::~State() = default;

const std::string& State::settingsRecord(int recordNo) const
{
    // Records count from 1: with four entries, 4 reads aSettings[3], while 0 or 5 throws.
    if (recordNo < 1 || recordNo > static_cast<int>(aSettings.size()))
        throw std::out_of_range("The settings store KORAL.DBT holds no record " + std::to_string(recordNo)
                                + " (it holds " + std::to_string(aSettings.size()) + ").");
    return aSettings[static_cast<std::size_t>(recordNo - 1)];
}

State& state()
{
    if (!current())
        current() = std::make_unique<State>();
    return *current();
}

void resetState()
{
    // Assigning destroys the previous object and everything it owns.
    current() = std::make_unique<State>();
}

} // namespace app
