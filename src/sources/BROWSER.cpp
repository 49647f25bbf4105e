#include "sources/BROWSER.h"

#include "app/BrowseHandoff.h"
#include "app/Images.h"
#include "app/MAINMENU.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/WindowsByName.h"
#include "kb/VisitTrace.h"
#include "platform/gui/Animation.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/Template.h"
#include "platform/gui/ToolBar.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/web/BrowserControl.h"
#include "platform/xbase/Table.h"
#include "resources/BrowserTemplates.h"
#include "sources/BrowserMenuState.h"
#include "sources/HISTORYBOX.h"
#include "sources/WIZARDADD.h"
#include "sources/WebBrowserHost.h"

#include <QToolBar>

namespace sources {

namespace id = app::menuid;

namespace {

const gui::ControlSpec kAnimationSpec{0, "DOWNLOADANIMATION", gui::kind::Animation, "", 0, 0, 32, 32,
                                      gui::style::Centred | gui::style::Transparent};

constexpr int kCascadeStep = 20;   // pixels per listed child window
constexpr int kRestoredWidth = 625;
constexpr int kHistoryBoxWidth = 280;
constexpr int kHistoryBoxLeastWidth = 150; // in a narrow frame the box gives up width, not its place
constexpr int kAnimationSize = 32;

// The caption of the disciplinary window, which reads the reader's additions only when it opens.
const QString kDisciplinaryCaption = QStringLiteral("Discipline-centric web links. . .");

xbase::Table& visitTrace()
{
    auto& table = app::state().oOvrimDbt;
    if (!table || !table->isOpen())
        throw xbase::Error("OVRIM.DBT", "the visit and bookmark trace is not open");
    return *table;
}

} // namespace

BROWSER::BROWSER(gui::Window* ownerWindow) : gui::DataWindow(ownerWindow, resources::browserWindow())
{
    on("RETURNTOMAIN", &BROWSER::RETURNTOMAIN);
    on("GOHOME", &BROWSER::GOHOME);
    on("FORWARD", &BROWSER::FORWARD);
    on("BACK", &BROWSER::BACK);
    on("RELOAD", &BROWSER::RELOAD);
    on("CANCEL", &BROWSER::CANCEL);
    on("URL_ADD", &BROWSER::URL_ADD);
    on("GOSEARCH", &BROWSER::GOSEARCH);
    on("FILEEXIT", &BROWSER::FILEEXIT);
    on("BROWPROBES", &BROWSER::BROWPROBES);

    app::State& s = app::state();
    PREINIT();
    build();
    oWebBrowser_ = &control<WebBrowserHost>("HTML").browser();
    connectControl();

    setLabel({QStringLiteral("BROWSER"), QString(), QString(), QStringLiteral("BrowserFunctions")});
    setIcon(app::DARKBLUE());
    setSmallIcon(app::DARKBLUE());
    setMenu(std::make_unique<app::BROWSERMENU>(this));

    s.lCompareMode = false;
    if (gui::ShellWindow* frame = shell(); frame && frame->toolBar())
        frame->toolBar()->hide();
    enableSystemMenu(true);
    setFocus();
    placeWindow();
    cHomeUrl_ = QString::fromStdString(s.cUrlToLoad);
    buildToolBarControls();
    toTop();

    oHistoryBox_->setText(QString::fromStdString(s.cUrlToLoad));
    oHistoryBox_->UPDATEHISTORY();
    oWebBrowser_->Navigate(QString::fromStdString(s.cUrlToLoad));
    POSTINIT();
}

BROWSER::~BROWSER() = default;

// The control's events reach the window's HTML operations, each as a step of the window.
void BROWSER::connectControl()
{
    web::BrowserControl* control = oWebBrowser_;
    connect(control, &web::BrowserControl::StatusTextChange, this, [this](const QString& text) {
        if (refusal_ == Refusal::Held || (refusal_ == Refusal::Standing && text.isEmpty()))
            return;
        refusal_ = Refusal::None;
        guarded(QStringLiteral("HTMLSTATUSTEXTCHANGE"), [this, text] { HTMLSTATUSTEXTCHANGE(text); });
    });
    connect(control, &web::BrowserControl::DownloadBegin, this, [this] {
        if (refusal_ == Refusal::Held)
            refusal_ = Refusal::Standing;
        guarded(QStringLiteral("HTMLDOWNLOADBEGIN"), [this] { HTMLDOWNLOADBEGIN(); });
    });
    connect(control, &web::BrowserControl::DownloadComplete, this,
            [this] { guarded(QStringLiteral("HTMLDOWNLOADCOMPLETE"), [this] { HTMLDOWNLOADCOMPLETE(); }); });
    connect(control, &web::BrowserControl::PropertyChange, this, [this](const QString& property) {
        guarded(QStringLiteral("HTMLPROPERTYCHANGE"), [this, property] { HTMLPROPERTYCHANGE(property); });
    });
    connect(control, &web::BrowserControl::TitleChange, this, [this](const QString& text) {
        guarded(QStringLiteral("HTMLTITLECHANGE"), [this, text] { HTMLTITLECHANGE(text); });
    });
    // The control shows only web pages and the program's own pages; the reader learns why a
    // link or an address led nowhere, whichever road asked for it. The pointer is on the link
    // just clicked, and moves on: the report stays until a page starts loading, whatever links
    // the pointer passes meanwhile, and then until the pointer is on a link.
    connect(control, &web::BrowserControl::NavigationRefused, this, [this](const QString& url) {
        app::showRefusedAddress(url);
        refusal_ = Refusal::Held;
    });
}

// Restored, the window sits one cascade step further on for every child the frame lists (this
// window among them), 625 pixels wide and two thirds of the frame's canvas high.
void BROWSER::placeWindow()
{
    gui::ShellWindow* frame = shell();
    if (!frame)
        return;
    const int n = static_cast<int>(frame->children().size());
    // The canvas as the reader sees it while this window is the active view: its own toolbar
    // in the frame's toolbar area.
    const QRect canvas = frame->canvasAreaWith(toolBar());
    setOrigin(QPoint(kCascadeStep * n, kCascadeStep * n));
    setSize(QSize(kRestoredWidth, canvas.height() * 2 / 3));
    RESIZE();
}

// The history box follows the toolbar's buttons; the download animation stands at the
// toolbar's right end.
void BROWSER::buildToolBarControls()
{
    gui::ToolBar* bar = toolBar();
    QToolBar* widget = bar ? bar->widget() : nullptr;

    auto box = std::make_unique<HISTORYBOX>(*this, widget);
    oHistoryBox_ = box.get();
    addControl(std::move(box));
    QWidget* boxWidget = oHistoryBox_->widget();
    boxWidget->setMinimumWidth(kHistoryBoxLeastWidth);
    boxWidget->setMaximumWidth(kHistoryBoxWidth);
    boxWidget->setSizePolicy(QSizePolicy::Expanding, boxWidget->sizePolicy().verticalPolicy());

    auto animation = std::make_unique<gui::Animation>(*this, kAnimationSpec, widget);
    oDownloadAnimation_ = animation.get();
    addControl(std::move(animation));
    oDownloadAnimation_->widget()->setFixedSize(kAnimationSize, kAnimationSize);
    oDownloadAnimation_->open(QStringLiteral("111"));

    if (widget) {
        widget->addSeparator();
        widget->addWidget(oHistoryBox_->widget());
        auto* spacer = new QWidget(widget);
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        widget->addWidget(spacer);
        widget->addWidget(oDownloadAnimation_->widget());
    }
    oDownloadAnimation_->show();
}

// Shown, the window is the active view and its page takes the focus: the reader sees and types
// into the page just opened, not the window that opened it.
void BROWSER::show(gui::ShowState state)
{
    gui::DataWindow::show(state);
    if (state != gui::ShowState::Iconic)
        oWebBrowser_->setFocus();
}

bool BROWSER::JUMP(const QString& url)
{
    oWebBrowser_->Navigate(url);
    return true;
}

void BROWSER::RESIZE()
{
    gui::DataWindow::RESIZE();
    auto* host = findControl<WebBrowserHost>("HTML");
    if (host && surface())
        host->setGeometry(QRect(QPoint(0, 0), surface()->size()));
}

// A choice in the history box's list: the box now holds the chosen entry. The history itself
// changes when the page's title arrives.
void BROWSER::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    if (&event.control == oHistoryBox_)
        JUMP(oHistoryBox_->CURRENTTEXT());
}

void BROWSER::HTMLSTATUSTEXTCHANGE(const QString& text)
{
    gui::ShellWindow* frame = shell();
    if (frame && frame->statusBar())
        frame->statusBar()->setMessage(text.isEmpty() ? QStringLiteral(" ") : text);
}

void BROWSER::HTMLDOWNLOADBEGIN()
{
    oDownloadAnimation_->play();
}

void BROWSER::HTMLDOWNLOADCOMPLETE()
{
    if (gui::Menu* own = menu())
        for (const int button : {id::BrowserProbes, id::BrowserTransfer, id::BrowserAdd, id::BrowserSearch,
                                 id::BrowserForward, id::BrowserBack, id::BrowserHome, id::BrowserRefresh})
            own->enableItem(button);
    oDownloadAnimation_->stop();
}

void BROWSER::HTMLPROPERTYCHANGE(const QString& /*property*/)
{
}

void BROWSER::HTMLTITLECHANGE(const QString& text)
{
    app::State& s = app::state();
    setCaption(text);
    s.cPageTitle = text.toStdString();
    if (s.lClipPageTitle)
        s.cBrowserClipText = text.toStdString();
    oHistoryBox_->setText(oWebBrowser_->LocationURL());
    s.cPageUrl = oHistoryBox_->CURRENTTEXT().toStdString();
    oHistoryBox_->UPDATEHISTORY();
}

void BROWSER::CANCEL()
{
    oWebBrowser_->Stop();
}

void BROWSER::BACK()
{
    oHistoryBox_->BACK();
}

void BROWSER::FORWARD()
{
    oHistoryBox_->FORWARD();
}

void BROWSER::GOHOME()
{
    JUMP(cHomeUrl_);
}

void BROWSER::GOSEARCH()
{
    oWebBrowser_->GoSearch();
}

void BROWSER::RELOAD()
{
    oWebBrowser_->Refresh();
}

// Ends the frame, and with it the run, without the frame's own Exit steps: the clipboard keeps
// its text, and every row written was committed when it was appended.
void BROWSER::FILEEXIT()
{
    if (gui::ShellWindow* frame = shell())
        frame->endWindow();
}

void BROWSER::RETURNTOMAIN()
{
    app::State& s = app::state();
    gui::ShellWindow* frame = shell();
    enableSystemMenu(true);
    if (frame)
        frame->send("SETTOOLBAR");
    if (gui::Menu* own = menu())
        own->setAutoUpdate(1);
    s.lCompareMode = true;
    toolBarFollowsMode();
    if (!s.lSkipNextOptions) {
        // The next-options dialog is modeless: the steps below do not wait for it.
        if (gui::Window* next = app::createWindowByName("NEXTOPTIONS", owner()))
            next->show();
    }
    s.lSkipNextOptions = false;
    app::CHECKINSTANCES();
    app::CHECKVIEWS();
    if (frame)
        frame->send("CASCADE_VIEWS");
}

void BROWSER::CLOSE()
{
    gui::DataWindow::CLOSE();
    gui::ShellWindow* frame = shell();
    if (!frame)
        return;
    frame->send("CASCADE_VIEWS");
    frame->setMenu(std::make_unique<app::MAINMENU>(frame));
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKINSTANCES();
    app::CHECKTRACE();
    app::CHECKVIEWS();
}

// The browser toolbar is on show in the browse mode; in the compare mode the window puts it
// away, and the frame shows its main toolbar while this window is the active view. The mode is
// one for all browser windows: an earlier window follows a newer one's mode on its next repaint.
void BROWSER::toolBarFollowsMode()
{
    gui::ToolBar* bar = toolBar();
    const bool wanted = !app::state().lCompareMode;
    if (!bar || bar->isShown() == wanted)
        return;
    bar->show(wanted); // the frame follows it while this window is the active view
}

void BROWSER::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    toolBarFollowsMode();
    gui::Menu* own = menu();
    if (!own)
        return;
    if (app::state().lCompareMode)
        setCompareModeMenuState(*own, currentCompareModeFacts(shell()));
    else
        setBrowseModeMenuState(*own);
}

// The alternative probe options: the dialog of that name with this window as owner, as the
// menu's dispatch by name would make it; until that dialog is part of the program the reader
// is told so.
void BROWSER::BROWPROBES()
{
    if (gui::Window* options = app::createWindowByName("BROWPROBES", this))
        options->show();
}

void BROWSER::URL_ADD()
{
    lWizardAddFrequent = false;
    lWizardAddFuture = false;
    lWizardAddMyAdditions = false;
    lWizardAddOwnSite = false;
    (new WIZARDADD(this))->show();

    if (gui::Menu* own = menu())
        own->disableItem(id::BrowserAdd);

    const std::string title = oWebBrowser_->LocationName().toStdString();
    const std::string url = oWebBrowser_->LocationURL().toStdString();
    const auto today = rtl::localDate(rtl::clock().now());
    gui::ShellWindow* frame = shell();
    bool tooLong = false;
    const auto append = [&](kb::UrlTraceLevel level) {
        if (!kb::appendUrlTrace(visitTrace(), title, url, level, today))
            tooLong = true;
        return !tooLong;
    };

    if (lWizardAddMyAdditions && append(kb::UrlTraceLevel::ADDED_SITE) && frame) {
        for (gui::Window* child : frame->children())
            if (child->caption() == kDisciplinaryCaption)
                child->endWindow();
    }
    if (lWizardAddFrequent && append(kb::UrlTraceLevel::FREQUENT_SITE) && frame && frame->menu())
        frame->menu()->enableItem(id::FrequentVisit);
    if (lWizardAddFuture && append(kb::UrlTraceLevel::FUTURE_SITE) && frame && frame->menu())
        frame->menu()->enableItem(id::FutureVisit);
    if (tooLong)
        gui::messageBox(this, QStringLiteral("Add wizard . . ."),
                        QStringLiteral("The address of this page is too long to be kept as a bookmark."),
                        gui::BoxButtons::Ok, gui::BoxIcon::Warning);
    if (lWizardAddOwnSite) {
        // The add-a-site dialog, by name.
        if (gui::Window* addSite = app::createWindowByName("ADD_ADDITION", this))
            addSite->show();
    }
    if (frame)
        frame->setPointer(gui::Pointer::Arrow);
}

} // namespace sources
