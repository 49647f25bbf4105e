#pragma once

#include <vector>

namespace gui {
struct Template;
}

namespace resources {

// The templates of the start-up pages: thirty quotation pages (one a day of the month from 1
// to 30), the conversation page of the 31st and the welcome page of the first run. Each is
// named like its page class ("Desmir2" for DESMIR2).
const std::vector<const gui::Template*>& splashTemplates();

void registerSplashTemplates();

} // namespace resources
