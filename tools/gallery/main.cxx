// velmoran-gallery KB_FOLDER OUT_FOLDER — opens every window class the program registers, one
// after the other, on a copy of the knowledge base in KB_FOLDER, each as a reader first sees it
// (the dialogs by the reader's own steps from their owners), and writes one picture a window and
// index.html into OUT_FOLDER. Run it on a real display with a window manager
// (scripts/xvfb-wrap --wm). Exit status 1 when a registered window got no picture.

#include "Gallery.h"

#include "app/BrowseHandoff.h"
#include "app/MenuIds.h"
#include "app/Registration.h"
#include "app/Startup.h"
#include "app/State.h"
#include "compare/CompareWindows.h"
#include "compare/ElementLists.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/ProcessEnvironment.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/TreeView.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "sources/JournalWindows.h"
#include "sources/SourcesWindows.h"
#include "splash/SplashTable.h"
#include "splash/SplashWindows.h"
#include "trace/TraceWindows.h"
#include "wizards/WizardWindows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
namespace id = app::menuid;

namespace {

using gallery::Gallery;
using gui::testing::Driver;

// A topic of everyday size: its focused selection has several members (the first has relata
// and metaphors to show), and its fuzzy selection several more; every button of both pages
// is at work.
std::size_t topicWithMembers()
{
    // Scans the probe topics in order and reads each one's focused members from its SIGMOID chain
    // and its fuzzy members from its HEAP chain. It answers the first topic whose focused members
    // number 2 to 40 and whose fuzzy chain adds at least 2 members not already focused. If no
    // topic gets that far, it answers the first topic that met only the focused range. If none met
    // even that, it answers 0.
    const app::State& s = app::state();
    // The size of the term list serves as the mark for "no topic has met the focused range yet";
    // an index can never equal it.
    std::size_t fallback = s.aProbeTerms.size();
    for (std::size_t i = 0; i < s.aProbeTerms.size(); ++i) {
        const std::vector<std::int32_t> focused = compare::chainElements(*s.oMastenDbf, s.aProbeSigmoid[i]);
        // Too few focused members leave the page's moves idle, and too many make a crowded
        // picture; for example 1 or 41 members are skipped, while 2 and 40 are kept.
        if (focused.size() < 2 || focused.size() > 40)
            continue;
        // Only the first topic in range is kept as the fallback; later ones in range never replace
        // it.
        if (fallback == s.aProbeTerms.size())
            fallback = i;
        // Only members the fuzzy chain adds beyond the focused ones count. For example, focused
        // {5,7,9} and fuzzy {5,7,11,12} leave {11,12}: two, so this topic is answered.
        std::vector<std::int32_t> fuzzy = compare::chainElements(*s.oMastenDbf, s.aProbeHeap[i]);
        const std::set<std::int32_t> seen(focused.begin(), focused.end());
        fuzzy.erase(std::remove_if(fuzzy.begin(), fuzzy.end(), [&](std::int32_t n) { return seen.count(n) > 0; }),
                    fuzzy.end());
        if (fuzzy.size() >= 2)
            return i;
    }
    // The mark still standing means no topic had 2 to 40 focused members, and topic 0 is used.
    return fallback < s.aProbeTerms.size() ? fallback : 0;
}

// A word a reader might type into the next wizard: an e-journal term of one word, so that the
// affiliations it leads to include journal articles.
QString oneWordTerm()
{
    // Takes the first term, in list order, that is not empty after trimming and has no space. For
    // example " biology " gives "biology", while "cell biology" is passed over.
    for (const std::string& term : app::state().aJournalFocusedTerms) {
        const QString text = QString::fromStdString(term).trimmed();
        if (!text.isEmpty() && !text.contains(QLatin1Char(' ')))
            return text;
    }
    // Used when the list holds no one-word term.
    return QStringLiteral("science");
}

// Walks the reader's path through the program, photographing each window as it appears. frame_ is
// set only by startUp, and every menu() and toolbar step reads it, so those steps run only after
// startUp has answered true, as main arranges.
class Road final {
public:
    Road(Gallery& gallery, Driver& driver) : gallery_(gallery), driver_(driver) {}

    void startUpPages();
    bool startUp(const fs::path& folder);
    void helpMenu();
    void compareViews();
    void journals();
    void disciplines();
    void traceWizards();
    void nextWizard();
    void browser();

private:
    // Picks a menu item of the frame's menu, or, where the menu greys it now (the trace is
    // empty), sends its command as the item would.
    std::function<void()> menu(int itemId, const char* command)
    {
        // frame_ is read when the step runs, not when it is built, so a step may be built before
        // the frame exists as long as it runs later.
        return [this, itemId, command] {
            // When the driver picks the item, the command is not also sent.
            if (driver_.chooseMenuItem(*frame_, itemId))
                return;
            std::printf("(menu item %d is greyed now: its command %s is sent as the item would)\n", itemId, command);
            // The command text is sent to the frame directly. It need not match the class
            // photographed: the purge step sends "CLEARHISTORY" to open ZAPHISTORY.
            frame_->command(command);
        };
    }
    std::function<void()> click(gui::Window& window, const char* control)
    {
        // The window is captured by reference, so it must still exist when the step runs.
        return [this, &window, control] { driver_.click(window, control); };
    }
    void close(gui::Window* window)
    {
        // Skips a null window, which is what Gallery::open answers for a modal one it already
        // ended, and a window already destroyed.
        if (window && !window->isDestroyed())
            window->endWindow();
        // Settles in every case, so teardown events have run before the next step looks for
        // windows.
        driver_.settle();
    }
    // Photographs the window of class NAME that the last step left open, then closes it.
    void shootOpen(const char* name, const QString& how)
    {
        // Looks the window up by class name, so it finds a window the previous step left open
        // without holding a pointer to it.
        gui::Window* window = driver_.findWindow(name);
        if (!window) {
            gallery_.fail(QStringLiteral("%1: did not open").arg(QLatin1String(name)));
            return;
        }
        gallery_.shoot(QLatin1String(name), *window, how);
        close(window);
    }
    void elementPage(bool focused);

    Gallery& gallery_;
    Driver& driver_;
    gui::ShellWindow* frame_ = nullptr;
};

// Only registered classes that have a splash-table row are start-up pages. Each is shown without
// an owner, photographed, and destroyed before the next, all before START runs.
void Road::startUpPages()
{
    for (const QString& name : gui::windowclasses::names()) {
        const splash::SplashPageRow* row = splash::findSplashPage(name.toStdString());
        if (!row)
            continue;
        gui::Window* page = gui::windowclasses::create(name.toStdString(), nullptr);
        page->show(3);
        // The page is taken at the end of its hold, before its timer takes it away.
        gallery_.shoot(name,
                       *page,
                       row->day == 0 ? QStringLiteral("The start-up page of the first run.")
                                     : QStringLiteral("The start-up page of day %1 of the month.").arg(row->day),
                       false);
        // Destroyed by hand, because its own timer was never given events in which to close it.
        page->destroy();
        driver_.settle();
    }
}

bool Road::startUp(const fs::path& folder)
{
    app::StartupHooks hooks;
    hooks.folder = folder;
    // The start-up is told a browser control is always available, so it never takes the path for a
    // missing one.
    hooks.browserControlAvailable = [] { return true; };
    // START answering false and START leaving no main shell are both reported as one failure; the
    // caller then skips every later step.
    if (!app::START(hooks) || !app::state().oMainShell) {
        gallery_.fail(QStringLiteral("start-up did not show the frame"));
        return false;
    }
    frame_ = app::state().oMainShell.data();
    // Settles first so the frame has its menu and toolbar laid out before it is photographed.
    driver_.settle();
    gallery_.shoot(QStringLiteral("VORN_SHELLWINDOW"), *frame_,
                   QStringLiteral("The frame after start-up, with its main menu and toolbar."));
    return true;
}

void Road::helpMenu()
{
    // Per the contract of open(), a modal About has already been ended and answers nullptr; only a
    // window still open gets its button clicked.
    gui::Window* about = gallery_.open(QStringLiteral("_HELPABOUT"), QStringLiteral("Help > About Velmoran."),
                                       menu(id::About, "_HELPABOUT"));
    if (about)
        driver_.click(*about, "PUSHBUTTON1");
    // The answer is not kept: whatever open() leaves behind stays as it is.
    gallery_.open(QStringLiteral("EL_UPDATE"), QStringLiteral("Help > Elements update."),
                  menu(id::ElementsUpdate, "EL_UPDATE"));
}

// The dialogs of one element page, each opened by its button as the reader would.
void Road::elementPage(bool focused)
{
    const QString side = focused ? QStringLiteral("focused") : QStringLiteral("fuzzy");
    // The focused pass works on ALTTABCONTROL1_PAGE1 and the fuzzy pass on ALTTABCONTROL1_PAGE2;
    // each dialog below has a class of its own per side.
    gui::Window& page = driver_.window(focused ? "ALTTABCONTROL1_PAGE1" : "ALTTABCONTROL1_PAGE2");
    const auto how = [&](const char* button) {
        return QStringLiteral("The compare view's %1 page: %2").arg(side, QString::fromUtf8(button));
    };
    const auto name = [focused](const char* focusedName, const char* fuzzyName) {
        return QString::fromUtf8(focused ? focusedName : fuzzyName);
    };

    // Each dialog is opened by its page button and then closed; close() also accepts the nullptr
    // that open() answers for a modal one.
    close(gallery_.open(name("SOWHATFOCUSED", "SOWHATFUZZY"), how("So What!"), click(page, "SOWHATBUTTON")));
    close(gallery_.open(name("SKIPTOFOC", "SKIPTOFUZZ"), how("Skip to . . ."), click(page, "SKIPTOBUTTON")));
    close(gallery_.open(name("CONTEXTFLT", "CONTEXTFLTFUZ"), how("www"), click(page, "BROWSERBUTTON")));
    // The inner steps run only when the transfer dialog is answered, that is, when it is still
    // open.
    if (gui::Window* transfer = gallery_.open(name("TRANSFERFOCUSED", "TRANSFERFUZZY"), how("Transfer Out"),
                                              click(page, "TRANSFERBUTTON"))) {
        // "Select elements" must be chosen before Next, or the options dialog named below is not
        // the one reached.
        driver_.click(*transfer, "SELECTELEMENTS");
        close(gallery_.open(name("TRANSFERFOCUSEDOPTIONS", "TRANSFERFUZZYOPTIONS"),
                            how("Transfer Out, \"Select elements\", Next"), click(*transfer, "NEXTBUTTON")));
        // The transfer dialog is looked up again by class, so it is closed even after the options
        // step.
        close(driver_.findWindow(focused ? "TRANSFERFOCUSED" : "TRANSFERFUZZY"));
    }
    if (focused) {
        // The first member with relata, reached by the page's own moves.
        for (int step = 0; step < 12 && !page.control("RELATABUTTON").isEnabled(); ++step)
            driver_.click(page, "BUTTON_NEXT");
        close(gallery_.open(QStringLiteral("RELATA"), how("Relata"), click(page, "RELATABUTTON")));
        // Returns to the first member, so the metaphor search below starts from the start of the
        // selection.
        driver_.click(page, "BUTTON_FIRST");
    }

    // A metaphor or mode picked in the box; the member moves on until its box lists some.
    const char* box = focused ? "COMBOBOXFOCUSED" : "COMBOBOXFUZZY";
    // Again at most 12 moves, here until the box lists anything.
    for (int step = 0; step < 12 && page.control<gui::ComboBox>(box).itemCount() == 0; ++step)
        driver_.click(page, "BUTTON_NEXT");
    // When the box stays empty, every metaphor dialog of this side is skipped and one failure is
    // noted.
    if (page.control<gui::ComboBox>(box).itemCount() == 0) {
        gallery_.fail(QStringLiteral("the %1 page lists no metaphor for any member").arg(side));
    } else {
        // Picks item 1 of the box; the metaphor button then works on that choice.
        driver_.select(page, box, 1);
        const QString metaphor = name("METAPHORSFOCUSED", "METAPHORSFUZZY");
        const QString how1 = how("a metaphor picked in the box, Affiliating metaphors/modes");
        // The So What! dialog is reached only when the metaphor dialog is answered open, since its
        // button is clicked inside it.
        if (gui::Window* dialog = gallery_.open(metaphor, how1, click(page, "METAPHORBUTTON")))
            close(gallery_.open(name("METAPHORSFOCUSEDSOWHAT", "METAPHORSFUZZYSOWHAT"),
                                how1 + QStringLiteral(", So What!"), click(*dialog, "SOWHATBUTTON")));
        // The metaphor dialog is opened again by a plain click and found by class, so the transfer
        // step starts from a fresh dialog.
        driver_.click(page, "METAPHORBUTTON");
        if (gui::Window* dialog = driver_.findWindow(metaphor.toStdString()))
            close(gallery_.open(name("METAPHORSFOCUSEDTRANSFER", "METAPHORSFUZZYTRANSFER"),
                                how1 + QStringLiteral(", Transfer Out"), click(*dialog, "TRANSFERBUTTON")));
        if (focused) {
            // The www step of the metaphor dialog is taken on the focused side only, with the same
            // reopen-and-find pattern.
            driver_.click(page, "METAPHORBUTTON");
            if (gui::Window* dialog = driver_.findWindow(metaphor.toStdString()))
                close(gallery_.open(QStringLiteral("CONTEXTURL_MM"), how1 + QStringLiteral(", www"),
                                    click(*dialog, "WWWBUTTON")));
        }
    }
    // Next Wizard is reached from the focused page only.
    if (focused)
        close(gallery_.open(QStringLiteral("NEXTOPTIONS"), how("Next Wizard"), click(page, "WHATELSEBUTTON")));
}

void Road::compareViews()
{
    gui::Window* picker = gallery_.open(QStringLiteral("PTDATAWINDOW"),
                                        QStringLiteral("File > Probe conventional-wisdom sources."),
                                        menu(id::ProbePicker, "PTDATAWINDOW"));
    if (!picker)
        return;
    app::State& s = app::state();
    // SCANLIST rows are given from 1, hence topic + 1: topic 0 is row 1.
    const std::size_t topic = topicWithMembers();
    gui::Window& scan = driver_.window("TABCONTROL1_PAGE1");
    gui::Window* view = gallery_.open(
        QStringLiteral("PROBEYIELDALT"),
        QStringLiteral("The probe picker: a double click on \"%1\".").arg(QString::fromStdString(s.aProbeTerms[topic]).trimmed()),
        [&] { driver_.doubleClick(scan, "SCANLIST", static_cast<int>(topic) + 1); });
    if (!view)
        return;
    // Both element pages are walked inside the one compare view. The tab is switched to 1 before
    // the fuzzy pass, and the view and picker are closed only after both passes.
    elementPage(true);
    driver_.chooseTab(*view, "ALTTABCONTROL1", 1);
    elementPage(false);
    close(view);
    close(driver_.findWindow("PTDATAWINDOW"));
}

void Road::journals()
{
    gui::Window* journals = gallery_.open(QStringLiteral("VIEWJOURNALS"), QStringLiteral("File > Probe e-journal sources."),
                                          menu(id::JournalProbe, "VIEWJOURNALS"));
    if (!journals)
        return;
    gui::Window& patterns = driver_.window("TABCONTROL1_PATTERNSCAN");
    driver_.select(patterns, "LISTBOX1", 1);
    const QString how = QStringLiteral("The e-journal probe's pattern page: the first pattern, then %1.");
    close(gallery_.open(QStringLiteral("DESCRIPTION"), how.arg(QStringLiteral("Alt+D")),
                        [&] { driver_.pressKey(patterns, QKeySequence(QStringLiteral("Alt+D"))); }));
    close(gallery_.open(QStringLiteral("ARTICLELISTING"), how.arg(QStringLiteral("Probe")),
                        click(patterns, "GOARTICLELISTING")));
    close(driver_.findWindow("VIEWJOURNALS"));
}

void Road::disciplines()
{
    gui::Window* disc = gallery_.open(QStringLiteral("DISC3VIEWS"), QStringLiteral("File > Probe disciplinary web sources."),
                                      menu(id::DisciplineProbe, "DISC3VIEWS"));
    if (!disc)
        return;
    // Switches the tab to 2 before clicking, so the Add button's page is the one in front.
    driver_.chooseTab(*disc, "TABCONTROLD3V", 2);
    close(gallery_.open(QStringLiteral("ADD_ADDITION"), QStringLiteral("The disciplinary probe's third page: Add link."),
                        click(driver_.window("TABCONTROLD3V_PAGE4"), "ADDBUTTON")));
    close(driver_.findWindow("DISC3VIEWS"));
}

void Road::traceWizards()
{
    // The trace wizard is closed by hand; the answers for the frequent-visit and future-visits
    // wizards are not kept.
    close(gallery_.open(QStringLiteral("DUALHISTORY"), QStringLiteral("File > Open trace wizard."),
                        menu(id::TraceWizard, "DUALHISTORY")));
    gallery_.open(QStringLiteral("FREQUENTVISIT"), QStringLiteral("File > Open frequent-visit wizard."),
                  menu(id::FrequentVisit, "FREQUENTVISIT"));
    gallery_.open(QStringLiteral("FUTUREVISI"), QStringLiteral("File > Open future-visits wizard."),
                  menu(id::FutureVisit, "FUTUREVISI"));
    // The purge dialog, then its selective steps: the frequent-visit list, then the additions.
    gallery_.open(QStringLiteral("ZAPHISTORY"), QStringLiteral("File > Purge the trace wizard."),
                  menu(id::PurgeTrace, "CLEARHISTORY"), [this](gui::Window& purge) {
                      driver_.click(purge, "FREQCHECKBOX");
                      driver_.click(purge, "CONTINUEBUTTON");
                  });
    shootOpen("SELECTFREQ", QStringLiteral("The purge dialog: \"Clear/change the Frequent-visit wizard\", Continue."));
    // The handler is registered before the menu command runs, so the second purge dialog is driven
    // straight to the additions branch without being photographed again.
    driver_.whenModal([this](gui::Window& purge) {
        driver_.click(purge, "ADDITIONSCHECKBOX");
        driver_.click(purge, "CONTINUEBUTTON");
    });
    // The step built by menu() is run at once instead of being handed to open().
    menu(id::PurgeTrace, "CLEARHISTORY")();
    driver_.settle();
    shootOpen("SELECTURLS",
              QStringLiteral("The purge dialog: \"Clear/change your additions to web sites\", Continue."));
}

void Road::nextWizard()
{
    gui::Window* initial = gallery_.open(QStringLiteral("INITIAL"), QStringLiteral("File > Open next wizard."),
                                         menu(id::NextWizard, "INITIAL"));
    if (!initial)
        return;
    const QString term = oneWordTerm();
    driver_.type(*initial, "SINGLELINEEDIT1", term);
    gui::Window* beginning = gallery_.open(
        QStringLiteral("BEGINNING"), QStringLiteral("The next wizard: \"%1\", Search for affiliations.").arg(term),
        click(*initial, "SEARCHBUTTON"));
    if (!beginning)
        return;
    gui::Window& probes = driver_.window("FOCUSEDPROBES");
    if (driver_.lines(probes, "LISTBOX1").size() < 3) {
        gallery_.fail(QStringLiteral("the next wizard found nothing for \"%1\"").arg(term));
        return;
    }
    // The term itself where the wizard lists it, else the first term it found.
    const QStringList lines = driver_.lines(probes, "LISTBOX1");
    int line = 3;
    for (int n = 3; n <= lines.size(); ++n)
        if (lines[n - 1].trimmed() == term)
            line = n;
    driver_.select(probes, "LISTBOX1", line);
    gui::Window* navigator = gallery_.open(
        QStringLiteral("AFFILLSTART"),
        QStringLiteral("The next wizard's probe step: \"%1\", Probe.").arg(lines[line - 1].trimmed()),
        click(probes, "PROBEBUTTON"));
    if (!navigator)
        return;
    // An article of the tree (its line ends in " ."; so do some others): View source.
    bool shown = false;
    // Tries each line ending in " ." in turn. Lines that end that way but open no SOURCEONLY
    // window are passed over, and the first that opens one is photographed.
    for (const QString& item : driver_.lines(*navigator, "TREEVIEW1")) {
        if (!item.endsWith(QStringLiteral(" .")))
            continue;
        driver_.selectTreeItem(*navigator, "TREEVIEW1", item);
        driver_.click(*navigator, "VIEWSOURCEBUTTON");
        if (gui::Window* source = driver_.findWindow("SOURCEONLY")) {
            gallery_.shoot(QStringLiteral("SOURCEONLY"), *source,
                           QStringLiteral("The affiliations navigator: the article \"%1\", View source.").arg(item));
            close(source);
            shown = true;
            break;
        }
    }
    if (!shown)
        gallery_.fail(QStringLiteral("SOURCEONLY: the navigator showed no article with a source"));
    close(driver_.findWindow("AFFILLSTART"));
}

void Road::browser()
{
    // The program's own update page, as the element-update dialog would open it.
    const QString page = QDir(app::localPagesFolder()).filePath(QStringLiteral("FLUpdate.htm"));
    // The page's file URL is stored in the state before the hand-off is called.
    app::state().cUrlToLoad = QUrl::fromLocalFile(page).toString().toStdString();
    app::BROWSE_HANDOFF();
    driver_.settle();
    auto* window = driver_.findWindow("BROWSER");
    if (!window) {
        gallery_.fail(QStringLiteral("BROWSER: did not open"));
        return;
    }
    // Loaded when the page's buttons are usable (the engine loads on its own time); painted a
    // moment later.
    if (!QTest::qWaitFor([&] { return window->toolBar() && window->toolBar()->isItemEnabled(id::BrowserHome); }, 20000))
        gallery_.fail(QStringLiteral("BROWSER: the page did not load"));
    // A fixed 500 ms wait lets the loaded page paint before the shot.
    QTest::qWait(500);
    gallery_.shoot(QStringLiteral("BROWSER"), *window, QStringLiteral("The browser on the program's own update page."));

    // Each browser button is pressed on the frame's toolbar, not on the browser window's.
    const auto press = [this](int button) { return [this, button] { driver_.pressToolButton(*frame_, button); }; };
    gallery_.open(QStringLiteral("PRINTOPTIONS"), QStringLiteral("The browser's Transfer button."), press(id::BrowserTransfer));
    gallery_.open(QStringLiteral("BROWPROBES"), QStringLiteral("The browser's Probes button."), press(id::BrowserProbes));
    gallery_.open(QStringLiteral("WIZARDADD"), QStringLiteral("The browser's Add button."), press(id::BrowserAdd));
    close(driver_.findWindow("BROWSER"));
}

} // namespace

int main(int argc, char** argv)
{
    // Exit status 2 is kept for wrong usage, apart from 1 for missing pictures.
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmoran-gallery KB_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Made absolute before the working folder changes, so a relative OUT_FOLDER still means the
    // folder the tool was started in.
    const fs::path out = fs::absolute(argv[2]);
    // The copy is named for this process, so two runs at once do not share a working copy.
    const fs::path work = fs::temp_directory_path() / ("velmoran-gallery-" + std::to_string(::getpid()));
    fs::create_directories(work);
    for (const auto& entry : fs::directory_iterator(argv[1]))
        fs::copy(entry.path(), work / entry.path().filename(), fs::copy_options::overwrite_existing);
    // The run works in the copy, so the reader's steps change the copy and not KB_FOLDER.
    fs::current_path(work);

    // Called before QApplication is constructed.
    gui::prepareProcessEnvironment(gui::ProcessKind::Program);
    QApplication application(argc, argv);
    QStringList problems;
    {
        Driver driver;
        // Every window class is registered before the start-up pages are listed, since
        // startUpPages and finish() both read the registered names.
        app::registerAppWindows();
        compare::registerCompareWindows();
        sources::registerSourcesWindows();
        sources::registerJournalWindows();
        wizards::registerWizardWindows();
        trace::registerTraceWindows();
        splash::registerSplashWindows();
        QApplication::setWindowIcon(gui::Resources::icon(QStringLiteral("VORNICON")));

        Gallery gallery(out, driver);
        Road road(gallery, driver);
        road.startUpPages();
        // Every step after start-up needs the frame, so all of them are skipped when it did not
        // appear.
        if (road.startUp(work)) {
            road.helpMenu();
            road.compareViews();
            road.journals();
            road.disciplines();
            road.traceWizards();
            road.nextWizard();
            road.browser();
        }
        // Message boxes are only printed; unlike error dialogs, they do not count as failures.
        for (const gui::testing::ShownBox& box : driver.boxes())
            std::printf("message box \"%s\": %s\n", qPrintable(box.caption), qPrintable(box.text));
        for (const gui::ErrorReport& error : driver.errors())
            gallery.fail(QStringLiteral("error dialog: %1 (%2)").arg(error.what, error.where));
        // Every registered class goes to finish(), so a class no step reached comes back as a
        // problem.
        problems = gallery.finish(gui::windowclasses::names());
        app::resetState();
    }
    // Leaves the working copy before removing it.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(work);
    for (const QString& problem : problems)
        std::fprintf(stderr, "gallery: %s\n", qPrintable(problem));
    std::printf("gallery: %s/index.html\n", out.c_str());
    return problems.isEmpty() ? 0 : 1;
}
