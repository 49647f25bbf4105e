/*
 * Holds the base control's empty constructor and destructor and works out the search page address.
 */
#include "platform/web/BrowserControl.h"

namespace web {

namespace {
const char* const kBuiltInSearchPage = "https://duckduckgo.com/";
}

BrowserControl::BrowserControl(QWidget* parent) : QWidget(parent) {}

BrowserControl::~BrowserControl() = default;

QString searchPageUrl()
{
    const QString fromEnvironment = qEnvironmentVariable(kSearchPageVariable).trimmed();
    // trimmed() makes a variable holding only blanks fall back to the built-in page.
    return fromEnvironment.isEmpty() ? QString::fromLatin1(kBuiltInSearchPage) : fromEnvironment;
}

} // namespace web
