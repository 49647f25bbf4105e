/*
 * Refuses a blank article address with an information box; any other address goes on unchanged to
 * setUrlToLoad(), which checks and stores it.
 */
#include "app/ArticleAddress.h"

#include "app/BrowseHandoff.h"
#include "app/State.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/rtl/Text.h"

namespace app {

bool setArticleUrlToLoad(std::string url)
{
    // This test has to come first because isOpenableAddress() answers true for a blank address.
    if (rtl::alltrim(url).empty()) {
        gui::messageBox(state().oMainShell.data(), QString::fromUtf8("Velmoran\u00AE"),
                        QStringLiteral("This article has no web address, so it cannot be opened."),
                        gui::BoxButtons::Ok, gui::BoxIcon::Information);
        return false;
    }
    return setUrlToLoad(std::move(url));
}

} // namespace app
