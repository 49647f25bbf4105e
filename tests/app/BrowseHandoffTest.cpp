// The browse hand-off: the address check, the full and the short road, and what a refused
// address does.

#include "AppTestSupport.h"

#include "app/BrowseHandoff.h"
#include "app/MenuIds.h"
#include "app/WindowsByName.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

namespace {

using namespace apptest;

// Builds the file: URL of a path under app::localPagesFolder(). QDir::filePath only joins the two
// parts, so "../secret.htm" keeps its climb in the URL the check sees.
std::string pageUrl(const QString& relative)
{
    return QUrl::fromLocalFile(QDir(app::localPagesFolder()).filePath(relative)).toString().toStdString();
}

TEST(BrowseAddress, OpensWebPagesTheProgramsOwnPagesAndTheEmptyAddressOnly)
{
    struct Case {
        const char* meaning;
        std::string address;
        bool opens;
    };
    // Each row gives what it shows and whether isOpenableAddress must accept it. Blanks alone
    // count as empty, blanks around an address are ignored, and the scheme's case does not matter.
    // A file: URL passes only for a file inside the pages folder. The folder itself is refused,
    // and so is a sibling folder whose name merely starts with the same text, so the check must
    // compare whole path parts rather than a text prefix. about:blank is refused even though the
    // empty address opens a blank page.
    const Case cases[] = {
        {"the empty address: a blank page", "", true},
        {"blanks only count as empty", "   ", true},
        {"an http page", "http://www.example.org/a/page.htm?x=1", true},
        {"an https page, scheme in capitals", "HTTPS://Example.org/", true},
        {"blanks around an address", "  https://example.org/  ", true},
        {"characters a browser takes as they are", "http://www.example.org/~a/b c|d{e}.htm", true},
        {"the update page the program ships", pageUrl(QStringLiteral("FLUpdate.htm")), true},
        {"a page in a folder of the program's pages", pageUrl(QStringLiteral("help/more.htm")), true},
        {"a file: URL that climbs out of the program's pages", pageUrl(QStringLiteral("../secret.htm")), false},
        {"the pages folder itself", QUrl::fromLocalFile(app::localPagesFolder()).toString().toStdString(), false},
        {"a folder beside the pages whose name begins alike",
         QUrl::fromLocalFile(app::localPagesFolder() + QStringLiteral("-other/x.htm")).toString().toStdString(),
         false},
        {"any other local file", "file:///etc/passwd", false},
        {"an http address without a host", "http://", false},
        {"no scheme", "www.example.org", false},
        {"ftp", "ftp://ftp.example.org/pub/", false},
        {"script", "javascript:alert(1)", false},
        {"data", "data:text/html,<b>x</b>", false},
        {"mail", "mailto:reader@example.org", false},
        {"the browser control's own blank page", "about:blank", false},
    };
    // The meaning and the address go into the failure message, so a failing row can be told apart
    // from the others.
    for (const Case& c : cases)
        EXPECT_EQ(app::isOpenableAddress(c.address), c.opens) << c.meaning << ": " << c.address;
}

class Handoff : public FrameTest {
protected:
    StandIn* newestBrowser() const { return dynamic_cast<StandIn*>(driver.findWindow("BROWSER")); }
};

TEST_F(Handoff, FullRoadPutsTheBrowserMenuOnTheFrameShowsItAndOpensABrowserWindow)
{
    // Only classes listed in enabledStandIns() can be made; without BROWSER the hand-off ends with
    // the not-available box, as the last test shows.
    enabledStandIns() = {"BROWSER"};
    app::state().cUrlToLoad = "http://www.example.org/";
    // The frame is shown normal first, so the zoom checked below must come from the hand-off.
    frame->show(gui::ShowState::Normal);

    // With no argument the full road runs: the frame's menu is swapped for the browser menu with
    // its toolbar, the frame is zoomed, and a browser window owned by the frame is made.
    EXPECT_TRUE(app::BROWSE_HANDOFF());

    EXPECT_NE(dynamic_cast<app::BROWSERMENU*>(frame->menu()), nullptr);
    EXPECT_TRUE(frame->toolBar()->hasItem(app::menuid::BrowserCompare)); // the browser toolbar
    EXPECT_TRUE(frame->isZoomed());
    StandIn* browser = newestBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->owner(), frame);
    EXPECT_EQ(browser->urlAtCreation, "http://www.example.org/");
    // The browser reads cUrlToLoad when it is created, and it is shown exactly once, zoomed; no
    // message box appears.
    EXPECT_EQ(browser->shownAs, std::vector<gui::ShowState>{gui::ShowState::Zoomed});
    EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(Handoff, EveryHandoffOpensAnotherWindowWithItsOwnAddress)
{
    enabledStandIns() = {"BROWSER"};
    app::state().cUrlToLoad = "http://first.example/";
    app::BROWSE_HANDOFF();
    app::state().cUrlToLoad = "http://second.example/";
    app::BROWSE_HANDOFF();
    // Two hand-offs must leave two windows. The addresses are sorted because the order
    // driver.windows returns them in is not part of what is checked.
    const std::vector<gui::Window*> browsers = driver.windows("BROWSER");
    ASSERT_EQ(browsers.size(), 2u);
    std::vector<std::string> addresses;
    for (gui::Window* window : browsers)
        addresses.push_back(dynamic_cast<StandIn*>(window)->urlAtCreation);
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(addresses, (std::vector<std::string>{"http://first.example/", "http://second.example/"}));
}

TEST_F(Handoff, ShortRoadOnlyAsksTheFrameForTheBrowserWindow)
{
    enabledStandIns() = {"BROWSER"};
    gui::Menu* before = frame->menu();
    frame->show(gui::ShowState::Normal);
    app::state().cUrlToLoad = "https://www.example.org/site";

    // The short road leaves the frame's menu and zoom state alone and only has the frame make the
    // browser window for the current address.
    EXPECT_TRUE(app::BROWSE_HANDOFF(app::HandoffRoad::Short));

    EXPECT_EQ(frame->menu(), before);
    EXPECT_FALSE(frame->isZoomed());
    ASSERT_NE(newestBrowser(), nullptr);
    EXPECT_EQ(newestBrowser()->urlAtCreation, "https://www.example.org/site");
}

TEST_F(Handoff, ARefusedAddressGetsAMessageAndNothingOpensOrChanges)
{
    enabledStandIns() = {"BROWSER"};
    gui::Menu* before = frame->menu();
    app::state().cUrlToLoad = "file:///etc/passwd";

    // A refused address makes both roads return false, and each shows its own box, so two boxes
    // are expected.
    for (app::HandoffRoad road : {app::HandoffRoad::Full, app::HandoffRoad::Short})
        EXPECT_FALSE(app::BROWSE_HANDOFF(road));

    ASSERT_EQ(driver.boxes().size(), 2u);
    // The first box is owned by the frame and repeats the refused address; the status bar carries
    // the same refusal with the address.
    EXPECT_TRUE(driver.boxes().front().text.contains(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(driver.boxes().front().owner, frame);
    EXPECT_EQ(frame->statusBar()->message(), "Velmoran cannot open this address: file:///etc/passwd")
        << "the status bar says what every refusal says";
    EXPECT_EQ(frame->menu(), before);
    EXPECT_EQ(newestBrowser(), nullptr);
}

TEST_F(Handoff, ACallerChecksTheAddressBeforeItWritesItsTraceRow)
{
    Folder folder;
    app::State& s = app::state();
    // The trace table starts empty, so recCount counts only the rows the handler writes.
    s.oOvrimDbt = folder.visitTrace({});
    // The way a page-opening handler is written: set the address (checked), trace, hand off.
    auto openPage = [&s](const std::string& address) {
        // setUrlToLoad both checks and stores. On refusal it returns false, shows one box and
        // leaves cUrlToLoad empty, so returning here keeps a refused address out of the trace
        // table.
        if (!app::setUrlToLoad(address))
            return;
        s.oOvrimDbt->append();
        s.oOvrimDbt->fieldPut("BOOK_URL", std::string("A page | ") + address);
        s.oOvrimDbt->fieldPut("LEVEL", 1.0);
        s.oOvrimDbt->commit();
        app::BROWSE_HANDOFF();
    };
    // The first address is refused before any browser class is enabled, so the only box is the
    // refusal's.
    openPage("gopher://old.example/");
    EXPECT_EQ(s.oOvrimDbt->recCount(), 0);
    EXPECT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(s.cUrlToLoad, "") << "a refused address does not stay behind";
    // BROWSER is enabled only now. The accepted address writes one trace row, and then the
    // hand-off makes the window.
    enabledStandIns() = {"BROWSER"};
    openPage("http://www.example.org/");
    EXPECT_EQ(s.oOvrimDbt->recCount(), 1);
    EXPECT_NE(newestBrowser(), nullptr);
}

TEST_F(Handoff, WithoutABrowserWindowInThisBuildTheCommandSaysSo)
{
    app::state().cUrlToLoad = "http://www.example.org/";
    // The hand-off still returns true because the address passed; the missing window class only
    // adds the not-available box, and only once.
    EXPECT_TRUE(app::BROWSE_HANDOFF());
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes().front().text, QString::fromUtf8(app::kWindowNotAvailable));
}

} // namespace
