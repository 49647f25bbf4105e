#pragma once
// The icon and bitmap classes: each makes a new picture object from the program's resource of
// its own name (FACES_BITMAP from "Faces"), so a window takes its icons by naming the class:
// setSmallIcon(VORNSMAL()). Nothing is cached; every object is made afresh. A missing resource
// is reported by gui::Resources. What each picture shows and where the windows use it:
// src/resources/README.md.

#include <QIcon>
#include <QPixmap>

namespace app {

// An icon of the program's resources, by name.
class IconResource : public QIcon {
protected:
    explicit IconResource(const char* resourceName);
};

// A bitmap of the program's resources, by name.
class BitmapResource : public QPixmap {
protected:
    explicit BitmapResource(const char* resourceName);
};

class FACES_BITMAP final : public BitmapResource {
public:
    FACES_BITMAP();
};
class PHASES final : public IconResource {
public:
    PHASES();
};
class TOPICS final : public IconResource {
public:
    TOPICS();
};
class FEW final : public IconResource {
public:
    FEW();
};
class FOLDCLOS final : public IconResource {
public:
    FOLDCLOS();
};
class FLTIMAGE final : public IconResource {
public:
    FLTIMAGE();
};
class DARKBLUE final : public IconResource {
public:
    DARKBLUE();
};
class VORNSMAL final : public IconResource {
public:
    VORNSMAL();
};
class RIBBFLT final : public BitmapResource {
public:
    RIBBFLT();
};
class RIBBNEXT final : public BitmapResource {
public:
    RIBBNEXT();
};
class NEXTROBUST final : public IconResource {
public:
    NEXTROBUST();
};
class RIBBJRL final : public BitmapResource {
public:
    RIBBJRL();
};
class FLTROBUST final : public IconResource {
public:
    FLTROBUST();
};
class FOLDOPEN final : public IconResource {
public:
    FOLDOPEN();
};
class NEXT32 final : public IconResource {
public:
    NEXT32();
};
class TRACE final : public IconResource {
public:
    TRACE();
};
class JRL32BM final : public BitmapResource {
public:
    JRL32BM();
};
class JRL32 final : public IconResource {
public:
    JRL32();
};
class FLT32BM final : public BitmapResource {
public:
    FLT32BM();
};
class NEXT32BM final : public BitmapResource {
public:
    NEXT32BM();
};
class FREQ24BM final : public BitmapResource {
public:
    FREQ24BM();
};
class CLIP32BM final : public BitmapResource {
public:
    CLIP32BM();
};
class FUTURE24BM final : public BitmapResource {
public:
    FUTURE24BM();
};
class FREQ16 final : public IconResource {
public:
    FREQ16();
};
class RIBBURL final : public BitmapResource {
public:
    RIBBURL();
};
class RIBBON final : public BitmapResource {
public:
    RIBBON();
};
class URL32BM final : public BitmapResource {
public:
    URL32BM();
};
class DISCIP2 final : public IconResource {
public:
    DISCIP2();
};
class JRL16 final : public IconResource {
public:
    JRL16();
};
class DISCIP16 final : public IconResource {
public:
    DISCIP16();
};

} // namespace app
