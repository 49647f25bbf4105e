/*
 * Builds a quotation page from its template, then dresses each fixed text in control-id order.
 * Each line gets black text on a white brush and a 10-point font, with italic for the last line,
 * and is kept on one line. The page surface is painted white.
 */
#include "splash/QuotationPage.h"

#include "platform/gui/Color.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/Font.h"
#include "platform/gui/Names.h"
#include "splash/OneLineText.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace splash {

QuotationPage::QuotationPage(gui::Window* ownerWindow, std::string_view className)
    : SplashPage(ownerWindow, className)
{
    PREINIT();
    build();
    dress(className);
    placeOnScreen();
    POSTINIT();
}

void QuotationPage::dress(std::string_view className)
{
    for (gui::Control* control : controls())
        if (auto* line = dynamic_cast<gui::FixedText*>(control))
            lines_.push_back(line);
    // Sorting by id fixes which line is last, and so which one is italic, whatever order
    // controls() yields.
    std::sort(lines_.begin(), lines_.end(),
              [](const gui::FixedText* a, const gui::FixedText* b) { return a->id() < b->id(); });

    const gui::Font regular{QStringLiteral("MS Sans Serif"), 10};
    gui::Font italic = regular;
    italic.italic = true;
    const QColor brush = gui::predefinedColor(gui::color::White);
    const int pageWidth = size().width();

    for (gui::FixedText* line : lines_) {
        line->setLabel({line->name(), line->caption(), QString(), QString()});
        line->setTextColor(gui::predefinedColor(gui::color::Black));
        line->setBackground(brush);
        // The comparison is by pointer, so only the highest-id line is italic. back() is reached
        // only inside the loop, where lines_ is non-empty.
        line->setFont((line == lines_.back() ? italic : regular).toQFont());
        keepOnOneLine(*line, pageWidth);
    }

    setCaption(QString());
    QWidget* ground = surface();
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, brush);
    ground->setPalette(palette);
    ground->setAutoFillBackground(true);
    setLabel({gui::canonicalName(className), QString(), QString(), QString()});
}

} // namespace splash
