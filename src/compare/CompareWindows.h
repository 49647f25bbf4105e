#pragma once

namespace compare {

// Registers the templates and window classes of the compare views: the picker, the view and
// the dialogs of its pages. Called at start-up and by the tests.
void registerCompareWindows();

} // namespace compare
