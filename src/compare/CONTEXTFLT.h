#pragma once
// The web-context dialogs: the web sites the catalogue ties to the element a focused
// (CONTEXTFLT) or fuzzy (CONTEXTFLTFUZ) page shows, or to the metaphor or mode last picked in
// an element page's list (CONTEXTURL_MM). Fetch opens the chosen site in a browser window; a
// fetch from an element's list is written to the visit trace.

#include "platform/gui/DialogWindow.h"

#include <string>
#include <vector>

namespace compare {

class ContextDialog : public gui::DataDialog {
    Q_OBJECT

public:
    enum class Kind { Focused, Fuzzy, Metaphor };

    const std::vector<std::string>& linkTitles() const { return aLinkTitles; }
    const std::vector<std::string>& linkUrls() const { return aLinkUrls; }

    void PREINIT() override;
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

protected:
    ContextDialog(gui::Window* owner, Kind kind);
    void construct();

private:
    void FETCHBUTTON();
    void CANCELBUTTON();
    void fetchSite();
    void fetchMetaphorSite();

    Kind kind_;
    std::vector<std::string> aLinkTitles;
    std::vector<std::string> aLinkUrls;
    bool lLinksFound = false;
    std::vector<std::int32_t> aElements; // the page's member list, as the slot held it
    int nPosition = 0;
};

class CONTEXTFLT final : public ContextDialog {
    Q_OBJECT

public:
    explicit CONTEXTFLT(gui::Window* owner);
};

class CONTEXTFLTFUZ final : public ContextDialog {
    Q_OBJECT

public:
    explicit CONTEXTFLTFUZ(gui::Window* owner);
};

class CONTEXTURL_MM final : public ContextDialog {
    Q_OBJECT

public:
    explicit CONTEXTURL_MM(gui::Window* owner);
};

} // namespace compare
