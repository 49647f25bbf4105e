#pragma once
// The disciplinary web-link window "Discipline-centric web links. . .": four tab pages to find a
// link (category tree, topic tree, the list of all descriptions, a seek by beginning) and open
// it in the browser window. Each opening rebuilds DISC_LINK_TABLE (DiscLinkTable.h); a status-bar
// progress bar shows the build, and the seek page removes it when the window is complete. Only
// one is open at a time (lDiscViewOpen greys its command).

#include "platform/gui/DataWindow.h"

namespace sources {

class TABCONTROLD3V_PAGE2;
class TABCONTROLD3V_PAGE3;
class TABCONTROLD3V_PAGE4;
class TABCONTROLD3V_PAGE5;

class DISC3VIEWS final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit DISC3VIEWS(gui::Window* ownerWindow);

    void PREINIT() override;
    void POSTINIT() override;
    void EXPOSE() override;
    void CLOSE() override;

private:
    void GOSCAN();
    void GOSEEK();
    void GOTOPICAL();
    void GOCATEGORY();

    TABCONTROLD3V_PAGE2* page2_ = nullptr;
    TABCONTROLD3V_PAGE3* page3_ = nullptr;
    TABCONTROLD3V_PAGE4* page4_ = nullptr;
    TABCONTROLD3V_PAGE5* page5_ = nullptr;
};

} // namespace sources
