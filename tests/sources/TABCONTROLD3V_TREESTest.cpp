/*
 * Checks the disc window's category tree (page 2) and topic tree (page 3): their nodes, images and
 * order, and what selecting, double-clicking and Fetch open. Each tree has one bold root with
 * image 1, header nodes with image 2 and link nodes with image 4. Own additions get a header only
 * when a settings record names it. Fetch opens the first description that begins with the selected
 * link's trimmed text. A trimmed text that begins a header name opens nothing. Cancel closes the
 * whole window.
 */
#include "DiscFixture.h"

#include "platform/gui/TabControl.h"

namespace {

using namespace disctest;

class DiscTrees : public DiscTest {};

TEST_F(DiscTrees, CategoryTreeGroupsLinksUnderNamedCategoriesInCodeOrder)
{
    addOwnSite("Local museum", "http://127.0.0.1/museum");
    openDisc();
    gui::TreeView& t = tree(2);
    ASSERT_EQ(t.tree()->topLevelItemCount(), 1);
    gui::TreeView::Item* root = t.tree()->topLevelItem(0);
    EXPECT_EQ(gui::TreeView::itemText(root), "Disciplinary orientations");
    EXPECT_EQ(gui::TreeView::itemName(root), "DISCIPLINES_MASTER");
    EXPECT_TRUE(gui::TreeView::isBold(root));
    EXPECT_EQ(gui::TreeView::image(root), 1);
    // The root's headers include the own additions' "My Additions" beside the catalogue's category
    // headers.
    EXPECT_EQ(childrenOf(2, "Disciplinary orientations"),
              QStringList({"Arts and humanities", "My Additions", "Zoology and the sciences"}));
    EXPECT_EQ(childrenOf(2, "Arts and humanities"), QStringList({"Art history archive ", "Ethics forum "}));
    EXPECT_EQ(childrenOf(2, "My Additions"), QStringList({"Local museum"}));
    EXPECT_EQ(childrenOf(2, "Zoology and the sciences"),
              QStringList({"Astronomy data ", "Biology notes ", "Chemistry tables "}));
    gui::TreeView::Item* link = t.findItemByText("Ethics forum ");
    // Links take image 4 and headers image 2, against the root's 1.
    EXPECT_EQ(gui::TreeView::image(link), 4);
    EXPECT_EQ(gui::TreeView::image(t.findItemByText("Arts and humanities")), 2);
    EXPECT_FALSE(root->isExpanded()) << "the page first shows only the root";
}

TEST_F(DiscTrees, OwnAdditionsHaveNoCategoryNodeWithoutASettingsRecordForIt)
{
    // None of these settings records names the own additions' category, so the category tree makes
    // no header for it. The record "mya Mine" still gives the topic tree a header for them.
    setSettings({{71, "SC Zoology and the sciences"}, {72, "HU Arts and humanities"}, {156, "mya Mine"}});
    addOwnSite("Local museum", "http://127.0.0.1/museum");
    openDisc();
    EXPECT_EQ(childrenOf(2, "Disciplinary orientations"),
              QStringList({"Arts and humanities", "Zoology and the sciences"}));
    EXPECT_EQ(childrenOf(3, "Mine"), QStringList({"Local museum"}));
}

TEST_F(DiscTrees, TopicTreeListsALinkUnderEveryOneOfItsCodes)
{
    addOwnSite("Local museum", "http://127.0.0.1/museum");
    openDisc();
    gui::TreeView::Item* root = tree(3).tree()->topLevelItem(0);
    EXPECT_EQ(gui::TreeView::itemText(root), "Granular and cross-grained phases and aspects");
    EXPECT_EQ(gui::TreeView::itemName(root), "TOPICS_MASTER");
    EXPECT_EQ(childrenOf(3, "Granular and cross-grained phases and aspects"),
              QStringList({"Aesthetics", "Cosmology", "Data", "History", "Life", "My Additions"}));
    EXPECT_EQ(childrenOf(3, "Cosmology"), QStringList({"Astronomy data "}));
    EXPECT_EQ(childrenOf(3, "Data"), QStringList({"Astronomy data ", "Chemistry tables "}));
    EXPECT_EQ(childrenOf(3, "History"), QStringList({"Art history archive ", "Astronomy data "}));
    EXPECT_EQ(childrenOf(3, "Life"), QStringList({"Biology notes ", "Biology notes ", "Biology notes "}))
        << "a link whose three codes are one topic is listed three times";
    EXPECT_EQ(childrenOf(3, "My Additions"), QStringList({"Local museum"}));
    // aTopicTreeHeaders holds the root text first and then each topic header in tree order.
    EXPECT_EQ(qlist(app::state().aTopicTreeHeaders),
              QStringList({"Granular and cross-grained phases and aspects", "Aesthetics", "Cosmology", "Data",
                           "History", "Life", "My Additions"}));
}

TEST_F(DiscTrees, SelectingALinkShowsTheOpenFolderAndHeadersKeepTheirImage)
{
    openDisc();
    gui::Window& p = page(2);
    m_driver.selectTreeItem(p, "TREEVIEW1", "Biology notes ");
    // When selected, a link shows image 3, while a header and the root keep their own images 2 and
    // 1.
    EXPECT_EQ(gui::TreeView::selectedImage(tree(2).findItemByText("Biology notes ")), 3);
    m_driver.selectTreeItem(p, "TREEVIEW1", "Zoology and the sciences");
    EXPECT_EQ(gui::TreeView::selectedImage(tree(2).findItemByText("Zoology and the sciences")), 2);
    m_driver.selectTreeItem(p, "TREEVIEW1", "Disciplinary orientations");
    EXPECT_EQ(gui::TreeView::selectedImage(tree(2).findItemByText("Disciplinary orientations")), 1);
}

TEST_F(DiscTrees, DoubleClickingANodeExpandsItAndOpensNothing)
{
    openDisc();
    gui::Window& p = page(3);
    // A double click on a header expands it. The later Fetch with that header selected opens
    // nothing and writes no trace row.
    m_driver.doubleClickTreeItem(p, "TREEVIEW1", "Life");
    EXPECT_TRUE(tree(3).findItemByText("Life")->isExpanded());
    m_driver.click(p, "FETCHBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("BROWSER"), nullptr);
    EXPECT_TRUE(traceRows().isEmpty());
}

TEST_F(DiscTrees, FetchAndDoubleClickOpenTheSelectedLink)
{
    struct Case {
        const char* name;
        int page;
        bool doubleClick;
    };
    const Case cases[] = {{"category Fetch", 2, false}, {"category double click", 2, true},
                          {"topic Fetch", 3, false},    {"topic double click", 3, true}};
    openDisc();
    // Counts opens across the cases, because each one adds one trace row and one navigation to
    // those of the cases before it.
    int visits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui::Window& p = page(c.page);
        if (c.doubleClick) {
            m_driver.doubleClickTreeItem(p, "TREEVIEW1", "Chemistry tables ");
        } else {
            m_driver.selectTreeItem(p, "TREEVIEW1", "Chemistry tables ");
            m_driver.click(p, "FETCHBUTTON");
        }
        m_driver.settle();
        ++visits;
        EXPECT_EQ(app::state().cUrlToLoad, "http://127.0.0.1/chem");
        EXPECT_EQ(traceRows().size(), visits);
        EXPECT_EQ(navigations().size(), visits);
        EXPECT_NE(m_driver.findWindow("DISC3VIEWS"), nullptr) << "the window stays open";
    }
}

TEST_F(DiscTrees, ALinkThatBeginsLikeAHeaderOpensNothing)
{
    // "Art " trimmed is a leading part of the node "Arts and humanities".
    setCatalogue({{"Art ", "http://127.0.0.1/art", "HU", "aes", " ", " "},
                  {"Ethics forum ", "http://127.0.0.1/ethics", "HU", "mor", " ", " "}});
    openDisc();
    gui::Window& p = page(2);
    m_driver.selectTreeItem(p, "TREEVIEW1", "Art ");
    EXPECT_EQ(gui::TreeView::selectedImage(tree(2).findItemByText("Art ")), 3)
        << "the selection test uses the text with its trailing blank";
    // Fetch trims the text to "Art", which begins the header "Arts and humanities", so the node is
    // taken as a header and nothing opens.
    m_driver.click(p, "FETCHBUTTON");
    m_driver.settle();
    EXPECT_TRUE(traceRows().isEmpty());
    EXPECT_EQ(m_driver.findWindow("BROWSER"), nullptr);
}

TEST_F(DiscTrees, ALinkWhoseTextBeginsAnEarlierDescriptionOpensTheEarlierOne)
{
    // The longer description comes first in the catalogue, so the search for one beginning with
    // "Astro" finds it before the exact "Astro ".
    setCatalogue({{"Astronomy data ", "http://127.0.0.1/astro", "SC", "cos", " ", " "},
                  {"Astro ", "http://127.0.0.1/short", "SC", "cos", " ", " "}});
    openDisc();
    gui::Window& p = page(2);
    m_driver.selectTreeItem(p, "TREEVIEW1", "Astro ");
    m_driver.click(p, "FETCHBUTTON");
    m_driver.settle();
    EXPECT_EQ(app::state().cUrlToLoad, "http://127.0.0.1/astro");
    // The trace row pairs the selected node's trimmed text with the address that was loaded.
    EXPECT_EQ(traceRows(), QStringList({"1:Astro | http://127.0.0.1/astro"}));
}

TEST_F(DiscTrees, CancelClosesTheWholeWindowAndAddLinkOpensTheDialogAboveIt)
{
    gui::Window& disc = openDisc();
    // Add link is pressed on the topic page and Cancel on the category page; both act on the same
    // disc window.
    m_driver.click(page(3), "ADDLINKBUTTON");
    m_driver.settle();
    gui::Window& dialog = m_driver.window("ADD_ADDITION");
    EXPECT_EQ(dialog.owner(), &disc);
    EXPECT_NE(m_driver.findWindow("DISC3VIEWS"), nullptr);

    m_driver.click(page(2), "CANCELBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("DISC3VIEWS"), nullptr);
    EXPECT_FALSE(app::state().lDiscViewOpen);
    // After closing, the DisciplineProbe menu item is enabled.
    EXPECT_TRUE(m_frame->menu()->isItemEnabled(id::DisciplineProbe));
}

} // namespace
