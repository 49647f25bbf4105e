#pragma once
// BROWSER: the window in which the program shows a web page, a view among the frame's
// children hosting the web-browser control, with the URL history box and the download
// animation on its toolbar. It opens on cUrlToLoad (read while it is being built), answers the
// browse commands of its own BROWSERMENU and of the browser toolbar, follows the page's title
// into its caption and the shared globals, files the page as bookmarks (URL_ADD), and hands
// the reader back to the compare views (RETURNTOMAIN).

#include "platform/gui/DataWindow.h"

#include <QString>

namespace gui {
class Animation;
}
namespace web {
class BrowserControl;
}

namespace sources {

class HISTORYBOX;

class BROWSER final : public gui::DataWindow {
public:
    explicit BROWSER(gui::Window* ownerWindow);
    ~BROWSER() override;

    void show(gui::ShowState state = gui::ShowState::Placed) override;
    using gui::DataWindow::show;
    void RESIZE() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void CLOSE() override;
    void EXPOSE() override;

    // Navigates the control to URL; always succeeds.
    bool JUMP(const QString& url);

    web::BrowserControl& oWebBrowser() const { return *oWebBrowser_; }
    HISTORYBOX& oHistoryBox() const { return *oHistoryBox_; }
    gui::Animation& oDownloadAnimation() const { return *oDownloadAnimation_; }
    const QString& cHomeUrl() const { return cHomeUrl_; }

    // The choices of the bookmark dialog WIZARDADD for the use of URL_ADD under way; the
    // dialog's "C&ontinue" sets them.
    bool lWizardAddFrequent = false;
    bool lWizardAddFuture = false;
    bool lWizardAddMyAdditions = false;
    bool lWizardAddOwnSite = false;

private:
    // The control's events.
    void HTMLSTATUSTEXTCHANGE(const QString& text);
    void HTMLDOWNLOADBEGIN();
    void HTMLDOWNLOADCOMPLETE();
    void HTMLPROPERTYCHANGE(const QString& property);
    void HTMLTITLECHANGE(const QString& text);
    // Commands.
    void CANCEL();
    void BACK();
    void FORWARD();
    void GOHOME();
    void GOSEARCH();
    void RELOAD();
    void FILEEXIT();
    void RETURNTOMAIN();
    void URL_ADD();
    void BROWPROBES();

    void connectControl();
    void toolBarFollowsMode();
    void placeWindow();
    void buildToolBarControls();

    web::BrowserControl* oWebBrowser_ = nullptr;
    HISTORYBOX* oHistoryBox_ = nullptr;
    gui::Animation* oDownloadAnimation_ = nullptr;
    QString cHomeUrl_;
    // How a refused address reported in the status bar stands against the page's status texts.
    // Held: no status text replaces it (the pointer is still on the link just refused). Standing:
    // a page has started loading since; the next link text replaces it, an empty status text
    // does not. The page that starts may be one asked for before the refusal (the blank page a
    // window opens on, followed at once by a refused search page), and the engine's empty status
    // text as that page arrives would otherwise wipe the report out.
    enum class Refusal { None, Held, Standing };
    Refusal refusal_ = Refusal::None;
};

} // namespace sources
