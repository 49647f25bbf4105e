// The help file has a topic for every help keyword that the menus and windows name, every
// link in it leads to a topic, the contents page links every topic, and the build puts the
// file next to the program.
#include "platform/gui/HelpFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kSource = QStringLiteral(VELMORAN_SOURCE_DIR "/src/resources/help/Velmoran.Hlp");
const QString kNextToProgram = QStringLiteral(VELMORAN_BINARY_DIR "/src/app/Velmoran.Hlp");

// The keywords the program shows help for.
const char* const kKeywords[] = {
    // main menu items and the Help popup (the frame's Index, F1 and Using help show
    // "HelpIndex" and "HelpOnHelp")
    "OpenFreqWiz", "OpenTraceWiz", "OpenFutWiz", "OpenNextWiz", "NewProbe", "ProbeJournal",
    "ProbeDisc", "SearchWeb", "PurgeTrace", "ExitVel", "Help", "HelpIndex", "HelpOnHelp",
    "Help_ElementsUpdate", "Help_About",
    // browser menu: its File popup and "Probe Options"
    "_", "File_Open",
    // windows and controls
    "_Help_About", "Faces_Display", "El_Update_How", "El_Faces", "BrowserFunctions",
    "Probe_List", "Transfer_What", "Transfer_Where",
};

QStringList links(const gui::HelpTopic& topic)
{
    static const QRegularExpression pattern(QStringLiteral("href=\"#([^\"]*)\""));
    QStringList out;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(topic.body))
        out << m.captured(1);
    return out;
}

class HelpFileContents : public testing::Test {
protected:
    const std::optional<gui::HelpFile> m_file = gui::HelpFile::load(kSource);
};

TEST_F(HelpFileContents, EveryKeywordOfTheProgramHasATopic)
{
    ASSERT_TRUE(m_file);
    for (const char* keyword : kKeywords) {
        const gui::HelpTopic* topic = m_file->find(keyword);
        ASSERT_NE(topic, nullptr) << keyword;
        EXPECT_FALSE(topic->title.isEmpty()) << keyword;
        QTextDocument text;
        text.setHtml(topic->body);
        EXPECT_GT(text.toPlainText().simplified().size(), 100) << keyword << ": a real page";
    }
}

TEST_F(HelpFileContents, EveryLinkLeadsToATopic)
{
    ASSERT_TRUE(m_file);
    for (const gui::HelpTopic& topic : m_file->topics())
        for (const QString& link : links(topic))
            EXPECT_NE(m_file->find(link), nullptr)
                << topic.keywords.value(0).toStdString() << " links to " << link.toStdString();
}

TEST_F(HelpFileContents, NoKeywordIsHiddenBehindAnEarlierTopic)
{
    ASSERT_TRUE(m_file);
    QSet<QString> seen;
    for (const gui::HelpTopic& topic : m_file->topics())
        for (const QString& keyword : topic.keywords) {
            EXPECT_FALSE(seen.contains(keyword.toUpper())) << keyword.toStdString();
            seen.insert(keyword.toUpper());
        }
}

TEST_F(HelpFileContents, TheContentsLinkEveryTopicAndEveryTopicLinksBack)
{
    ASSERT_TRUE(m_file);
    const gui::HelpTopic* index = m_file->find(QStringLiteral("HelpIndex"));
    ASSERT_NE(index, nullptr);
    QSet<const gui::HelpTopic*> reached;
    for (const QString& link : links(*index))
        reached.insert(m_file->find(link));
    for (const gui::HelpTopic& topic : m_file->topics()) {
        if (&topic == index)
            continue;
        const std::string name = topic.keywords.value(0).toStdString();
        EXPECT_TRUE(reached.contains(&topic)) << name << " is not in the contents";
        EXPECT_TRUE(links(topic).contains(QStringLiteral("HelpIndex"))) << name;
    }
}

TEST(HelpFileBuild, TheBuildPutsTheHelpFileNextToTheProgram)
{
    QFile source(kSource);
    QFile copy(kNextToProgram);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << kNextToProgram.toStdString();
    EXPECT_EQ(copy.readAll(), source.readAll());
}

} // namespace
