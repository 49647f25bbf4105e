// The thirty quotation pages as built: template, texts, fonts, colours and labels.
#include "Sheets.h"

#include "platform/gui/Color.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/Font.h"
#include "platform/gui/Template.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "splash/OneLineText.h"
#include "splash/QuotationPage.h"
#include "splash/SplashWindows.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every quotation page's loading line must read exactly this text.
constexpr const char* kLoadingLine = "Loading Velmoran . . . . .";

class QuotationPages : public ::testing::Test {
protected:
    QuotationPages() { splash::registerSplashWindows(); }

    // Builds the page by class name and throws with that name when nothing is built or the window
    // is not a QuotationPage.
    splash::QuotationPage& make(const QString& className)
    {
        gui::Window* window = gui::windowclasses::create(className.toStdString(), nullptr);
        auto* page = dynamic_cast<splash::QuotationPage*>(window);
        if (!page)
            throw std::runtime_error(className.toStdString() + " is no quotation page");
        return *page;
    }

    gui::testing::Driver driver_;
};

// Converts a box in dialog units to pixels with the given page's template units.
QRect pixels(const gui::DialogUnits& units, const QRect& box)
{
    return units.rect(box.x(), box.y(), box.width(), box.height());
}

TEST_F(QuotationPages, EveryPageHasTheTemplateItsSheetGives)
{
    const std::vector<sheet::Lines> all = sheet::lines();
    // The sheet must list thirty pages of lines; any other count stops the test before pages are
    // compared.
    ASSERT_EQ(all.size(), 30u);
    for (const sheet::Lines& expected : all) {
        SCOPED_TRACE(expected.className.toStdString());
        const sheet::Page row = sheet::page(expected.className);
        splash::QuotationPage& page = make(expected.className);
        const gui::DialogUnits units(page.windowTemplate()->qfont());

        EXPECT_EQ(page.name(), expected.className);
        EXPECT_EQ(page.size(), units.size(row.rect.width(), row.rect.height()));
        // A centred page ignores the sheet's position. Its centre must lie within one pixel of the
        // centre of the primary screen's available area, which allows for rounding when the size
        // difference is odd.
        if (row.centred) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_LE(std::abs(QRect(page.origin(), page.size()).center().x() - screen.center().x()), 1);
            EXPECT_LE(std::abs(QRect(page.origin(), page.size()).center().y() - screen.center().y()), 1);
        } else {
            EXPECT_EQ(page.origin(), QPoint(units.x(row.rect.x()), units.y(row.rect.y())));
        }

        // The expected texts are gathered loading line first, then the quotation from top to
        // bottom, then the attribution. Only the count is compared with page.lines(), and each
        // text is then found by its name.
        std::vector<sheet::Text> texts{expected.loading};
        texts.insert(texts.end(), expected.quotation.begin(), expected.quotation.end());
        texts.push_back(expected.attribution);
        ASSERT_EQ(page.lines().size(), texts.size());
        EXPECT_EQ(static_cast<int>(expected.quotation.size()), row.quotationLines);
        for (const sheet::Text& text : texts) {
            SCOPED_TRACE(text.name.toStdString());
            auto& control = page.control<gui::FixedText>(text.name.toStdString());
            EXPECT_EQ(control.id(), text.id);
            EXPECT_EQ(control.geometry(), pixels(units, text.box));
        }
        // The loading line has the highest id; ids run from 100 without gaps.
        EXPECT_EQ(page.lines().back()->name(), expected.loading.name);
        // For a page with five quotation lines there are seven lines. Their ids must run 100 to
        // 106 in page.lines() order, with the loading line at 106.
        for (std::size_t i = 0; i < page.lines().size(); ++i)
            EXPECT_EQ(page.lines()[i]->id(), 100 + static_cast<int>(i));
    }
}

TEST_F(QuotationPages, TextsFitTheirBoxesOnOneLine)
{
    // Holds the joined quotation of every page checked so far; a page that repeats an earlier
    // page's words fails.
    QSet<QString> quotations;
    for (const sheet::Lines& expected : sheet::lines()) {
        SCOPED_TRACE(expected.className.toStdString());
        splash::QuotationPage& page = make(expected.className);
        EXPECT_EQ(page.control<gui::FixedText>(expected.loading.name.toStdString()).caption(), kLoadingLine);

        QString quotation;
        for (const sheet::Text& text : expected.quotation) {
            const QString line = page.control<gui::FixedText>(text.name.toStdString()).caption();
            EXPECT_FALSE(line.trimmed().isEmpty()) << text.name.toStdString();
            // 63 characters is the longest quotation line allowed.
            EXPECT_LE(line.size(), 63) << line.toStdString();
            // Each line is joined with a trailing space, so the same words split differently still
            // match. For example, "a b" then "c" and "a" then "b c" both give "a b c ".
            quotation += line + ' ';
        }
        EXPECT_FALSE(quotations.contains(quotation)) << "the same quotation twice";
        quotations.insert(quotation);
        EXPECT_FALSE(page.control<gui::FixedText>(expected.attribution.name.toStdString()).caption().trimmed().isEmpty());

        const int pageWidth = page.size().width();
        for (gui::FixedText* line : page.lines()) {
            SCOPED_TRACE(line->caption().toStdString());
            const QRect box = line->geometry();
            // The visible width runs from the box's left edge to its right edge or the page's
            // edge, whichever comes first. Qt's right() is inclusive, so 1 is added.
            const int visible = std::min(box.right() + 1, pageWidth) - box.left();
            EXPECT_LE(splash::textWidth(*line), visible);
            EXPECT_FALSE(static_cast<QLabel*>(line->widget())->wordWrap());
            // The box must be at least one font line high so that the single line is not clipped.
            EXPECT_GE(box.height(), QFontMetrics(line->widget()->font()).height());
        }
    }
}

TEST_F(QuotationPages, LinesAreDressedAlike)
{
    // Only the family of this converted font is compared; the point size is checked as 10
    // directly.
    const QFont regular = gui::Font{"MS Sans Serif", 10}.toQFont();
    for (const sheet::Lines& expected : sheet::lines()) {
        SCOPED_TRACE(expected.className.toStdString());
        splash::QuotationPage& page = make(expected.className);
        EXPECT_EQ(page.caption(), "");
        EXPECT_EQ(page.label().name, expected.className);
        EXPECT_EQ(page.label().caption, "");
        const QPalette ground = page.surface()->palette();
        // The page's window colour must be predefined colour 7, and the page fills its background
        // with it. Each line's Window role must match the same colour.
        EXPECT_EQ(ground.color(QPalette::Window), gui::predefinedColor(7));
        EXPECT_TRUE(page.surface()->autoFillBackground());

        for (gui::FixedText* line : page.lines()) {
            SCOPED_TRACE(line->name().toStdString());
            const bool loading = line->name() == expected.loading.name;
            const bool attribution = line->name() == expected.attribution.name;
            const QFont font = line->widget()->font();
            EXPECT_EQ(font.family(), regular.family());
            EXPECT_EQ(font.pointSize(), 10);
            // Only the loading line is italic and only the attribution is right-aligned; every
            // other line is upright and not right-aligned.
            EXPECT_EQ(font.italic(), loading);
            const Qt::Alignment alignment = static_cast<QLabel*>(line->widget())->alignment();
            EXPECT_EQ(bool(alignment & Qt::AlignRight), attribution);
            EXPECT_EQ(line->widget()->palette().color(QPalette::WindowText), gui::predefinedColor(0));
            EXPECT_EQ(line->widget()->palette().color(QPalette::Window), gui::predefinedColor(7));
            // Each line's label repeats its caption and carries no description and no help
            // context.
            EXPECT_EQ(line->label().caption, line->caption());
            EXPECT_EQ(line->label().description, "");
            EXPECT_EQ(line->label().helpContext, "");
        }
    }
}

} // namespace
