#include "platform/web/FakeBrowserControl.h"

#include "EventLog.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using webtest::EventLog;

TEST(FakeBrowserControl, RecordsOperationsInOrderAndFiresNothingOnItsOwn)
{
    web::FakeBrowserControl control;
    EventLog log(control);

    control.Navigate("http://127.0.0.1/a b");
    control.Navigate("");
    control.Stop();
    control.Refresh();
    control.GoSearch();

    EXPECT_EQ(control.calls(), (QStringList{"Navigate http://127.0.0.1/a b", "Navigate ", "Stop",
                                            "Refresh", "GoSearch"}));
    EXPECT_TRUE(log.events().isEmpty()) << "operations fire no event by themselves";
    EXPECT_TRUE(control.LocationURL().isEmpty());

    control.clearCalls();
    EXPECT_TRUE(control.calls().isEmpty());
}

TEST(FakeBrowserControl, FiresEachEventWhenTheTestSays)
{
    web::FakeBrowserControl control;
    EventLog log(control);

    control.fireDownloadBegin();
    control.fireStatusTextChange("http://127.0.0.1/link");
    control.fireStatusTextChange("");
    control.firePropertyChange("LocationURL");
    control.fireTitleChange("A title");
    control.fireDownloadComplete();

    EXPECT_EQ(log.events(),
              (QStringList{"DownloadBegin", "StatusTextChange http://127.0.0.1/link",
                           "StatusTextChange ", "PropertyChange LocationURL", "TitleChange A title",
                           "DownloadComplete"}));
}

TEST(FakeBrowserControl, LoadPageSetsTheLocationBeforeTheEventsInTheEnginesOrder)
{
    web::FakeBrowserControl control;
    QStringList urlsSeenAtTitle;
    EventLog log(control);
    QObject::connect(&control, &web::BrowserControl::TitleChange,
                     [&](const QString&) { urlsSeenAtTitle << control.LocationURL(); });

    control.loadPage("http://127.0.0.1:8080/page.htm", "The page");

    EXPECT_EQ(log.events(), (QStringList{"DownloadBegin", "PropertyChange LocationURL",
                                              "TitleChange The page", "DownloadComplete"}));
    EXPECT_EQ(urlsSeenAtTitle, QStringList{"http://127.0.0.1:8080/page.htm"});
    EXPECT_EQ(control.LocationName(), "The page");
    EXPECT_TRUE(control.calls().isEmpty()) << "a load the test plays is not an operation asked";
}

TEST(FakeBrowserControls, WindowsGetFakesWhileInPlaceAndTheFactoryIsRestoredAfterwards)
{
    QWidget window;
    int madeByOuter = 0;
    const auto outer = web::setBrowserControlFactory([&](QWidget* parent) -> web::BrowserControl* {
        ++madeByOuter;
        return new web::FakeBrowserControl(parent);
    });
    {
        web::FakeBrowserControls fakes;
        EXPECT_EQ(fakes.last(), nullptr);
        web::BrowserControl* first = web::createBrowserControl(&window);
        web::BrowserControl* second = web::createBrowserControl(&window);
        ASSERT_EQ(fakes.made().size(), 2);
        EXPECT_EQ(fakes.made()[0], first);
        EXPECT_EQ(fakes.last(), second);
        EXPECT_EQ(second->parentWidget(), &window);

        delete second;
        EXPECT_EQ(fakes.last(), nullptr) << "a destroyed control is seen as gone";
    }
    EXPECT_EQ(madeByOuter, 0);
    delete web::createBrowserControl(&window);
    EXPECT_EQ(madeByOuter, 1) << "the factory in place before comes back";
    web::setBrowserControlFactory(outer);
}

} // namespace
