#pragma once

#include <QFont>
#include <QString>

namespace gui {

// A font as templates and windows name it: family and size in points, with the usual effects.
// Families of the original platform ("MS Sans Serif", "Arial", ...) are mapped to fonts
// installed here with the same metrics where there are such.
struct Font {
    QString family = QStringLiteral("MS Sans Serif");
    int pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QFont toQFont() const;
};

} // namespace gui
