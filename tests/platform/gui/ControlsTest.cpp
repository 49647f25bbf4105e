#include "platform/gui/Animation.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/Resources.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/Slider.h"
#include "platform/gui/TreeView.h"

#include <QGroupBox>
#include <QImage>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

const QString kProgramRtf = QStringLiteral(
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
    "{\\f1\\froman\\fcharset2 SYMBOL;}}\r\n\\deflang1033\\pard\\plain\\f0 \\fs16"
    "Main {\\b text}\r\n\\par \\pardthe end\r\n\\par }\r\n");

TEST(RichEdit, ShowsRtfAsFormattedTextAndGivesPlainTextBack)
{
    gui::RichEdit edit;
    edit.setParagraphAlignment(gui::RichEdit::Alignment::Left);
    edit.addOptions(gui::RichEdit::AutoVScroll | gui::RichEdit::ReadOnly);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.options(), gui::RichEdit::AutoVScroll | gui::RichEdit::ReadOnly);

    edit.setValue(kProgramRtf);
    EXPECT_EQ(edit.value(), kProgramRtf);
    EXPECT_EQ(edit.plainText(), "Main text\nthe end\n");
    const QTextBlock first = edit.document()->begin();
    EXPECT_EQ(first.begin().fragment().charFormat().fontPointSize(), 8.0);
}

TEST(RichEdit, ShowsOtherTextAsPlainTextInItsAlignment)
{
    gui::RichEdit edit;
    edit.setParagraphAlignment(gui::RichEdit::Alignment::Center);
    const QString message = "No citations available for the Fuzzy Selection.";
    edit.setValue(message);
    EXPECT_EQ(edit.plainText(), message);
    EXPECT_EQ(edit.document()->begin().blockFormat().alignment(), Qt::AlignHCenter);

    edit.setValue(" ");
    EXPECT_EQ(edit.plainText(), " ");
    edit.setParagraphAlignment(gui::RichEdit::Alignment::Right);
    EXPECT_EQ(edit.document()->begin().blockFormat().alignment(), Qt::AlignRight);
}

// The category tree of the disciplinary window, in small.
struct CategoryTree {
    gui::TreeView tree;
    gui::TreeView::Item* root;
    gui::TreeView::Item* node;
    gui::TreeView::Item* link;

    CategoryTree()
    {
        gui::ImageList images(QSize(20, 20));
        images.add(gui::Resources::icon("TestIcon"));
        images.add(gui::Resources::bitmap("TestPicture"));
        images.add(gui::Resources::bitmap("TestStrip"));
        images.add(gui::Resources::icon("TestIcon"));
        tree.setImageList(images);
        root = tree.addItem(nullptr, "Disciplinary orientations", "DISCIPLINES_MASTER", 1, true);
        node = tree.addItem("disciplines_master", "Arts ", "Arts", 2);
        link = tree.addItem("ARTS", "A gallery site ", {}, 4);
    }
};

TEST(TreeView, BuildsItemsUnderTheirParentsByName)
{
    CategoryTree t;
    ASSERT_NE(t.node, nullptr);
    ASSERT_NE(t.link, nullptr);
    EXPECT_EQ(t.tree.topLevelItemCount(), 1);
    EXPECT_EQ(t.root->childCount(), 1);
    EXPECT_EQ(t.node->child(0), t.link);
    EXPECT_EQ(gui::TreeView::itemText(t.link), "A gallery site ");
    EXPECT_TRUE(gui::TreeView::isBold(t.root));
    EXPECT_FALSE(gui::TreeView::isBold(t.node));
    EXPECT_EQ(t.tree.iconSize(), QSize(20, 20));
    EXPECT_EQ(t.tree.addItem("NOSUCHNODE", "lost"), nullptr);

    // A second node of the same name: children go under the first.
    t.tree.addItem(t.root, "Arts again", "Arts", 2);
    EXPECT_EQ(t.tree.findItem("arts"), t.node);

    gui::TreeView::setItemValue(t.link, 7);
    EXPECT_EQ(gui::TreeView::itemValue(t.link).toInt(), 7);
}

TEST(TreeView, StartsCollapsedAndExpandsOnRequest)
{
    CategoryTree t;
    EXPECT_FALSE(t.root->isExpanded());
    t.tree.expandItem(t.root);
    EXPECT_TRUE(t.root->isExpanded());
    t.tree.collapseItem(t.root);
    EXPECT_FALSE(t.root->isExpanded());
}

TEST(TreeView, SelectionReportsTheItemAndShowsItsSelectedImage)
{
    CategoryTree t;
    std::vector<gui::TreeView::Item*> reported;
    QObject::connect(&t.tree, &gui::TreeView::selectionChanged,
                     [&](gui::TreeView::Item* item) { reported.push_back(item); });
    EXPECT_EQ(t.tree.selectedItem(), nullptr);

    t.tree.expandItem(t.root);
    t.tree.expandItem(t.node);
    t.tree.selectItem(t.link);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], t.link);
    EXPECT_EQ(t.tree.selectedItem(), t.link);
    const QImage plain = t.link->icon(0).pixmap(20, 20).toImage();

    t.tree.setSelectedImage(t.link, 3); // the open folder while selected
    const QImage selected = t.link->icon(0).pixmap(20, 20).toImage();
    EXPECT_NE(selected, plain);

    t.tree.selectItem(t.node);
    EXPECT_EQ(t.link->icon(0).pixmap(20, 20).toImage(), plain);
    EXPECT_EQ(gui::TreeView::selectedImage(t.node), 2); // its own image while none is set
    t.tree.selectItem(t.link);
    EXPECT_EQ(t.link->icon(0).pixmap(20, 20).toImage(), selected);
}

TEST(TreeView, DoubleClickExpandsANode)
{
    CategoryTree t;
    t.tree.resize(300, 200);
    t.tree.show();
    const QRect rect = t.tree.visualItemRect(t.root);
    const QPointF at = rect.center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, t.tree.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(t.tree.viewport(), &event);
    }
    EXPECT_TRUE(t.root->isExpanded());
}

TEST(FixedBitmap, TakesThePlaceAndSizeOfTheHiddenGroupBox)
{
    QWidget dialog;
    auto* frameOnly = new QGroupBox(&dialog);
    frameOnly->setGeometry(30, 9, 70, 70);
    frameOnly->hide();
    auto* picture = new gui::FixedBitmap(&dialog);
    picture->setGeometry(39, 19, 51, 39);
    picture->loadBitmap("testpicture");
    picture->fitTo(*frameOnly);
    EXPECT_EQ(picture->geometry(), QRect(30, 9, 70, 70));

    // The picture is drawn fitted to the control.
    const QImage shown = picture->grab().toImage();
    EXPECT_EQ(shown.pixel(35, 35), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(3, 3), qRgb(255, 255, 0));
}

TEST(FixedBitmap, ShowsAnIconAndIsBlankForAMissingResourceAtRunTime)
{
    gui::FixedBitmap picture;
    picture.loadIcon("TESTICON");
    EXPECT_EQ(picture.picture().size(), QSize(32, 32));
    EXPECT_THROW(picture.loadBitmap("NOSUCHBITMAP"), gui::ResourceError);
    gui::Resources::setMissingIsError(false);
    picture.loadBitmap("NOSUCHBITMAP");
    gui::Resources::setMissingIsError(true);
    EXPECT_TRUE(picture.picture().isNull());
}

TEST(Animation, LoopsOverTheFramesOfItsClip)
{
    gui::Animation animation;
    animation.resize(32, 32);
    ASSERT_TRUE(animation.open("TestClip"));
    EXPECT_EQ(animation.frameCount(), 3);
    EXPECT_EQ(animation.frameInterval(), 250);
    EXPECT_FALSE(animation.isPlaying());
    animation.play();
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_EQ(animation.currentFrame(), 0);
    animation.advance();
    animation.advance();
    EXPECT_EQ(animation.currentFrame(), 2);
    animation.advance();
    EXPECT_EQ(animation.currentFrame(), 0);
    animation.stop();
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_THROW(animation.open("NOSUCHCLIP"), gui::ResourceError);
}

TEST(Animation, TransparentAndCentredLeavesOutTheBackground)
{
    QWidget toolbar;
    toolbar.setAutoFillBackground(true);
    QPalette palette = toolbar.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 10));
    toolbar.setPalette(palette);
    toolbar.resize(64, 64);
    auto* animation = new gui::Animation(&toolbar);
    animation->setGeometry(0, 0, 64, 64);
    animation->setCentred(true);
    animation->setTransparent(true);
    ASSERT_TRUE(animation->open("TestClip"));
    animation->advance(); // frame 1: a blue bar at x 16..23 of the frame
    const QImage shown = toolbar.grab().toImage();
    EXPECT_EQ(shown.pixel(16 + 18, 32), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(16 + 2, 32), qRgb(10, 200, 10)); // the clip's white left out
}

TEST(Slider, VerticalSliderHasItsLowestPositionAtTheTop)
{
    gui::Slider slider(Qt::Vertical);
    slider.setRange(0, 3);
    EXPECT_EQ(slider.position(), 0);
    EXPECT_TRUE(slider.invertedAppearance());
    EXPECT_EQ(slider.tickInterval(), 1);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&slider, &down);
    EXPECT_EQ(slider.position(), 1);
    slider.setPosition(3);
    EXPECT_EQ(slider.position(), 3);
}

TEST(ProgressBar, AdvancesByItsUnitAndStopsAtTheEnd)
{
    QWidget statusBar;
    auto* bar = new gui::ProgressBar(&statusBar);
    bar->setGeometry(440, 1, 100, 20);
    bar->setRange(1, 10);
    bar->setUnitSize(2);
    EXPECT_EQ(bar->position(), 1);
    bar->advance();
    EXPECT_EQ(bar->position(), 3);
    for (int i = 0; i < 10; ++i)
        bar->advance();
    EXPECT_EQ(bar->position(), 10);
    EXPECT_EQ(bar->geometry(), QRect(440, 1, 100, 20));
}

} // namespace
