#pragma once

#include "splash/SplashPage.h"

#include <vector>

namespace gui {
class FixedText;
}

namespace splash {

// A quotation page: a loading line, the quotation one line a text, and its attribution, on
// the page's own white ground. Its INIT builds the page from its template and dresses every
// line: 10-point "MS Sans Serif", italic for the loading line (the text of the highest id),
// text colour 0 on a brush of colour 7, a label named after the control with the line's
// text as caption. The thirty page classes (QuotationPages.h) add nothing to it.
class QuotationPage : public SplashPage {
    Q_OBJECT

public:
    // The lines in control-id order; the last is the loading line.
    const std::vector<gui::FixedText*>& lines() const { return lines_; }

protected:
    QuotationPage(gui::Window* ownerWindow, std::string_view className);

private:
    void dress(std::string_view className);

    std::vector<gui::FixedText*> lines_;
};

} // namespace splash
