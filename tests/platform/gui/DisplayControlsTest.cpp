/*
 * Exercises the display controls of a data window built from one template: a rich edit, a tree
 * view, a hidden group box, a fixed bitmap and icon, a vertical slider, a progress bar and an
 * animation. Each fixture test opens a fresh DisplayControlsWindow, whose handler overrides append
 * short strings to its events list, so a test can check both a control's state and which handlers
 * ran, in order. Reader actions go through the testing Driver (select, double click, slide, key
 * press, clock advance), while calls the test makes on a control directly are expected to run no
 * handler.
 */
#include "platform/gui/Animation.h"
#include "platform/gui/AnimationWidget.h"
#include "platform/gui/ControlKinds.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/PictureWidget.h"
#include "platform/gui/ProgressBarControl.h"
#include "platform/gui/Resources.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Template.h"
#include "platform/gui/TreeView.h"
#include "platform/gui/testing/Driver.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace gui;

// Each control row gives an id, a name, a kind, a resource name, a position and size, and style
// flags. The group box is hidden and only marks a rectangle; the bitmap row starts just inside it,
// at 206,11, and the picture test moves it onto the box's rectangle.
const Template kControls{
    "DisplayControlsTest", "Controls", 0, 0, 320, 200, {}, style::None,
    {
        {100, "RTFTEXT", kind::RichEdit, "", 5, 5, 150, 60,
         style::ReadOnly | style::MultiLine | style::Border | style::VScroll},
        {101, "TREEVIEW1", kind::TreeView, "", 5, 70, 150, 120, style::Border},
        {102, "FRAMEONLY", kind::GroupBox, "", 200, 5, 47, 43, style::Hidden},
        {103, "FIXEDBITMAP1", kind::FixedBitmap, "TestPicture", 206, 11, 34, 24,
         style::RaisedEdge},
        {104, "FIXEDICON1", kind::FixedIcon, "TestIcon", 260, 5, 20, 20, style::None},
        {105, "VERTICALSLIDER1", kind::VerticalSlider, "", 200, 60, 20, 60, style::None},
        {106, "PROGRESS", kind::ProgressBar, "", 200, 130, 100, 10, style::None},
        {107, "ANIMATION1", kind::Animation, "TestClip", 260, 60, 40, 40,
         style::Centred | style::Transparent},
    }};

// A window holding one control of each kind; it records the events its controls run.
class DisplayControlsWindow final : public DataWindow {
public:
    explicit DisplayControlsWindow(Window* owner = nullptr)
        : DataWindow(owner, kControls)
    {
        // Controls are built by init, which is also where a missing resource throws, as the
        // missing-bitmap test shows; calling it here gives every test a fully built window.
        init();
    }

    // One string per handler call, in the order the calls arrive; tests compare the whole list, so
    // an extra handler call fails them.
    std::vector<std::string> events;

    void TREEVIEWSELECTIONCHANGED(const ControlEvent& event) override
    {
        auto& tree = static_cast<TreeView&>(event.control);
        // The item text is kept as is, trailing space included.
        events.push_back("select " + TreeView::itemText(tree.selectedItem()).toStdString());
    }
    // The expansion state is read when the handler runs, so "open" after a first double click
    // shows the node was expanded before this ran. A null selection gives " closed".
    void TREEVIEWMOUSEBUTTONDOUBLECLICK(const ControlEvent& event) override
    {
        auto& tree = static_cast<TreeView&>(event.control);
        const TreeView::Item* item = tree.selectedItem();
        events.push_back("double " + TreeView::itemText(item).toStdString()
                         + (item && item->isExpanded() ? " open" : " closed"));
    }
    void MOUSEBUTTONDOWN(const MouseEvent& event) override
    {
        // The position arrives in the window surface's coordinates: a press at 4,4 on the rich
        // edit's viewport is logged offset by where that viewport sits in the surface.
        events.push_back("press " + std::to_string(event.position.x()) + ","
                         + std::to_string(event.position.y()));
    }
    void VERTICALSLIDE(const ControlEvent& event) override
    {
        // The slider's position after the move, so a slide to 2 logs "slide 2".
        events.push_back("slide " + std::to_string(static_cast<Slider&>(event.control).position()));
    }
};

class DisplayControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh window per test means events starts empty; settle runs the work queued by show
        // before the test acts.
        window = new DisplayControlsWindow;
        window->show();
        driver.settle();
    }

    gui::testing::Driver driver;
    DisplayControlsWindow* window = nullptr;
};

// RTF as the program stores it: a font table, a plain paragraph set in \fs16, a bold word and a
// second paragraph. value() must return this text unchanged while plainText drops all markup.
const QString kProgramRtf = QStringLiteral(
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
    "{\\f1\\froman\\fcharset2 SYMBOL;}}\r\n\\deflang1033\\pard\\plain\\f0 \\fs16"
    "Main {\\b text}\r\n\\par \\pardthe end\r\n\\par }\r\n");

TEST_F(DisplayControls, RichEditShowsRtfAsFormattedTextAndGivesPlainTextBack)
{
    // Control lookup ignores case, so "RtfText" finds the RTFTEXT row.
    auto& edit = window->control<RichEdit>("RtfText");
    EXPECT_TRUE(edit.edit()->isReadOnly());
    edit.setParagraphAlignment(RichEdit::Alignment::Left);
    edit.addOptions(RichEdit::AutoVScroll | RichEdit::ReadOnly);
    // addOptions adds flags; afterwards the options are exactly these two.
    EXPECT_EQ(edit.options(), RichEdit::AutoVScroll | RichEdit::ReadOnly);

    edit.setValue(kProgramRtf);
    // value() gives back the RTF source that was set, not a rebuilt version of the document.
    EXPECT_EQ(edit.value(), kProgramRtf);
    EXPECT_EQ(edit.plainText(), "Main text\nthe end\n");
    // The driver reads what is on screen, which matches plainText, each paragraph ending in a
    // newline.
    EXPECT_EQ(driver.shown(*window, "RTFTEXT"), "Main text\nthe end\n");
    const QTextBlock first = edit.edit()->document()->begin();
    // RTF counts \fs in half points, so \fs16 renders as 8 point.
    EXPECT_EQ(first.begin().fragment().charFormat().fontPointSize(), 8.0);
}

TEST_F(DisplayControls, APressOnTheTextOfARichEditReachesTheWindow)
{
    auto& edit = window->control<RichEdit>("RTFTEXT");
    edit.setValue(kProgramRtf);
    QWidget* text = edit.edit()->viewport();
    const QPoint at(4, 4);
    // The point the handler must receive: the viewport's 4,4 mapped into the window surface.
    const QPoint inWindow = text->mapTo(window->surface(), at);
    QMouseEvent press(QEvent::MouseButtonPress, at, text->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so events is filled when it returns.
    QApplication::sendEvent(text, &press);
    EXPECT_EQ(window->events, std::vector<std::string>{"press " + std::to_string(inWindow.x())
                                                       + "," + std::to_string(inWindow.y())});
}

TEST(WindowPresses, APressOnTheFrameAroundAChildWindowReachesItInItsOwnCoordinates)
{
    gui::testing::Driver driver;
    auto* shell = new ShellWindow(nullptr);
    shell->show();
    auto* child = new DisplayControlsWindow(shell);
    child->show();
    driver.settle();
    QWidget* frame = child->frameWidget();
    ASSERT_NE(frame, child->surface()) << "an MDI child has a frame of its own";
    const QPoint at(8, 6); // on the caption, outside the surface
    // Mapped through global coordinates, since the press lands on the frame, outside the surface
    // it is measured against.
    const QPoint inWindow = child->surface()->mapFromGlobal(frame->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, frame->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(frame, &press);
    ASSERT_EQ(child->events.size(), 1u);
    EXPECT_EQ(child->events[0], "press " + std::to_string(inWindow.x()) + "," + std::to_string(inWindow.y()));
    // Destroying the shell takes the child with it; settle lets the deletion happen before the
    // driver goes.
    shell->destroy();
    driver.settle();
}

TEST_F(DisplayControls, RichEditShowsOtherTextAsPlainTextInItsAlignment)
{
    auto& edit = window->control<RichEdit>("RTFTEXT");
    edit.setParagraphAlignment(RichEdit::Alignment::Center);
    const QString message = "No citations available for the Fuzzy Selection.";
    // Text that is not RTF is shown as it is, as one plain paragraph.
    edit.setValue(message);
    EXPECT_EQ(edit.plainText(), message);
    EXPECT_EQ(edit.edit()->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
    // A new alignment also changes the paragraph already shown.
    edit.setParagraphAlignment(RichEdit::Alignment::Right);
    EXPECT_EQ(edit.edit()->document()->begin().blockFormat().alignment(), Qt::AlignRight);
    edit.setValue(" ");
    // A lone space stays a space, not trimmed to empty.
    EXPECT_EQ(edit.plainText(), " ");
}

// The category tree of the disciplinary window, in small.
struct CategoryTree {
    // Only a reference is held, so the view must outlive the helper.
    TreeView& tree;
    // Items as addItem returned them, kept so tests can compare identity.
    TreeView::Item* root;
    TreeView::Item* node;
    TreeView::Item* link;

    explicit CategoryTree(TreeView& view)
        : tree(view)
    {
        // Every image is held at 20 by 20, which the tree test checks on the view's icon size and
        // on an item's icon.
        ImageList images(QSize(20, 20));
        images.add(Resources::icon("TestIcon"));
        images.add(Resources::bitmap("TestPicture"));
        images.add(Resources::bitmap("TestStrip"));
        images.add(Resources::icon("TestIcon"));
        tree.setImageList(images);
        // The root has no parent item; the last argument makes it bold, and its name is the one
        // its child gives as parent.
        root = tree.addItem(nullptr, "Disciplinary orientations", "DISCIPLINES_MASTER", 1, true);
        // Parent names match whatever their case: "disciplines_master" finds the root and "ARTS"
        // below finds the node named "Arts".
        node = tree.addItem("disciplines_master", "Arts ", "Arts", 2);
        link = tree.addItem("ARTS", "A gallery site ", {}, 4);
        // The second link is not kept; tests reach it by its text.
        tree.addItem("ARTS", "A museum site ", {}, 4);
    }
};

TEST_F(DisplayControls, TreeBuildsItemsUnderTheirParentsByName)
{
    CategoryTree t(window->control<TreeView>("TreeView1"));
    ASSERT_NE(t.node, nullptr);
    ASSERT_NE(t.link, nullptr);
    // Only the root is top level and the node is its only child, so each item went under the
    // parent it named.
    EXPECT_EQ(t.tree.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(t.root->childCount(), 1);
    EXPECT_EQ(t.node->child(0), t.link);
    EXPECT_EQ(TreeView::itemText(t.link), "A gallery site ");
    EXPECT_TRUE(TreeView::isBold(t.root));
    EXPECT_FALSE(TreeView::isBold(t.node));
    EXPECT_EQ(t.tree.tree()->iconSize(), QSize(20, 20));
    EXPECT_EQ(t.link->icon(0).availableSizes().value(0), QSize(20, 20));
    // A parent name that matches nothing adds nothing and returns null.
    EXPECT_EQ(t.tree.addItem("NOSUCHNODE", "lost"), nullptr);
    // Every item, in tree order: root, node, then the node's two links.
    EXPECT_EQ(driver.lines(*window, "TREEVIEW1"),
              QStringList({"Disciplinary orientations", "Arts ", "A gallery site ",
                           "A museum site "}));

    // A second node of the same name: children go under the first.
    t.tree.addItem(t.root, "Arts again", "Arts", 2);
    // findItem also ignores case and, with two items named Arts, returns the one added first.
    EXPECT_EQ(t.tree.findItem("arts"), t.node);

    TreeView::setItemValue(t.link, 7);
    EXPECT_EQ(TreeView::itemValue(t.link).toInt(), 7);

    // Built by the program: collapsed, nothing selected, no event.
    EXPECT_FALSE(t.root->isExpanded());
    EXPECT_EQ(t.tree.selectedItem(), nullptr);
    // expandItem and selectItem act silently; the empty events list below shows neither ran a
    // handler.
    t.tree.expandItem(t.root);
    EXPECT_TRUE(t.root->isExpanded());
    t.tree.selectItem(t.node);
    EXPECT_EQ(t.tree.selectedItem(), t.node);
    EXPECT_TRUE(window->events.empty());
}

TEST_F(DisplayControls, TreeSelectionByTheReaderRunsItsHandlerAndShowsTheSelectedImage)
{
    CategoryTree t(window->control<TreeView>("TREEVIEW1"));
    // The link's icon before any selection, kept for comparison.
    const QImage plain = t.link->icon(0).pixmap(20, 20).toImage();
    // The driver picks the item by its visible text as a reader would, so the handler runs once
    // and the branches above the item get opened.
    driver.selectTreeItem(*window, "TREEVIEW1", "A gallery site ");
    EXPECT_EQ(window->events, std::vector<std::string>{"select A gallery site "});
    EXPECT_EQ(driver.shown(*window, "TREEVIEW1"), "A gallery site ");
    EXPECT_TRUE(t.node->isExpanded()); // the reader opened the branches to reach it

    // From here the link shows image 3 while selected and its own image otherwise.
    t.tree.setSelectedImage(t.link, 3); // the open folder while selected
    const QImage selected = t.link->icon(0).pixmap(20, 20).toImage();
    EXPECT_NE(selected, plain);

    driver.selectTreeItem(*window, "TREEVIEW1", "Arts ");
    // Moving the selection away gives the link back its own image.
    EXPECT_EQ(t.link->icon(0).pixmap(20, 20).toImage(), plain);
    EXPECT_EQ(TreeView::selectedImage(t.node), 2); // its own image while none is set
    driver.selectTreeItem(*window, "TREEVIEW1", "A gallery site ");
    // Selecting it again brings the selected image back, so the swap follows every change of
    // selection.
    EXPECT_EQ(t.link->icon(0).pixmap(20, 20).toImage(), selected);
}

TEST_F(DisplayControls, TreeDoubleClickExpandsTheNodeBeforeItsHandlerRuns)
{
    CategoryTree t(window->control<TreeView>("TREEVIEW1"));
    driver.doubleClickTreeItem(*window, "TREEVIEW1", "Disciplinary orientations");
    EXPECT_TRUE(t.root->isExpanded());
    ASSERT_FALSE(window->events.empty());
    // A second double click below collapses the root before the handler runs, so the log then says
    // "closed".
    EXPECT_EQ(window->events.back(), "double Disciplinary orientations open");
    driver.doubleClickTreeItem(*window, "TREEVIEW1", "Disciplinary orientations");
    EXPECT_FALSE(t.root->isExpanded());
    EXPECT_EQ(window->events.back(), "double Disciplinary orientations closed");
}

TEST_F(DisplayControls, PictureTakesThePlaceAndSizeOfTheHiddenGroupBox)
{
    auto& picture = window->control<FixedBitmap>("FIXEDBITMAP1");
    const Control& frameOnly = window->control("FRAMEONLY");
    EXPECT_FALSE(frameOnly.widget()->isVisible());
    // The bitmap is 64 by 64, so its drawing shows it scaled to the control.
    EXPECT_EQ(picture.picture().size(), QSize(64, 64));
    // fitTo copies the other control's geometry even though that control is hidden.
    picture.fitTo(frameOnly);
    EXPECT_EQ(picture.geometry(), frameOnly.geometry());

    // Drawn fitted to the control: the bitmap's blue middle in the middle, yellow near its edge.
    const QImage shown = picture.widget()->grab().toImage();
    const QPoint middle(shown.width() / 2, shown.height() / 2);
    EXPECT_EQ(shown.pixel(middle), qRgb(0, 0, 255));
    // With integer division the second point lies height*3/8 above the middle: for a 40-row grab,
    // 15 rows above row 20, near the top edge.
    EXPECT_EQ(shown.pixel(middle.x(), middle.y() - shown.height() * 3 / 8), qRgb(255, 255, 0));

    // The icon keeps its own 32 by 32 size.
    EXPECT_EQ(window->control<FixedIcon>("FIXEDICON1").picture().size(), QSize(32, 32));
}

const Template kMissingPicture{
    "MissingPicture", "", 0, 0, 100, 100, {}, style::None,
    {{100, "FIXEDBITMAP1", kind::FixedBitmap, "NoSuchBitmap", 5, 5, 40, 40, style::None}}};

TEST(FixedBitmap, AMissingBitmapFailsTheWindowInTestsAndIsBlankAtRunTime)
{
    gui::testing::Driver driver;
    auto* failing = new DataWindow(nullptr, kMissingPicture);
    // Missing resources are errors by default, so init throws.
    EXPECT_THROW(failing->init(), ResourceError);
    failing->destroy();

    // The switch is global, so it is turned back on straight after init and later tests still fail
    // on missing resources; the control is left with a null picture.
    Resources::setMissingIsError(false);
    auto* window = new DataWindow(nullptr, kMissingPicture);
    window->init();
    Resources::setMissingIsError(true);
    EXPECT_TRUE(window->control<FixedBitmap>("FIXEDBITMAP1").picture().isNull());
}

TEST_F(DisplayControls, AnimationLoopsOnTheProgramsClock)
{
    auto& animation = window->control<Animation>("ANIMATION1");
    // Three frames 250 ms apart, so after 3 * 250 = 750 ms playback is back at frame 0.
    EXPECT_EQ(animation.frameCount(), 3);
    EXPECT_EQ(animation.animation()->frameInterval(), 250);
    EXPECT_FALSE(animation.isPlaying());
    animation.play();
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_EQ(animation.currentFrame(), 0);
    // advance moves the program's clock, not wall time, so each frame change lands exactly on a
    // 250 ms step.
    driver.advance(250);
    EXPECT_EQ(animation.currentFrame(), 1);
    driver.advance(250);
    EXPECT_EQ(animation.currentFrame(), 2);
    driver.advance(250);
    EXPECT_EQ(animation.currentFrame(), 0); // after the last frame, the first
    animation.stop();
    driver.advance(1000);
    EXPECT_EQ(animation.currentFrame(), 0);
    EXPECT_FALSE(animation.isPlaying());
    // A clip that does not exist throws, like a missing bitmap.
    EXPECT_THROW(animation.open("NOSUCHCLIP"), ResourceError);
}

TEST(AnimationWidget, TransparentAndCentredLeavesOutTheClipsBackground)
{
    QWidget toolbar;
    // The toolbar fills with its own solid green, so any pixel the clip leaves out shows that
    // green.
    toolbar.setAutoFillBackground(true);
    QPalette palette = toolbar.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 10));
    toolbar.setPalette(palette);
    toolbar.resize(64, 64);
    auto* animation = new AnimationWidget(&toolbar);
    animation->setGeometry(0, 0, 64, 64);
    animation->setCentred(true);
    animation->setTransparent(true);
    ASSERT_TRUE(animation->open("TestClip"));
    animation->advance(); // frame 1: a blue bar at x 16..23 of the frame
    // Grabbing the parent draws the animation over the toolbar's background, so transparency shows
    // in the result.
    const QImage shown = toolbar.grab().toImage();
    EXPECT_EQ(shown.pixel(16 + 18, 32), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(16 + 2, 32), qRgb(10, 200, 10)); // the clip's white left out
}

TEST_F(DisplayControls, VerticalSliderHasItsLowestPositionAtTheTop)
{
    auto& slider = window->control<Slider>("VERTICALSLIDER1");
    slider.setRange(0, 3);
    // Range and position set by the program run no handler, as the next check confirms.
    slider.setPosition(0);
    EXPECT_TRUE(window->events.empty()); // the program's own settings run no handler
    // Inverted appearance puts the lowest value at the top, so moving down raises the position:
    // Down from 2 gives 3.
    EXPECT_TRUE(slider.slider()->invertedAppearance());
    EXPECT_EQ(slider.slider()->orientation(), Qt::Vertical);
    EXPECT_EQ(slider.slider()->tickInterval(), 1);
    driver.slide(*window, "VERTICALSLIDER1", 2);
    EXPECT_EQ(slider.position(), 2);
    EXPECT_EQ(window->events, std::vector<std::string>{"slide 2"});
    // Key presses go to the focused widget, so the slider needs focus first.
    slider.setFocus();
    driver.pressKey(*window, QKeySequence(Qt::Key_Down));
    EXPECT_EQ(slider.position(), 3);
}

TEST_F(DisplayControls, ProgressBarAdvancesByItsUnitAndStopsAtTheEnd)
{
    auto& bar = window->control<ProgressBarControl>("PROGRESS");
    bar.setRange(1, 10);
    bar.setUnitSize(2);
    // The position starts at the low end of the range.
    EXPECT_EQ(bar.position(), 1);
    bar.advance();
    // Each advance adds the unit size: 1 + 2 = 3.
    EXPECT_EQ(bar.position(), 3);
    for (int i = 0; i < 10; ++i)
        bar.advance();
    // Ten more advances would pass 20, but the position stops at the range's end of 10.
    EXPECT_EQ(bar.position(), 10);
}

} // namespace
