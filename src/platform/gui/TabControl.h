#pragma once

#include "platform/gui/Control.h"

#include <QPointer>

#include <string_view>
#include <vector>

class QTabWidget;

namespace gui {

// A tab control whose pages are windows built from their own (page) templates: a page is
// created with the tab control's window as owner and appended here under its tab caption.
// The reader's choice of a tab runs TABSELECT; the program's selectTab does not.
class TabControl final : public Control {
public:
    TabControl(Window& window, const ControlSpec& spec, QWidget* parent);

    void appendTab(Window& page, const QString& tabCaption);
    int tabCount() const;
    Window* page(int index) const; // from 0
    QString tabCaption(int index) const;
    Window* currentPage() const;
    int currentIndex() const;
    void selectTab(Window& page);
    // Selects the page of that name (without regard to case); false when there is none.
    bool selectTab(std::string_view pageName);
    void selectTab(int index);

    QTabWidget* tabs() const;

private:
    std::vector<QPointer<Window>> pages_;
};

} // namespace gui
