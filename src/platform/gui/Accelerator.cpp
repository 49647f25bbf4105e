/*
 * Builds the key-to-command table from a template or from ready entries, and answers lookups by a
 * linear search.
 */
#include "platform/gui/Accelerator.h"

#include "platform/gui/MenuTemplate.h"
#include "platform/gui/Names.h"

namespace gui {

Accelerator::Accelerator(const AcceleratorTemplate& acceleratorTemplate)
{
    for (const AcceleratorLine& line : acceleratorTemplate.lines)
        entries_.push_back(Entry{QKeySequence(fromTable(line.key)), line.id});
}

Accelerator::Accelerator(std::vector<Entry> entries) : entries_(std::move(entries)) {}

int Accelerator::idFor(const QKeySequence& key) const
{
    // The first matching entry wins, so a key listed twice issues the id of its earlier line.
    for (const Entry& entry : entries_)
        if (entry.key == key)
            return entry.id;
    return 0;
}

} // namespace gui
