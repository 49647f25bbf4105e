#pragma once

#include "splash/QuotationPage.h"

namespace splash {

// The thirty quotation pages, one a day of the month from 1 to 30 (SplashTable.cpp gives the
// day, timer and hold of each; src/resources/SplashTemplates.cpp its lines). Each is built from
// the template of its name and shown as every start-up page is (SplashPage).

// Day 1.
class DESMIR2 final : public QuotationPage {
public:
    explicit DESMIR2(gui::Window* ownerWindow);
};

// Day 2.
class IVRANDOL final : public QuotationPage {
public:
    explicit IVRANDOL(gui::Window* ownerWindow);
};

// Day 3.
class JAPAN final : public QuotationPage {
public:
    explicit JAPAN(gui::Window* ownerWindow);
};

// Day 4.
class BRESKO1 final : public QuotationPage {
public:
    explicit BRESKO1(gui::Window* ownerWindow);
};

// Day 5.
class TORQUIN final : public QuotationPage {
public:
    explicit TORQUIN(gui::Window* ownerWindow);
};

// Day 6.
class KINTREL final : public QuotationPage {
public:
    explicit KINTREL(gui::Window* ownerWindow);
};

// Day 7.
class ZARVIL final : public QuotationPage {
public:
    explicit ZARVIL(gui::Window* ownerWindow);
};

// Day 8.
class GLAVRO final : public QuotationPage {
public:
    explicit GLAVRO(gui::Window* ownerWindow);
};

// Day 9.
class LUMBRECK final : public QuotationPage {
public:
    explicit LUMBRECK(gui::Window* ownerWindow);
};

// Day 10.
class TASCORN final : public QuotationPage {
public:
    explicit TASCORN(gui::Window* ownerWindow);
};

// Day 11.
class NESKATOR final : public QuotationPage {
public:
    explicit NESKATOR(gui::Window* ownerWindow);
};

// Day 12.
class PELTRO final : public QuotationPage {
public:
    explicit PELTRO(gui::Window* ownerWindow);
};

// Day 13.
class VOSTRANE final : public QuotationPage {
public:
    explicit VOSTRANE(gui::Window* ownerWindow);
};

// Day 14.
class PRAVOK final : public QuotationPage {
public:
    explicit PRAVOK(gui::Window* ownerWindow);
};

// Day 15.
class QUERVO final : public QuotationPage {
public:
    explicit QUERVO(gui::Window* ownerWindow);
};

// Day 16.
class BRESKO2 final : public QuotationPage {
public:
    explicit BRESKO2(gui::Window* ownerWindow);
};

// Day 17.
class MURVEX final : public QuotationPage {
public:
    explicit MURVEX(gui::Window* ownerWindow);
};

// Day 18.
class WERSPAN final : public QuotationPage {
public:
    explicit WERSPAN(gui::Window* ownerWindow);
};

// Day 19.
class SANDRIX final : public QuotationPage {
public:
    explicit SANDRIX(gui::Window* ownerWindow);
};

// Day 20.
class ORBESK final : public QuotationPage {
public:
    explicit ORBESK(gui::Window* ownerWindow);
};

// Day 21.
class FENDRAVO final : public QuotationPage {
public:
    explicit FENDRAVO(gui::Window* ownerWindow);
};

// Day 22.
class DESMIR final : public QuotationPage {
public:
    explicit DESMIR(gui::Window* ownerWindow);
};

// Day 23.
class DOSK final : public QuotationPage {
public:
    explicit DOSK(gui::Window* ownerWindow);
};

// Day 24.
class VELUNDREK final : public QuotationPage {
public:
    explicit VELUNDREK(gui::Window* ownerWindow);
};

// Day 25.
class MEVRIL final : public QuotationPage {
public:
    explicit MEVRIL(gui::Window* ownerWindow);
};

// Day 26.
class YULMERASK final : public QuotationPage {
public:
    explicit YULMERASK(gui::Window* ownerWindow);
};

// Day 27.
class TILKARN final : public QuotationPage {
public:
    explicit TILKARN(gui::Window* ownerWindow);
};

// Day 28.
class CORVASH final : public QuotationPage {
public:
    explicit CORVASH(gui::Window* ownerWindow);
};

// Day 29.
class HUSTRAVEN final : public QuotationPage {
public:
    explicit HUSTRAVEN(gui::Window* ownerWindow);
};

// Day 30.
class ASKRO final : public QuotationPage {
public:
    explicit ASKRO(gui::Window* ownerWindow);
};

} // namespace splash
