#pragma once

#include <QString>

namespace gui {

// The label of a window, control or menu command: its name (the handler or class a command
// reaches), the caption shown, the description shown in the status bar while it is
// highlighted or focused, and the keyword of its help topic.
struct HyperLabel {
    QString name;
    QString caption;
    QString description;
    QString helpContext;
};

} // namespace gui
