/*
 * DiscTest extends BrowserTest's setup. It fills app::state's parallel web-source arrays and code
 * lists from a five-row catalogue. It also writes a settings store whose category names sit from
 * record 71 on and whose topic names from record 151 on, each as a code, a blank and a name. Tests
 * can replace either with setCatalogue or setSettings before building. They can add their own
 * sites to the trace table, open the window through the menu command, and reach its pages, tree
 * items and recorded navigations by name.
 */
#pragma once
// The browser tests' frame and trace tables, plus a small web-source catalogue and settings
// store for the disciplinary web-link window and its dialogs.

#include "BrowserFixture.h"

#include "platform/gui/ListBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/TreeView.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "sources/DiscLinkTable.h"

#include <QTreeWidgetItem>

#include <string>
#include <vector>

namespace disctest {

using namespace browsertest;

// The caption that both the window and its label are expected to carry.
const QString kDiscCaption = "Discipline-centric web links. . .";

// One catalogue row: description (as stored, with its trailing blank), URL, category, topics.
struct CatalogueRow {
    std::string title;
    std::string url;
    std::string category;
    // Up to three topic codes. An empty code or a single blank means none, and setCatalogue then
    // skips it.
    std::string min1, min2, min3;
};

class DiscTest : public BrowserTest {
protected:
    // The base setup runs first so that the state exists before the catalogue and settings are
    // written into it. Records 73 and 156 name MY and mya, the codes that the own additions are
    // given.
    void SetUp() override
    {
        BrowserTest::SetUp();
        setCatalogue({
            {"Art history archive ", "http://127.0.0.1/art", "HU", "aes", "his", " "},
            {"Astronomy data ", "http://127.0.0.1/astro", "SC", "cos", "dat", "his"},
            {"Biology notes ", "http://127.0.0.1/bio", "SC", "lif", "lif", "lif"},
            {"Chemistry tables ", "http://127.0.0.1/chem", "SC", "dat", " ", " "},
            {"Ethics forum ", "http://127.0.0.1/ethics", "HU", "mor", " ", " "},
        });
        // Categories: records 71 on; topics: records 151 on. Names sort apart from their codes.
        setSettings({{71, "SC Zoology and the sciences"}, {72, "HU Arts and humanities"}, {73, "MY My Additions"},
                     {151, "aes Aesthetics"}, {152, "cos Cosmology"}, {153, "his History"},
                     {154, "lif Life"}, {155, "dat Data"}, {156, "mya My Additions"}});
    }

    // This clears every web source and then appends each row to the six parallel arrays, so index
    // i in every array describes the same row. Codes are added in first-seen order.
    void setCatalogue(const std::vector<CatalogueRow>& rows)
    {
        app::State& s = app::state();
        s.clearWebSources();
        // A code is skipped when an existing code already begins with it. For example, "li" after
        // "lif" is left out, but "lif" after "li" is added.
        const auto addCode = [](std::vector<std::string>& codes, const std::string& code) {
            if (code.empty() || code == " ")
                return;
            for (const auto& c : codes)
                if (rtl::beginsWith(c, code))
                    return;
            codes.push_back(code);
        };
        for (const auto& r : rows) {
            s.aWebSourceTitles.push_back(r.title);
            s.aWebSourceUrls.push_back(r.url);
            s.aWebSourceCategories.push_back(r.category);
            s.aWebSourceMin1.push_back(r.min1);
            s.aWebSourceMin2.push_back(r.min2);
            s.aWebSourceMin3.push_back(r.min3);
            addCode(s.aWebCategoryCodes, r.category);
            addCode(s.aWebTopicCodes, r.min1);
            addCode(s.aWebTopicCodes, r.min2);
            addCode(s.aWebTopicCodes, r.min3);
        }
    }

    // The settings store: 160 records, blank but for the ones given.
    void setSettings(const std::vector<std::pair<int, std::string>>& records, int count = 160)
    {
        auto& settings = app::state().aSettings;
        // Every record is exactly 160 characters. Record numbers are 1-based, so record n lands at
        // index n - 1. The resize pads short text and cuts text longer than 160.
        settings.assign(static_cast<std::size_t>(count), std::string(160, ' '));
        for (const auto& [n, text] : records) {
            std::string padded = text;
            padded.resize(160, ' ');
            settings[static_cast<std::size_t>(n - 1)] = padded;
        }
    }

    void addOwnSite(const std::string& description, const std::string& url)
    {
        // The site is stored at the ADDED_SITE level with today's date and exactly as given. Any
        // trimming is left to buildDiscLinks.
        kb::appendUrlTrace(*app::state().oOvrimDbt, description, url, kb::UrlTraceLevel::ADDED_SITE,
                           rtl::localDate(rtl::clock().now()));
    }

    // The disciplinary window, opened by the frame's menu command.
    gui::Window& openDisc()
    {
        // EXPECT instead of ASSERT lets the failure be reported while the helper still returns the
        // window lookup. settle runs the posted work that builds the window.
        EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::DisciplineProbe));
        m_driver.settle();
        return m_driver.window("DISC3VIEWS");
    }
    gui::Window& page(int n) { return m_driver.window("TABCONTROLD3V_PAGE" + std::to_string(n)); }

    gui::TreeView& tree(int pageNo) { return page(pageNo).control<gui::TreeView>("TREEVIEW1"); }

    // The texts of the children of the tree item with this text.
    QStringList childrenOf(int pageNo, const QString& text)
    {
        QStringList texts;
        // A missing item returns a marker naming the text. A comparison then fails with readable
        // output instead of dereferencing null.
        gui::TreeView::Item* item = tree(pageNo).findItemByText(text);
        if (!item)
            return {"<no item " + text + ">"};
        for (int i = 0; i < item->childCount(); ++i)
            texts << gui::TreeView::itemText(item->child(i));
        return texts;
    }

    QStringList navigations()
    {
        QStringList urls;
        // Null entries among the made controls are skipped. mid(9) drops the nine characters of
        // "Navigate " and keeps the URL.
        for (const auto& made : m_controls.made())
            if (made)
                for (const QString& call : made->calls())
                    if (call.startsWith("Navigate "))
                        urls << call.mid(9);
        return urls;
    }

    // This turns a state list into a QStringList, so a single EXPECT_EQ against a list literal
    // prints both sides on failure.
    static QStringList qlist(const std::vector<std::string>& texts)
    {
        QStringList list;
        for (const auto& t : texts)
            list << QString::fromStdString(t);
        return list;
    }
};

} // namespace disctest
