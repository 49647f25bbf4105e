#pragma once

#include <QString>

#include <stdexcept>

class QIcon;
class QPixmap;

namespace gui {

// A resource that the program names does not exist (raised only while missing resources are
// errors, as in the tests).
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's own icons, bitmaps and animation clips, compiled in with Qt's resource system
// under :/velmoran/icons, :/velmoran/bitmaps and :/velmoran/clips. A resource is found by its
// file name without the extension, matched without regard to case ("Faces" finds
// bitmaps/FACES.png); any image format Qt reads will do.
//
// A missing resource gives a blank picture (a null icon or pixmap) and a warning on the log,
// so a window still opens; while missing resources are errors it raises ResourceError instead.
class Resources final {
public:
    enum class Kind { Icon, Bitmap, Clip };

    static QIcon icon(const QString& name);
    static QPixmap bitmap(const QString& name);

    // The resource path of a resource, or an empty string when there is none.
    static QString path(Kind kind, const QString& name);

    // Reports a resource that was not found, as the policy below says.
    static void reportMissing(Kind kind, const QString& name);

    static void setMissingIsError(bool error);
    static bool missingIsError();

    Resources() = delete;
};

} // namespace gui
