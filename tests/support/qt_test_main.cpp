// Test main for programs with widgets: the process is prepared the way the program prepares
// itself (one rule set, in the gui layer), then a QApplication lives for the whole run.
#include "platform/gui/ProcessEnvironment.h"
#include "platform/gui/Resources.h"
#include "resources/ImageResources.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    gui::prepareProcessEnvironment(gui::ProcessKind::Test);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The program's pictures, as start-up registers them; a window that names a picture the
    // program lacks fails its test instead of showing blank.
    resources::registerImageResources();
    gui::Resources::setMissingIsError(true);
    return RUN_ALL_TESTS();
}
