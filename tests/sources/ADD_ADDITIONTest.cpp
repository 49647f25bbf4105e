/*
 * Drives the dialog for adding a web site reference of one's own and checks what it writes to the
 * trace table and what the windows show afterwards. The dialog is opened either from the
 * disciplinary window's list page or from the browser toolbar. The fixture's dialogFromDisc opens
 * the disciplinary window and presses its Add button, and fill sets both edit boxes. Each test
 * then clicks a dialog button and calls settle before it reads the outcome. Rows are read through
 * traceRows, which the expectations show as a number, a colon, then the description and address
 * joined by " | ".
 */
#include "DiscFixture.h"

#include "kb/TitleUrl.h"
#include "platform/gui/SingleLineEdit.h"

#include <QUrl>

namespace {

using namespace disctest;

// Helpers used by the tests below. Every step goes through m_driver and is followed by settle, so
// windows opened or closed by a click exist or are gone before the next lookup.
class AddAddition : public DiscTest {
protected:
    // The dialog from the list page's "&Add link".
    gui::Window& dialogFromDisc()
    {
        // openDisc must come first because the Add button is on page 4 of the disciplinary window.
        // settle lets the dialog appear before window() looks it up by name, which it needs in
        // order to return a reference.
        openDisc();
        m_driver.click(page(4), "ADDBUTTON");
        m_driver.settle();
        return m_driver.window("ADD_ADDITION");
    }
    void fill(gui::Window& dialog, const QString& description, const QString& url)
    {
        // setText passes the text exactly as given, blanks included, so the trimming seen in the
        // rows is the dialog's own.
        dialog.control<gui::SingleLineEdit>("SINGLELINEEDIT1").setText(description);
        dialog.control<gui::SingleLineEdit>("SINGLELINEEDIT2").setText(url);
    }
    std::string whenOfLastRow()
    {
        xbase::Table& trace = *app::state().oOvrimDbt;
        // Passing recCount to goTo positions on the last record. goTop afterwards puts the table
        // back at its first row for later reads.
        trace.goTo(trace.recCount());
        const std::string when = trace.text("When");
        trace.goTop();
        return when;
    }
};

// A stored addition closes both the dialog and the disciplinary window, clears lDiscViewOpen and
// restores the arrow pointer. Reopening then lists it first on page 4 and under My Additions on
// page 2.
TEST_F(AddAddition, ShowsItsTextsAndStoresATrimmedAddedSiteRow)
{
    gui::Window& dialog = dialogFromDisc();
    EXPECT_EQ(dialog.caption(), "Add a new web site reference");
    EXPECT_EQ(m_driver.shown(dialog, "FIXEDTEXT4"), "Plain language > > >");
    EXPECT_TRUE(m_driver.shown(dialog, "FIXEDTEXT3").startsWith("Example  > > >   "));
    EXPECT_TRUE(m_driver.shown(dialog, "FIXEDTEXT6").startsWith("Example  > > >  http"));
    EXPECT_EQ(m_driver.shown(dialog, "FIXEDTEXT8"),
              "display.  In the categorical and topical displays, they will appear in a section called My Additions.");

    // The blanks around both texts are dropped, so the row holds "Town library" and the address
    // without padding.
    fill(dialog, "  Town library  ", "  http://127.0.0.1/library  ");
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    EXPECT_EQ(traceRows(), QStringList({"5:Town library | http://127.0.0.1/library"}));
    // alltrim lets a blank-padded When field compare equal to empty: an added site is stored with
    // no date.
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
    // "Blanks only" trims to an empty description, which leaves "5:| " with no blank before the
    // bar. A bar typed inside the description is stored as it is, next to the row's own separator.
    // An e followed by a combining acute accent is stored as the single letter é, and the list
    // shows that letter too.
    const Case cases[] = {
        {"blanks only", "   ", "http://127.0.0.1/x", "5:| http://127.0.0.1/x", ""},
        {"a bar in the description", "Tea | coffee", "http://127.0.0.1/tea", "5:Tea | coffee | http://127.0.0.1/tea",
         "Tea | coffee"},
        {"accents typed apart are stored as the letters they make",
         QString::fromUtf8("Cafe\u0301 Zu\u0308rich"), "http://127.0.0.1/cafe",
         QString::fromUtf8("5:Caf\u00E9 Z\u00FCrich | http://127.0.0.1/cafe"), QString::fromUtf8("Caf\u00E9 Z\u00FCrich")},
    };
    // The list only has to begin with these lines; whatever follows them is not compared.
    QStringList own; // the additions so far, listed first in record order
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui::Window& dialog = dialogFromDisc();
        fill(dialog, c.description, c.url);
        m_driver.click(dialog, "ADDBUTTON");
        m_driver.settle();
        EXPECT_EQ(traceRows().last(), c.row);
        // Additions from earlier cases stay in the table, so the expected prefix grows by one line
        // for each case.
        own << c.listed;
        openDisc();
        EXPECT_EQ(m_driver.lines(page(4), "LISTBOX1").mid(0, own.size()), own);
        // Cancelling the list page lets dialogFromDisc open the disciplinary window afresh in the
        // next case.
        m_driver.click(page(4), "CANCELBUTTON");
        m_driver.settle();
    }
}

// An address that could never open is not stored: a message, and the dialog stays with the
// texts as typed.
TEST_F(AddAddition, OnlyHttpAndHttpsAddressesWithAHostAreStored)
{
    // Each refused form breaks a different rule: a scheme other than http or https, no scheme at
    // all, no host, a single slash after the scheme, a blank inside the host, or blanks only.
    const QString refused[] = {"javascript:alert(1)", "www.example.org", "ftp://127.0.0.1/x", "file:///etc/passwd",
                               "http://", "https:/127.0.0.1/x", "http://exa mple.org/", "   "};
    gui::Window& dialog = dialogFromDisc();
    for (const QString& url : refused) {
        SCOPED_TRACE(url.toStdString());
        // The box count taken before the click lets the assertion require exactly one new message
        // for each refused address.
        const auto boxes = m_driver.boxes().size();
        fill(dialog, "Mine", url);
        m_driver.click(dialog, "ADDBUTTON");
        m_driver.settle();
        ASSERT_EQ(m_driver.boxes().size(), boxes + 1);
        EXPECT_TRUE(m_driver.boxes().back().text.contains("http://")) << m_driver.boxes().back().text.toStdString();
        EXPECT_TRUE(traceRows().isEmpty());
        ASSERT_EQ(m_driver.findWindow("ADD_ADDITION"), &dialog) << "the dialog stays";
        EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT1"), "Mine");
        EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT2"), url);
        EXPECT_NE(m_driver.findWindow("DISC3VIEWS"), nullptr);
    }
    // An upper-case scheme is accepted, and the expected row shows it stored in lower case.
    fill(dialog, "Mine", "HTTPS://127.0.0.1/x");
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    EXPECT_EQ(traceRows(), QStringList({"5:Mine | https://127.0.0.1/x"}));
}

// The row holds 256 characters: a description and an address that do not fit together are
// not cut, and nothing is stored. Each character of the description takes one character of the
// row, whatever it is, while the address takes its stored, encoded length: the count given is
// for the description, and it works (one character fewer does not); when the description
// cannot make room, the message says the address is too long in its web form.
TEST_F(AddAddition, ADescriptionAndAddressTooLongTogetherAreRefusedWithACountThatWorks)
{
    const QString host = QStringLiteral("http://127.0.0.1/");
    const QString e = QString(QChar(0x00E9));   // é: one character of the row, six of an address
    const QString han = QString(QChar(0x6F22)); // not in Windows-1252: stored as one "?"
    // This message replaces a count when even a one-character description cannot fit, because 1 +
    // 3 + the address length is over 256. Examples: a 253-character address gives 257, and 17 + 40
    // × 6 = 257 once each é becomes %C3%A9.
    const QString addressMessage = QStringLiteral("The description and the address are too long to be kept "
                                                  "together. The address is too long once stored in its web form.");
    struct Case {
        const char* name;
        QString description;
        QString url;
        int toRemove; // from the description; 0: stored whole; -1: the address message
        QString storedDescription; // as the row keeps it, once it fits
        QString storedUrl;
    };
    // The row text is description + " | " + address, with a 17-character host. Worked totals: 199
    // + 3 + 54 = 256 fits, while 200 d's give 257, so remove 1. 30 é + 3 + 227 = 260, so remove 4;
    // 50 han + 3 + 207 = 260, so remove 4. 100 + 3 + (17 + 120 + 30) = 270, so remove 14.
    // "Library" gives 7 + 3 + 252 = 262, so remove 6, leaving "L".
    const Case cases[] = {
        {"exactly 256 characters", QString(199, 'd'), host + QString(37, 'p'), 0, QString(199, 'd'),
         host + QString(37, 'p')},
        {"one character too many", QString(200, 'd'), host + QString(37, 'p'), 1, QString(199, 'd'),
         host + QString(37, 'p')},
        {"a description of accented letters", e.repeated(30), host + QString(210, 'p'), 4, e.repeated(26),
         host + QString(210, 'p')},
        {"a description of letters Windows-1252 lacks", han.repeated(50), host + QString(190, 'p'), 4,
         QString(46, '?'), host + QString(190, 'p')},
        {"an encoded address: the count is for the description", QString(100, 'd'),
         host + e.repeated(20) + QString(30, 't'), 14, QString(86, 'd'),
         host + QStringLiteral("%C3%A9").repeated(20) + QString(30, 't')},
        {"the description may keep one character", QStringLiteral("Library"), host + QString(235, 'a'), 6,
         QStringLiteral("L"), host + QString(235, 'a')},
        {"a 253-character address leaves no room for a description", QStringLiteral("Library"),
         host + QString(236, 'a'), -1, {}, {}},
        {"an address of 57 characters that takes 257 in its web form", QStringLiteral("Biblioth") + e + "que",
         host + e.repeated(40), -1, {}, {}},
    };
    // Returns the text of a message box raised by this click, or an empty string when the box
    // count did not grow.
    const auto press = [&](gui::Window& dialog) {
        const auto boxes = m_driver.boxes().size();
        m_driver.click(dialog, "ADDBUTTON");
        m_driver.settle();
        return m_driver.boxes().size() > boxes ? m_driver.boxes().back().text : QString();
    };
    // Counts the rows stored so far, because rows from earlier cases stay in the table.
    int stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui::Window& dialog = dialogFromDisc();
        fill(dialog, c.description, c.url);
        if (c.toRemove != 0) {
            const QString message = press(dialog);
            if (c.toRemove < 0) {
                EXPECT_EQ(message, addressMessage);
            } else {
                EXPECT_EQ(message, QStringLiteral("The description and the address are too long to be kept together. "
                                                  "Please remove %1 character(s) from the description.")
                                       .arg(c.toRemove));
            }
            EXPECT_EQ(traceRows().size(), stored) << "nothing stored";
            ASSERT_EQ(m_driver.findWindow("ADD_ADDITION"), &dialog) << "the reader can shorten them";
            EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT1"), c.description);
            EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT2"), c.url);
            // The address message gives no count to act on, so the case cancels the dialog and the
            // list page and goes on to the next case.
            if (c.toRemove < 0) {
                m_driver.click(dialog, "CANCELBUTTON");
                m_driver.click(page(4), "CANCELBUTTON");
                m_driver.settle();
                continue;
            }
            // One character fewer than asked is not enough; the count asked is.
            fill(dialog, c.description.chopped(c.toRemove - 1), c.url);
            EXPECT_TRUE(press(dialog).contains(QStringLiteral("Please remove 1 character(s) from the description.")));
            fill(dialog, c.description.chopped(c.toRemove), c.url);
        }
        EXPECT_TRUE(press(dialog).isEmpty()) << "stored without a message";
        ++stored;
        const QStringList rows = traceRows();
        ASSERT_EQ(rows.size(), stored);
        EXPECT_EQ(rows.last(), "5:" + c.storedDescription + " | " + c.storedUrl);
        // The "5:" prefix adds 2, so each stored case fills the row to exactly 256.
        EXPECT_EQ(rows.last().size(), 2 + 256) << "the row is full";
    }
}

// A letter typed as a base letter and a combining accent takes one character of the row, as it
// is stored: the count asked for counts it once.
TEST_F(AddAddition, ALetterTypedWithItsAccentApartCountsOnceTowardsTheRow)
{
    const QString host = QStringLiteral("http://127.0.0.1/");
    // Each letter here is two QChars. The count must come from the composed form: 30 + 3 + 227 =
    // 260 asks for 4, while the raw length would give 60 + 3 + 227 = 290 and ask for 34.
    const QString apart = QString::fromUtf8("e\u0301");
    gui::Window& dialog = dialogFromDisc();
    fill(dialog, apart.repeated(30), host + QString(210, 'p'));
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    ASSERT_FALSE(m_driver.boxes().empty());
    EXPECT_EQ(m_driver.boxes().back().text, QStringLiteral("The description and the address are too long to be kept "
                                                           "together. Please remove 4 character(s) from the description."));
    fill(dialog, apart.repeated(26), host + QString(210, 'p'));
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    EXPECT_EQ(traceRows(), QStringList{"5:" + QString(QChar(0x00E9)).repeated(26) + " | " + host + QString(210, 'p')});
}

// The tables are Windows-1252: a description may lose characters to "?", but the address is
// stored encoded, so that the row opens the page the reader typed.
TEST_F(AddAddition, AnAddressIsStoredInItsEncodedForm)
{
    // Covers each part of the encoding: a non-ASCII host, non-ASCII letters in the path and the
    // query, a blank in the query, and a fragment that stays as typed.
    const QString typed = QString::fromUtf8("http://b\u00FCcher.example/stra\u00DFe/\u6F22\u5B57?q=\u2713&r=a b#top");
    gui::Window& dialog = dialogFromDisc();
    // Letters outside Windows-1252 in the description each become one "?", as the expected row
    // shows.
    fill(dialog, QString::fromUtf8("Local \u2713 \u6F22\u5B57 page"), typed);
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    EXPECT_TRUE(m_driver.boxes().empty());
    EXPECT_EQ(traceRows(),
              QStringList({"5:Local ? ?? page | "
                           "http://xn--bcher-kva.example/stra%C3%9Fe/%E6%BC%A2%E5%AD%97?q=%E2%9C%93&r=a%20b#top"}));
    xbase::Table& trace = *app::state().oOvrimDbt;
    trace.goTop();
    // Book_URL holds the title and the address together. Parsing the url part of splitTitleUrl as
    // a QUrl checks that the encoded form names the same page as the typed one, not that the texts
    // match.
    const QUrl stored(QString::fromStdString(kb::splitTitleUrl(trace.text("Book_URL")).url));
    EXPECT_EQ(stored, QUrl(typed)) << "the same page";
}

TEST_F(AddAddition, AnEmptyTextClosesTheDialogAndWritesNothing)
{
    // Either field empty, or both, closes the dialog with no row. Unlike a stored addition, this
    // leaves the disciplinary window open.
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
    // 17 + 260 = 277 characters are over 256 even with no description, so the click shows exactly
    // one box and the dialog stays.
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
    // Answers a modal window that appears on the way to the dialog, ticking CHECKBOX4 and
    // continuing. It is registered before the press that raises it.
    m_driver.whenModal([this](gui::Window& wizard) {
        m_driver.click(wizard, "CHECKBOX4");
        m_driver.click(wizard, "CONTINUEBUTTON");
    });
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserAdd));
    m_driver.settle();
    gui::Window& dialog = m_driver.window("ADD_ADDITION");
    // Opened from the browser, the dialog is owned by the browser window. Storing the row leaves
    // that browser open.
    EXPECT_EQ(dialog.owner(), &browser);
    fill(dialog, "Found while browsing", "http://127.0.0.1/found");
    m_driver.click(dialog, "ADDBUTTON");
    m_driver.settle();
    EXPECT_EQ(traceRows(), QStringList({"5:Found while browsing | http://127.0.0.1/found"}));
    EXPECT_NE(m_driver.findWindow("BROWSER"), nullptr);
}

} // namespace
