#pragma once
// The two tree pages of the disciplinary web-link window: TABCONTROLD3V_PAGE2 shows the links
// under their discipline categories, TABCONTROLD3V_PAGE3 under their topics. A root, one node
// per named code, the links under their nodes; Fetch or a double click opens the selected link.
// The trees are built once, while the window opens.

#include "platform/gui/DataWindow.h"

#include <string>
#include <vector>

namespace gui {
class ImageList;
}

namespace sources {

// What the two tree pages share; they differ in their root, their nodes and their header list.
class DiscTreePage : public gui::DataWindow {
    Q_OBJECT

public:
    void POSTINIT() override;
    void EXPOSE() override;
    void TREEVIEWSELECTIONCHANGED(const gui::ControlEvent& event) override;
    void TREEVIEWMOUSEBUTTONDOUBLECLICK(const gui::ControlEvent& event) override;

protected:
    DiscTreePage(gui::Window* discWindow, const gui::Template& pageTemplate);

    // The page's own steps of INIT: handlers, controls, caption, label and icons.
    void initPage(const QString& className, const QString& treeTip);
    // The root and the nodes with their links (BUILDTREEDATA).
    virtual void BUILDTREEDATA() = 0;
    // The texts of the root and of every node: they tell header items from link items.
    virtual std::vector<std::string>& headers() = 0;
    // The four images of the tree, in order: root, node, link selected, link.
    virtual void addImages(gui::ImageList& images) const = 0;

private:
    void FETCHBUTTON();
    void ADDLINKBUTTON();
    void CANCELBUTTON();
};

class TABCONTROLD3V_PAGE2 final : public DiscTreePage {
    Q_OBJECT

public:
    explicit TABCONTROLD3V_PAGE2(gui::Window* discWindow);

protected:
    void BUILDTREEDATA() override;
    std::vector<std::string>& headers() override { return headers_; }
    void addImages(gui::ImageList& images) const override;

private:
    std::vector<std::string> headers_;
};

class TABCONTROLD3V_PAGE3 final : public DiscTreePage {
    Q_OBJECT

public:
    explicit TABCONTROLD3V_PAGE3(gui::Window* discWindow);

protected:
    void BUILDTREEDATA() override;
    std::vector<std::string>& headers() override; // aTopicTreeHeaders
    void addImages(gui::ImageList& images) const override;
};

} // namespace sources
