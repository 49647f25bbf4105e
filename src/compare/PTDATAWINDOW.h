#pragma once
// The topic-probe picker "Traditional topics to probe": the reader scans the probe terms or
// seeks one by its beginning, and opens a compare view for the term picked. It stays open after
// a pick.

#include "platform/gui/DataWindow.h"

namespace compare {

class TABCONTROL1_PAGE1;
class TABCONTROL1_PAGE2;

class PTDATAWINDOW final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit PTDATAWINDOW(gui::Window* ownerWindow);

    void PREINIT() override;
    void POSTINIT() override;
    void EXPOSE() override;
    void CLOSE() override;

private:
    void KILL();
    void PASSTHROUGH();
    void GOPROBE();
    void GOSEEK();

    TABCONTROL1_PAGE1* page1_ = nullptr;
    TABCONTROL1_PAGE2* page2_ = nullptr;
};

} // namespace compare
