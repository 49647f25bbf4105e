#include "DiscFixture.h"

#include "platform/gui/SingleLineEdit.h"

namespace {

using namespace disctest;

class AddAddition : public DiscTest {
protected:
    // The dialog from the list page's "&Add link".
    gui::Window& dialogFromDisc()
    {
        openDisc();
        m_driver.click(page(4), "ADDBUTTON");
        m_driver.settle();
        return m_driver.window("ADD_ADDITION");
    }
    void fill(gui::Window& dialog, const QString& description, const QString& url)
    {
        dialog.control<gui::SingleLineEdit>("SINGLELINEEDIT1").setText(description);
        dialog.control<gui::SingleLineEdit>("SINGLELINEEDIT2").setText(url);
    }
    std::string whenOfLastRow()
    {
        xbase::Table& trace = *app::state().oOvrimDbt;
        trace.goTo(trace.recCount());
        const std::string when = trace.text("When");
        trace.goTop();
        return when;
    }
};

TEST_F(AddAddition, ShowsItsTextsAndStoresATrimmedAddedSiteRow)
{
    gui::Window& dialog = dialogFromDisc();
    EXPECT_EQ(dialog.caption(), "Add a new web site reference");
    EXPECT_EQ(m_driver.shown(dialog, "FIXEDTEXT4"), "Plain language > > >");
    EXPECT_TRUE(m_driver.shown(dialog, "FIXEDTEXT3").startsWith("Example  > > >   "));
    EXPECT_TRUE(m_driver.shown(dialog, "FIXEDTEXT6").startsWith("Example  > > >  http"));
    EXPECT_EQ(m_driver.shown(dialog, "FIXEDTEXT8"),
              "display.  In the categorical and topical displays, they will appear in a section called My Additions.");

    fill(dialog, "  Town library  ", "  http://127.0.0.1/library  ");
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    EXPECT_EQ(traceRows(), QStringList({"5:Town library | http://127.0.0.1/library"}));
    EXPECT_EQ(rtl::alltrim(whenOfLastRow()), "");
    EXPECT_EQ(m_driver.findWindow("ADD_ADDITION"), nullptr);
    EXPECT_EQ(m_driver.findWindow("DISC3VIEWS"), nullptr) << "the disciplinary window is closed";
    EXPECT_FALSE(app::state().lDiscViewOpen);
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow);

    openDisc();
    EXPECT_EQ(m_driver.lines(page(4), "LISTBOX1").first(), "Town library");
    EXPECT_EQ(childrenOf(2, "My Additions"), QStringList({"Town library"}));
}

TEST_F(AddAddition, TextsAreStoredAsTypedApartFromTheTrimming)
{
    struct Case {
        const char* name;
        QString description;
        QString url;
        QString row;
        QString listed; // as the disciplinary window lists it
    };
    const Case cases[] = {
        {"blanks only", "   ", "http://127.0.0.1/x", "5:| http://127.0.0.1/x", ""},
        {"a bar in the description", "Tea | coffee", "http://127.0.0.1/tea", "5:Tea | coffee | http://127.0.0.1/tea",
         "Tea | coffee"},
        {"no scheme", "Plain", "www.example.org", "5:Plain | www.example.org", "Plain"},
    };
    QStringList own; // the additions so far, listed first in record order
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui::Window& dialog = dialogFromDisc();
        fill(dialog, c.description, c.url);
        m_driver.click(dialog, "ADDBUTTON");
        m_driver.settle();
        EXPECT_EQ(traceRows().last(), c.row);
        own << c.listed;
        openDisc();
        EXPECT_EQ(m_driver.lines(page(4), "LISTBOX1").mid(0, own.size()), own);
        m_driver.click(page(4), "CANCELBUTTON");
        m_driver.settle();
    }
}

TEST_F(AddAddition, AnEmptyTextClosesTheDialogAndWritesNothing)
{
    const std::pair<QString, QString> cases[] = {{"Library", ""}, {"", "http://127.0.0.1/x"}, {"", ""}};
    for (const auto& [description, url] : cases) {
        SCOPED_TRACE(description.toStdString() + "|" + url.toStdString());
        gui::Window& dialog = dialogFromDisc();
        fill(dialog, description, url);
        m_driver.click(dialog, "ADDBUTTON");
        m_driver.settle();
        EXPECT_EQ(m_driver.findWindow("ADD_ADDITION"), nullptr);
        EXPECT_TRUE(traceRows().isEmpty());
        EXPECT_NE(m_driver.findWindow("DISC3VIEWS"), nullptr) << "the disciplinary window stays open";
        m_driver.click(page(4), "CANCELBUTTON");
        m_driver.settle();
    }
}

TEST_F(AddAddition, CancelWritesNothing)
{
    gui::Window& dialog = dialogFromDisc();
    fill(dialog, "Library", "http://127.0.0.1/x");
    m_driver.click(dialog, "CANCELBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("ADD_ADDITION"), nullptr);
    EXPECT_TRUE(traceRows().isEmpty());
    EXPECT_NE(m_driver.findWindow("DISC3VIEWS"), nullptr);
}

TEST_F(AddAddition, AnAddressTooLongForTheRowIsRefusedWithAMessage)
{
    gui::Window& dialog = dialogFromDisc();
    fill(dialog, "Long", "http://127.0.0.1/" + QString(260, 'a'));
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    ASSERT_EQ(m_driver.boxes().size(), 1u);
    EXPECT_TRUE(traceRows().isEmpty());
    EXPECT_NE(m_driver.findWindow("ADD_ADDITION"), nullptr) << "the reader can shorten it";
    EXPECT_NE(m_driver.findWindow("DISC3VIEWS"), nullptr);
}

TEST_F(AddAddition, FromTheBrowserItWritesTheRowAndClosesNoOtherWindow)
{
    sources::BROWSER& browser = open("http://127.0.0.1/u.htm");
    control().loadPage("http://127.0.0.1/u.htm", "U");
    m_driver.settle();
    m_driver.whenModal([this](gui::Window& wizard) {
        m_driver.click(wizard, "CHECKBOX4");
        m_driver.click(wizard, "CONTINUEBUTTON");
    });
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserAdd));
    m_driver.settle();
    gui::Window& dialog = m_driver.window("ADD_ADDITION");
    EXPECT_EQ(dialog.owner(), &browser);
    fill(dialog, "Found while browsing", "http://127.0.0.1/found");
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    EXPECT_EQ(traceRows(), QStringList({"5:Found while browsing | http://127.0.0.1/found"}));
    EXPECT_NE(m_driver.findWindow("BROWSER"), nullptr);
}

} // namespace
