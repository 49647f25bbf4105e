#pragma once
// The affiliations navigator: for cAffiliationTerm, a tree of the citation terms, e-journal
// articles and web sites the knowledge base affiliates with it, gathered once while the window
// is built. Fetch (or a double click) takes the chosen item further: a compare view for a
// citation, the browser window for an article or a web site; "View source" shows an
// article's reference. "Open next wizard" is grey while it is open and follows the next
// wizard's windows left once it is gone, closed or destroyed (a close-all, a start over).

#include "platform/gui/DataWindow.h"
#include "wizards/AffiliationGathering.h"

#include <memory>
#include <string>
#include <vector>

namespace wizards {

class AFFILLSTART final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit AFFILLSTART(gui::Window* ownerWindow);
    ~AFFILLSTART() override;

    void PREINIT() override;
    void POSTINIT() override;
    void EXPOSE() override;
    void TREEVIEWSELECTIONCHANGED(const gui::ControlEvent& event) override;
    void TREEVIEWMOUSEBUTTONDOUBLECLICK(const gui::ControlEvent& event) override;

    const AffiliationGathering& gathered() const { return *lists_; }
    const std::vector<std::string>& captionTexts() const { return aCaptionTexts; }

protected:
    void leaveLists() override;

private:
    void BUILDTREEDATA();
    void DOSELECTION();
    void FETCHBUTTON();
    void VIEWSOURCEBUTTON();
    void CANCELBUTTON();

    void openCitation(const std::string& item);
    void openArticle(const std::string& item);
    void openSite(const std::string& item);
    void openPage();

    std::unique_ptr<AffiliationGathering> lists_;
    std::vector<std::string> aCaptionTexts;
};

} // namespace wizards
