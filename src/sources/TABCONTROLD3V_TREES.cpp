/*
 * Builds the two tree pages of the disciplinary link window from the category and topic tables in
 * the application state. Each derived constructor calls initPage, which registers the button
 * handlers, runs PREINIT and build(), sets tips, caption and icons, and runs POSTINIT. POSTINIT
 * loads the four images and calls the derived BUILDTREEDATA, which adds the root, one node per
 * name and the links under each node. The header list filled during that build later tells a
 * header item from a link item, both when a selection changes an image and when Fetch looks a link
 * up by its text.
 */
#include "sources/TABCONTROLD3V_TREES.h"

#include "app/Images.h"
#include "app/State.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/TreeView.h"
#include "platform/rtl/Text.h"
#include "resources/DisciplinaryTemplates.h"
#include "sources/ADD_ADDITION.h"
#include "sources/DiscLinkTable.h"

#include <QSize>

namespace sources {

namespace {

// Positions in the trees' image lists.
constexpr int kRootImage = 1;
// The node image and the two link images follow the root, counting from 1, in the order addImages
// adds them.
constexpr int kNodeImage = 2;
constexpr int kOpenLinkImage = 3;
constexpr int kLinkImage = 4;

QString qs(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Nothing happens here beyond the base: the setup waits for initPage, called from each derived
// constructor's body, where the calls to addImages, BUILDTREEDATA and headers reach the derived
// overrides rather than the pure declarations.
DiscTreePage::DiscTreePage(gui::Window* discWindow, const gui::Template& pageTemplate)
    : gui::DataWindow(discWindow, pageTemplate)
{
}

void DiscTreePage::initPage(const QString& className, const QString& treeTip)
{
    // Apart from the class name, the tree's tip is the only text that differs between the two
    // pages.
    on("FETCHBUTTON", &DiscTreePage::FETCHBUTTON);
    on("ADDLINKBUTTON", &DiscTreePage::ADDLINKBUTTON);
    on("CANCELBUTTON", &DiscTreePage::CANCELBUTTON);

    PREINIT();
    build();
    control("CANCELBUTTON").setToolTip(QStringLiteral("Close this display of available links"));
    control("FETCHBUTTON").setToolTip(QStringLiteral("Move to the web and display the selected item"));
    control("ADDLINKBUTTON").setToolTip(QStringLiteral("Add your own link to this display of links"));
    control("TREEVIEW1").setToolTip(treeTip);
    setCaption(QString());
    setLabel({className, QString(), {}, {}});
    setIcon(app::DARKBLUE());
    setSmallIcon(app::DISCIP16());
    POSTINIT();
}

void DiscTreePage::POSTINIT()
{
    // The images are given to the tree before BUILDTREEDATA adds the items that name them by
    // position.
    gui::ImageList images(QSize(20, 20));
    addImages(images);
    auto& tree = control<gui::TreeView>("TREEVIEW1");
    tree.setImageList(images);
    BUILDTREEDATA();
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
}

void DiscTreePage::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    control("TREEVIEW1").show();
}

// A link item shows the open folder once selected; the root and the nodes keep their image.
void DiscTreePage::TREEVIEWSELECTIONCHANGED(const gui::ControlEvent& event)
{
    gui::DataWindow::TREEVIEWSELECTIONCHANGED(event);
    auto& tree = control<gui::TreeView>("TREEVIEW1");
    // With nothing selected there is nothing to restyle.
    gui::TreeView::Item* item = tree.selectedItem();
    if (!item)
        return;
    // The header texts are those that BUILDTREEDATA recorded for the root and the nodes; any other
    // item is a link.
    if (!isHeaderText(headers(), gui::TreeView::itemText(item).toStdString()))
        tree.setSelectedImage(item, kOpenLinkImage);
}

void DiscTreePage::TREEVIEWMOUSEBUTTONDOUBLECLICK(const gui::ControlEvent& event)
{
    // A double click on any item acts as Fetch, so a double-clicked header opens nothing.
    gui::DataWindow::TREEVIEWMOUSEBUTTONDOUBLECLICK(event);
    FETCHBUTTON();
}

// The selected link, found by its trimmed text: the first entry whose description begins with
// it. The root, a node, or a text no description begins with opens nothing.
void DiscTreePage::FETCHBUTTON()
{
    gui::TreeView::Item* item = control<gui::TreeView>("TREEVIEW1").selectedItem();
    if (!item)
        return;
    // The text is trimmed at both ends before both the header test and the lookup.
    const std::string text = rtl::alltrim(gui::TreeView::itemText(item).toStdString());
    if (isHeaderText(headers(), text))
        return;
    if (const auto entry = findDiscEntry(text))
        openDiscLink(*entry, text, ClipTitle::BeforeHandoff);
}

void DiscTreePage::ADDLINKBUTTON()
{
    (new ADD_ADDITION(owner()))->show();
}

// Cancel ends the owning window; with no owner nothing happens.
void DiscTreePage::CANCELBUTTON()
{
    if (gui::Window* discWindow = owner())
        discWindow->endWindow();
}

// --- the category tree ------------------------------------------------------------------------

TABCONTROLD3V_PAGE2::TABCONTROLD3V_PAGE2(gui::Window* discWindow)
    : DiscTreePage(discWindow, resources::tabControlD3VPage2())
{
    initPage(QStringLiteral("TABCONTROLD3V_PAGE2"),
             QStringLiteral("Select a disciplinary area, then select an item to display"));
}

void TABCONTROLD3V_PAGE2::addImages(gui::ImageList& images) const
{
    // Image-list order: root picture, node picture, open folder for a selected link, closed folder
    // for a link.
    images.add(app::DISCIP2());
    images.add(app::TOPICS());
    images.add(app::FOLDOPEN());
    images.add(app::FOLDCLOS());
}

void TABCONTROLD3V_PAGE2::BUILDTREEDATA()
{
    const app::State& s = app::state();
    auto& tree = control<gui::TreeView>("TREEVIEW1");
    // headers_ is cleared on every call, so a rebuild starts its header list afresh.
    headers_.clear();
    const QString rootText = QStringLiteral("Disciplinary orientations");
    // The value after the root's text is a fixed word; for each node it is the name trimmed at
    // both ends, while the shown text and the header entry keep the name untrimmed.
    gui::TreeView::Item* root = tree.addItem(nullptr, rootText, QStringLiteral("DISCIPLINES_MASTER"), kRootImage, true);
    headers_.push_back(rootText.toStdString());

    setDiscStatus(QStringLiteral("Preparing discipline-centric display."));
    advanceDiscProgress();

    for (std::size_t i = 0; i < s.aDiscCategoryNames.size(); ++i) {
        const std::string& name = s.aDiscCategoryNames[i];
        gui::TreeView::Item* node = tree.addItem(root, qs(name), qs(rtl::alltrim(name)), kNodeImage);
        headers_.push_back(name);
        // aDiscCategories is read at every index of aDiscTitles, so it must be at least as long. A
        // link goes under each node whose key equals its category, and under none when no key
        // matches. Example: keys {A, B} and link categories {B, A, B} put link 2 under A and links
        // 1 and 3 under B.
        for (std::size_t j = 0; j < s.aDiscTitles.size(); ++j)
            if (s.aDiscCategories[j] == s.aDiscCategoryKeys[i])
                tree.addItem(node, qs(s.aDiscTitles[j]), QString(), kLinkImage);
    }
    advanceDiscProgress();
}

// --- the topic tree ---------------------------------------------------------------------------

TABCONTROLD3V_PAGE3::TABCONTROLD3V_PAGE3(gui::Window* discWindow)
    : DiscTreePage(discWindow, resources::tabControlD3VPage3())
{
    initPage(QStringLiteral("TABCONTROLD3V_PAGE3"),
             QStringLiteral("Select a disciplinary category, then select an item to display"));
}

// The header texts live in the shared state object rather than in the page, and BUILDTREEDATA
// rewrites them there.
std::vector<std::string>& TABCONTROLD3V_PAGE3::headers() { return app::state().aTopicTreeHeaders; }

void TABCONTROLD3V_PAGE3::addImages(gui::ImageList& images) const
{
    images.add(app::TOPICS());
    images.add(app::PHASES());
    images.add(app::FOLDOPEN());
    images.add(app::FOLDCLOS());
}

// A link is listed under each of its topics, once per code that names the node.
void TABCONTROLD3V_PAGE3::BUILDTREEDATA()
{
    app::State& s = app::state();
    auto& tree = control<gui::TreeView>("TREEVIEW1");
    s.aTopicTreeHeaders.clear();
    const QString rootText = QStringLiteral("Granular and cross-grained phases and aspects");
    gui::TreeView::Item* root = tree.addItem(nullptr, rootText, QStringLiteral("TOPICS_MASTER"), kRootImage, true);
    s.aTopicTreeHeaders.push_back(rootText.toStdString());

    setDiscStatus(QStringLiteral("Preparing topical display. "));
    // The status switches once, at the first topic whose 1-based number exceeds half the count.
    // With 7 topics half is 3 and the switch comes at the fourth; with 1 topic it comes at the
    // first; with none, never.
    const std::size_t half = s.aDiscTopicNames.size() / 2;
    bool pastHalf = false;
    for (std::size_t i = 0; i < s.aDiscTopicNames.size(); ++i) {
        if (!pastHalf && i + 1 > half) {
            pastHalf = true;
            setDiscStatus(QStringLiteral("Preparing alphabetical-scan display."));
            advanceDiscProgress();
        }
        const std::string& name = s.aDiscTopicNames[i];
        const std::string& code = s.aDiscTopicKeys[i];
        gui::TreeView::Item* node = tree.addItem(root, qs(name), qs(rtl::alltrim(name)), kNodeImage);
        s.aTopicTreeHeaders.push_back(name);
        // aDiscMin1, aDiscMin2 and aDiscMin3 are read at every index of aDiscTitles. Codes are
        // compared exactly, untrimmed, so a link that holds the node's code in two of its three
        // columns appears twice under that node.
        for (std::size_t j = 0; j < s.aDiscTitles.size(); ++j)
            for (const auto* codes : {&s.aDiscMin1, &s.aDiscMin2, &s.aDiscMin3})
                if ((*codes)[j] == code)
                    tree.addItem(node, qs(s.aDiscTitles[j]), QString(), kLinkImage);
    }
    advanceDiscProgress();
}

} // namespace sources
