#pragma once

#include <QString>

namespace gui {

// The clipboard's text.
class Clipboard {
public:
    // RETRIEVESTRING: the text the clipboard holds ("" when it holds none).
    QString retrieveString() const;
    // CLEAR: empties the clipboard, whichever program put its content there.
    void clear();
    // INSERT: puts a text on the clipboard.
    void insert(const QString& text);
};

} // namespace gui
