#pragma once

#include <QKeySequence>

#include <vector>

namespace gui {

struct AcceleratorTemplate;

// An accelerator table: keys and the command ids they issue. It belongs to a menu and is
// active while that menu is the one the frame shows.
class Accelerator {
public:
    struct Entry {
        QKeySequence key;
        int id = 0;
    };

    explicit Accelerator(const AcceleratorTemplate& acceleratorTemplate);
    explicit Accelerator(std::vector<Entry> entries);

    const std::vector<Entry>& entries() const { return entries_; }
    // The command id of a key, 0 when the table has none.
    int idFor(const QKeySequence& key) const;

private:
    std::vector<Entry> entries_;
};

} // namespace gui
