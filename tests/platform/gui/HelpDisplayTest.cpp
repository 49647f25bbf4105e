/*
 * Checks the help text format and the window that shows its topics. HelpFile::parse splits text
 * into topics, each with one or more keywords, an optional title and a body, and finds them by
 * keyword whatever the case. HelpDisplay looks for its file in the current folder when asked to
 * show a keyword, opens its window on first use, and shows a message in that window when the file
 * or topic is missing. The HelpWindow fixture makes a temporary folder current for each test, so
 * files written there are the ones found.
 */
#include "platform/gui/HelpDisplay.h"
#include "platform/gui/HelpFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Lines before the first @topic are skipped, consecutive @topic lines give one topic several
// keywords, @title sets the caption, and the rest up to the next @topic at a line start is body.
// Line ends mix CR LF and LF on purpose.
const char* const kHelpText =
    "Velmoran help file: everything before the first topic is a comment.\r\n"
    "@topic HelpIndex\r\n"
    "@topic Index\r\n"
    "@title Velmoran help index\r\n"
    "<p>Start here. See <a href=\"#HelpOnHelp\">using help</a>.</p>\r\n"
    "@topic HelpOnHelp\n"
    "@title Using help\n"
    "<p>Pick a topic.</p>\n"
    "<p>@topic in the middle of a line is text.</p>\n"
    "@topic NoTitle\n"
    "<p>Untitled.</p>\n";

// A folder that is the current folder while the test runs.
class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
    }
    // Restoring the folder lets later tests run where they started.
    void TearDown() override { QDir::setCurrent(m_previous); }

    // A failing ASSERT here only leaves write, not the test.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_folder;
    QString m_previous;
};

TEST(HelpFile, TopicsWithKeywordsTitlesAndText)
{
    const gui::HelpFile file = gui::HelpFile::parse(QString::fromUtf8(kHelpText));
    // Three topics: HelpIndex with Index, HelpOnHelp, and NoTitle.
    ASSERT_EQ(file.topics().size(), 3u);
    const gui::HelpTopic* index = file.find("helpindex");
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->keywords, QStringList({"HelpIndex", "Index"}));
    EXPECT_EQ(index->title, "Velmoran help index");
    // Any keyword of a topic, in any case, finds the same topic.
    EXPECT_EQ(file.find("INDEX"), index);
    EXPECT_TRUE(index->body.startsWith("<p>Start here."));
    EXPECT_FALSE(index->body.contains('\r'));
    const gui::HelpTopic* help = file.find("HelpOnHelp");
    ASSERT_NE(help, nullptr);
    // The body keeps its inner newline but loses the final one, and @topic inside a line stays
    // text.
    EXPECT_EQ(help->body, "<p>Pick a topic.</p>\n<p>@topic in the middle of a line is text.</p>");
    EXPECT_EQ(file.find("Missing"), nullptr);
    // Without an @topic at a line start there are no topics; a stray @title does not make one.
    EXPECT_TRUE(gui::HelpFile::parse("no topics at all\n@title stray").topics().empty());
}

TEST_F(HelpWindow, HelpShowsTheTopicOfAKeywordInAWindow)
{
    write("Velmoran.Hlp", kHelpText);
    gui::HelpDisplay help("Velmoran.Hlp");
    EXPECT_EQ(help.window(), nullptr);
    help.show("HelpIndex");
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_EQ(help.caption(), "Velmoran help index");
    EXPECT_EQ(help.shownText(), "Start here. See using help.");

    help.show("NoTitle");
    // A topic without a title is captioned with its keyword.
    EXPECT_EQ(help.caption(), "NoTitle");
    EXPECT_EQ(help.shownText(), "Untitled.");

    // A link to another topic shows it in the same window.
    QWidget* window = help.window();
    auto* browser = window->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // Emitting the signal stands in for a click on the link; the target topic is shown in the
    // existing window.
    emit browser->anchorClicked(QUrl("#HelpOnHelp"));
    EXPECT_EQ(help.window(), window);
    EXPECT_EQ(help.caption(), "Using help");
}

TEST_F(HelpWindow, HelpFindsTheFileWhateverTheCaseOfItsName)
{
    write("VELMORAN.HLP", kHelpText);
    gui::HelpDisplay help("Velmoran.Hlp");
    help.show("HelpOnHelp");
    EXPECT_EQ(help.caption(), "Using help");
}

TEST_F(HelpWindow, HelpSaysSoWhenTheFileOrTheTopicIsMissing)
{
    gui::HelpDisplay help("Velmoran.Hlp");
    // A missing file still opens a visible window with the message; the file is looked for again
    // at the next show, so writing it now lets that show find it.
    help.show("HelpIndex");
    EXPECT_EQ(help.shownText(), "The help file \"Velmoran.Hlp\" was not found.");
    EXPECT_TRUE(help.window()->isVisible());

    write("Velmoran.Hlp", kHelpText);
    help.show("Faces_Display");
    EXPECT_EQ(help.shownText(),
              "The help file \"Velmoran.Hlp\" has no topic \"Faces_Display\".");
}

TEST_F(HelpWindow, HelpWindowGoesWithItsOwner)
{
    write("Velmoran.Hlp", kHelpText);
    auto* owner = new QWidget;
    gui::HelpDisplay help("Velmoran.Hlp", owner);
    help.show("Index");
    // The owner is the window's parent, yet it stays a window of its own; deleting the owner
    // deletes it and window() turns null, so the next show opens a new one.
    EXPECT_EQ(help.window()->parentWidget(), owner);
    EXPECT_TRUE(help.window()->isWindow());
    delete owner;
    EXPECT_EQ(help.window(), nullptr);
    help.show("Index"); // opens a new window
    EXPECT_NE(help.window(), nullptr);
}

} // namespace
