// The about box and the element-update dialog: what they show from the settings store, the
// menu they put back on the frame, and the update dialog's reachability test and hand-off.

#include "AppTestSupport.h"
#include "StartupFixture.h"

#include "app/EL_UPDATE.h"
#include "app/MenuIds.h"
#include "platform/gui/Menu.h"
#include "platform/gui/StatusBar.h"
#include "platform/net/Reachability.h"

#include <QScreen>
#include <QTcpServer>
#include <QWidget>

#include <cstdlib>

namespace {

using namespace apptest;

class AboutAndUpdate : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        app::registerAppWindows(); // the real about box and update dialog, not stand-ins
        enabledStandIns() = {QStringLiteral("BROWSER")};
        for (std::string record : starttest::fixtureSettings()) {
            // Records are blank-padded to 160 characters, the width the other tests also write
            // when they replace a record.
            record.resize(160, ' ');
            app::state().aSettings.push_back(record);
        }
        // qgetenv gives a null array when the variable is unset, which lets TearDown tell unset
        // from set-but-empty.
        savedHosts_ = qgetenv(net::kReachHostsVariable);
    }
    void TearDown() override
    {
        if (savedHosts_.isNull())
            qunsetenv(net::kReachHostsVariable);
        else
            qputenv(net::kReachHostsVariable, savedHosts_);
        FrameTest::TearDown();
    }

    void carryBrowserMenu() { frame->setMenu(std::make_unique<app::BROWSERMENU>(frame)); }
    bool carriesMainMenu() const { return dynamic_cast<app::MAINMENU*>(frame->menu()) != nullptr; }

    // A port on the loopback interface that refuses connections.
    static quint16 closedPort()
    {
        // Listening on port 0 lets the system pick a free port. Closing the server right away
        // leaves nothing listening there, so a connection is refused.
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        const quint16 port = server.serverPort();
        server.close();
        return port;
    }

    void reachHosts(const QString& hosts) { qputenv(net::kReachHostsVariable, hosts.toUtf8()); }

    // Opens the update dialog from the Help menu; DRIVE acts on it while it is up.
    void runUpdateDialog(const std::function<void(gui::Window&)>& drive)
    {
        // The callback is registered before the menu choice, because the dialog is modal and must
        // find its driver ready when it comes up.
        driver.whenModal(drive);
        ASSERT_TRUE(driver.chooseMenuItem(*frame, app::menuid::ElementsUpdate));
        // Pending events are processed so that what the dialog did on closing has happened before
        // the test checks it.
        driver.settle();
    }

private:
    QByteArray savedHosts_;
};

TEST_F(AboutAndUpdate, TheAboutBoxShowsItsSettingsRecordsAsStoredAndPutsBackTheMainMenu)
{
    // The frame starts with the browser menu, so the check that the main menu comes back means
    // something.
    carryBrowserMenu();
    ASSERT_TRUE(driver.chooseMenuItem(*frame, app::menuid::About));
    gui::Window& about = driver.window("_HELPABOUT");

    EXPECT_TRUE(carriesMainMenu());
    EXPECT_EQ(about.caption(), QString::fromUtf8("Velmoran\u00AE"));
    const auto stored = [](int record) { return QString::fromStdString(app::state().settingsRecord(record)); };
    // The four edits show records 12, 13, 8 and 7, in that order.
    EXPECT_EQ(driver.shown(about, "SINGLELINEEDIT1"), stored(12));
    EXPECT_EQ(driver.shown(about, "SINGLELINEEDIT2"), stored(13));
    EXPECT_EQ(driver.shown(about, "SINGLELINEEDIT3"), stored(8));
    EXPECT_EQ(driver.shown(about, "SINGLELINEEDIT4"), stored(7));
    EXPECT_TRUE(driver.shown(about, "ADDITIONALNAMES").startsWith(QStringLiteral("Ann Arbor, Bea Stone")));
    EXPECT_EQ(driver.shown(about, "FIXEDTEXT6"), QStringLiteral("Additional contributions by >>"));

    // The count of the frame's children before the click lets the test see that the box leaves no
    // child window behind.
    const std::size_t childrenBefore = frame->children().size();
    driver.click(about, "PUSHBUTTON1");
    driver.settle();
    EXPECT_EQ(driver.findWindow("_HELPABOUT"), nullptr);
    EXPECT_TRUE(carriesMainMenu());
    EXPECT_EQ(frame->children().size(), childrenBefore);
}

TEST_F(AboutAndUpdate, EmptyRecordsGiveEmptyLines)
{
    // Records are 1-based, so record 12 is aSettings[11]. The four shown records and record 1 are
    // blanked, and ADDITIONALNAMES is expected empty as well.
    for (int record : {1, 7, 8, 12, 13})
        app::state().aSettings[static_cast<std::size_t>(record - 1)] = std::string(160, ' ');
    ASSERT_TRUE(driver.chooseMenuItem(*frame, app::menuid::About));
    gui::Window& about = driver.window("_HELPABOUT");
    for (const char* edit : {"SINGLELINEEDIT1", "SINGLELINEEDIT2", "SINGLELINEEDIT3", "SINGLELINEEDIT4"})
        EXPECT_TRUE(driver.shown(about, edit).trimmed().isEmpty()) << edit;
    EXPECT_TRUE(driver.shown(about, "ADDITIONALNAMES").trimmed().isEmpty());
}

TEST_F(AboutAndUpdate, UpdateWithTheBoxClearOnlyClosesAndPutsBackTheMainMenu)
{
    carryBrowserMenu();
    // The fixture records are padded, so the site text must come out trimmed.
    QString site, lastUpdate;
    runUpdateDialog([&](gui::Window& dialog) {
        site = driver.shown(dialog, "HTTPUPDATETEXT");
        lastUpdate = driver.shown(dialog, "LASTUPDATE");
        driver.click(dialog, "PUSHBUTTON1");
    });
    EXPECT_EQ(site, QStringLiteral("the update page")) << "trailing blanks removed";
    EXPECT_EQ(lastUpdate, QStringLiteral("the test edition."));
    EXPECT_TRUE(carriesMainMenu());
    // With CHECKBOX1 left clear, PUSHBUTTON1 only closes: no message box, no browser window and no
    // other modal.
    EXPECT_TRUE(driver.boxes().empty());
    EXPECT_EQ(driver.findWindow("BROWSER"), nullptr);
    EXPECT_EQ(driver.unexpectedModals(), 0);
}

TEST_F(AboutAndUpdate, TheUpdateDialogStandsInTheMiddleOfTheScreen)
{
    QRect framed;
    QRect client;
    QRect screen;
    runUpdateDialog([&](gui::Window& dialog) {
        framed = dialog.frameWidget()->frameGeometry();
        client = dialog.frameWidget()->geometry();
        screen = dialog.frameWidget()->screen()->availableGeometry();
        driver.click(dialog, "PUSHBUTTON1");
    });
    ASSERT_FALSE(framed.isEmpty());
    // Centred by its size before the window system framed it: off by the frame at most.
    const int slackX = framed.width() - client.width() + 1;
    const int slackY = framed.height() - client.height() + 1;
    EXPECT_LE(std::abs(framed.center().x() - screen.center().x()), slackX) << framed.x() << " in " << screen.width();
    EXPECT_LE(std::abs(framed.center().y() - screen.center().y()), slackY) << framed.y() << " in " << screen.height();
}

// A long address or name in the settings store scrolls in its edit: the window keeps the size its
// own texts give it, whatever the record holds.
TEST_F(AboutAndUpdate, LongSettingsRecordsLeaveBothWindowsTheirSize)
{
    // Writes TEXT padded to 160 characters into RECORD, opens the chosen window, returns its frame
    // size and closes it again.
    const auto sizeWith = [&](int record, const std::string& text, bool update) {
        std::string padded = text;
        padded.resize(160, ' ');
        app::state().aSettings[static_cast<std::size_t>(record - 1)] = padded;
        QSize size;
        if (update) {
            runUpdateDialog([&](gui::Window& dialog) {
                size = dialog.frameWidget()->size();
                driver.click(dialog, "PUSHBUTTON1");
            });
        } else {
            EXPECT_TRUE(driver.chooseMenuItem(*frame, app::menuid::About));
            gui::Window& about = driver.window("_HELPABOUT");
            size = about.frameWidget()->size();
            driver.click(about, "PUSHBUTTON1");
            driver.settle();
        }
        return size;
    };
    std::string address = "https://updates.example.org/";
    // The address grows by "fetchlets/" until it reaches at least 150 characters and is then cut
    // to exactly 150, which still fits the 160-character record.
    while (address.size() < 150)
        address += "fetchlets/";
    address.resize(150);
    const std::string names = std::string(148, 'W');
    struct Case {
        const char* window;
        int record;
        std::string longText;
        bool update;
    };
    const Case cases[] = {
        {"the update dialog, record 10", 10, address, true},
        {"the about box, record 8", 8, names, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Each window is measured with a short value first, and the long value must leave the size
        // the same.
        const QSize usual = sizeWith(c.record, "short", c.update);
        const QSize withLong = sizeWith(c.record, c.longText, c.update);
        EXPECT_FALSE(usual.isEmpty());
        EXPECT_EQ(withLong, usual);
    }
}

TEST_F(AboutAndUpdate, UpdateWithNoHostReachableSaysSoAndOpensNothing)
{
    // Both hosts are closed ports, so every reachability attempt is refused.
    reachHosts(QStringLiteral("127.0.0.1:%1,127.0.0.1:%2").arg(closedPort()).arg(closedPort()));
    runUpdateDialog([&](gui::Window& dialog) {
        // Ticking CHECKBOX1 before PUSHBUTTON1 is what turns the close into a reachability check.
        driver.click(dialog, "CHECKBOX1");
        driver.click(dialog, "PUSHBUTTON1");
    });
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes()[0].caption, QStringLiteral("Internet service not found."));
    EXPECT_EQ(driver.boxes()[0].text, QStringLiteral("Please connect and try again."));
    EXPECT_EQ(driver.boxes()[0].icon, gui::BoxIcon::None);
    EXPECT_EQ(driver.findWindow("BROWSER"), nullptr);
    EXPECT_TRUE(carriesMainMenu());
    // The pointer is back to the arrow after the failed check.
    EXPECT_EQ(frame->pointer(), gui::Pointer::Arrow);
}

TEST_F(AboutAndUpdate, UpdateWithTheSecondHostReachableOpensTheUpdatePage)
{
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    // The first host refuses and the second listens, so the check must go on past a refused host
    // to succeed.
    reachHosts(QStringLiteral("127.0.0.1:%1,127.0.0.1:%2").arg(closedPort()).arg(listening.serverPort()));
    runUpdateDialog([&](gui::Window& dialog) {
        driver.click(dialog, "CHECKBOX1");
        driver.click(dialog, "PUSHBUTTON1");
    });
    EXPECT_TRUE(driver.boxes().empty());
    auto* browser = dynamic_cast<StandIn*>(driver.findWindow("BROWSER"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->urlAtCreation, app::updatePageUrl());
    EXPECT_TRUE(QString::fromStdString(app::updatePageUrl()).endsWith(QStringLiteral("/pages/FLUpdate.htm")));
    // Once the browser opens, the frame carries the browser menu, unlike the cases where nothing
    // opens.
    EXPECT_NE(dynamic_cast<app::BROWSERMENU*>(frame->menu()), nullptr);
}

// An update page outside the addresses the program opens: the refusal every road gives, in a
// box and in the status bar; no browser window, and the busy pointer comes down.
TEST_F(AboutAndUpdate, ARefusedUpdatePageIsSaidAndOpensNothing)
{
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    reachHosts(QStringLiteral("127.0.0.1:%1").arg(listening.serverPort()));
    // The page variable is restored straight after the dialog and before any ASSERT, so a failing
    // assertion cannot leave it set for later tests.
    const QByteArray savedPage = qgetenv(app::kUpdatePageVariable);
    qputenv(app::kUpdatePageVariable, "file:///etc/hostname");
    runUpdateDialog([&](gui::Window& dialog) {
        driver.click(dialog, "CHECKBOX1");
        driver.click(dialog, "PUSHBUTTON1");
    });
    if (savedPage.isNull())
        qunsetenv(app::kUpdatePageVariable);
    else
        qputenv(app::kUpdatePageVariable, savedPage);

    ASSERT_EQ(driver.boxes().size(), 1u);
    // The box gives the address after a blank line, while the status bar puts the same message on
    // one line after a colon.
    EXPECT_TRUE(driver.boxes()[0].text.startsWith(QStringLiteral("Velmoran cannot open this address:\n\nfile:///etc/hostname")))
        << driver.boxes()[0].text.toStdString();
    ASSERT_NE(frame->statusBar(), nullptr);
    EXPECT_EQ(frame->statusBar()->message(), QStringLiteral("Velmoran cannot open this address: file:///etc/hostname"));
    EXPECT_EQ(driver.findWindow("BROWSER"), nullptr);
    EXPECT_TRUE(carriesMainMenu());
    EXPECT_EQ(frame->pointer(), gui::Pointer::Arrow);
}

} // namespace
