/*
 * Runs the options dialog that comes after the next wizard. Radio button 1 starts over, buttons 2
 * to 4 emphasize one of up to three selected topics, and button 5 does neither; two check boxes
 * keep the current page as a frequent or future visit. PREINIT turns the selected topic codes into
 * names. POSTINIT labels the topic options, or hides those whose code is blank or unknown,
 * recording this in removed_, which isChosen checks. OKBUTTON reads every choice before acting,
 * then either clears the frame's non-probe windows or sets cAffiliationTerm from the chosen topic.
 * It stores the visit rows, closes, and sends PASSNEXT when a topic was chosen.
 */
#include "wizards/NEXTOPTIONS.h"

#include "app/Images.h"
#include "app/MAINMENU.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "kb/VisitTrace.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/ToolBar.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "wizards/Frame.h"

namespace wizards {

namespace {

const QString kCaption = QStringLiteral("Next wizard options . . .");
const QString kSubsetTip = QStringLiteral("Select this sub-set of your existing probe");

QString radioName(int n)
{
    return QStringLiteral("RADIOBUTTON%1").arg(n);
}

// The position (from 1) of the first topic code that begins with CODE, 0 when none does.
std::size_t topicPosition(const std::string& code)
{
    const auto& codes = app::state().aTopicCodes;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (rtl::beginsWith(codes[i], code))
            return i + 1;
    return 0;
}

std::string topicName(const std::string& code)
{
    const auto& names = app::state().aTopicNames;
    const std::size_t n = topicPosition(code);
    // The name is trimmed; a code with no position, or one past the end of the name list, gives an
    // empty name.
    return n != 0 && n <= names.size() ? rtl::alltrim(names[n - 1]) : std::string();
}

} // namespace

NEXTOPTIONS::NEXTOPTIONS(gui::Window* ownerWindow) : gui::DataDialog(ownerWindow, "NextOptions")
{
    on("OKBUTTON", &NEXTOPTIONS::OKBUTTON);
    on("CANCELBUTTON", &NEXTOPTIONS::CANCELBUTTON);
    on("SETTOOLBAR", &NEXTOPTIONS::SETTOOLBAR);
    PREINIT();
    build();
    control(radioName(1).toStdString()).setToolTip(QStringLiteral("Removes all previous probe-yield results"));
    for (int n = 2; n <= 4; ++n)
        control(radioName(n).toStdString()).setToolTip(kSubsetTip);
    control(radioName(5).toStdString())
        .setToolTip(QStringLiteral("To proceed with options below, without performing any of the above steps"));
    control("CHECKBOX1").setToolTip(
        QStringLiteral("Check here if you think you would like to visit this site on a routine basis"));
    control("CHECKBOX2").setToolTip(
        QStringLiteral("Check here if you think you might come back to this site for a fuller examination"));
    control("OKBUTTON").setToolTip(QStringLiteral("Conducts the actions you have specified"));
    control("CANCELBUTTON").setToolTip(QStringLiteral("Performs no further actions"));
    setCaption(kCaption);
    setLabel({QStringLiteral("NEXTOPTIONS"), kCaption, {}, {}});
    setIcon(app::DARKBLUE());
    setSmallIcon(app::DARKBLUE());
    POSTINIT();
}

void NEXTOPTIONS::PREINIT()
{
    gui::DataDialog::PREINIT();
    setBusyPointer(true);
    const app::State& s = app::state();
    // The names are found before build and POSTINIT, and POSTINIT uses them for the option labels.
    cTopicName1 = topicName(s.cSelTopicCode1);
    cTopicName2 = topicName(s.cSelTopicCode2);
    cTopicName3 = topicName(s.cSelTopicCode3);
}

void NEXTOPTIONS::POSTINIT()
{
    gui::DataDialog::POSTINIT();
    app::State& s = app::state();
    // Button 5 starts pressed, so OK with no other change only stores any checked visits.
    auto& none = control<gui::RadioButton>("RADIOBUTTON5");
    none.setFocus();
    none.setPressed(true);

    const auto remove = [this](int n) {
        auto& option = control<gui::RadioButton>(radioName(n).toStdString());
        option.setPressed(false);
        option.disable();
        option.hide();
        // removed_ is indexed by button number minus 1, for buttons 1 to 5.
        removed_[static_cast<std::size_t>(n - 1)] = true;
    };
    const std::array<std::pair<const std::string*, const std::string*>, 3> topics = {
        {{&s.cSelTopicCode1, &cTopicName1}, {&s.cSelTopicCode2, &cTopicName2}, {&s.cSelTopicCode3, &cTopicName3}}};
    int removedTopics = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string& code = *topics[static_cast<std::size_t>(i)].first;
        const std::string& name = *topics[static_cast<std::size_t>(i)].second;
        // A code the topic list does not hold has no topic to hand on: its option goes too.
        if (rtl::alltrim(code).empty() || topicPosition(code) == 0) {
            remove(i + 2);
            ++removedTopics;
            continue;
        }
        control(radioName(i + 2).toStdString())
            .setLabel({radioName(i + 2), QString::fromStdString("Emphasize the " + name + " phases and aspects."),
                       QStringLiteral(""), QStringLiteral("")});
    }
    // With all three topic options gone, buttons 1 and 5 go too, FIXEDTEXT1 is blanked, and only
    // the check boxes remain.
    if (removedTopics == 3) {
        remove(1);
        remove(5);
        control("FIXEDTEXT1").setLabel({QStringLiteral("FIXEDTEXT1"), QStringLiteral(""), QStringLiteral(""),
                                        QStringLiteral("")});
    }
    // The flag is used once: it blanks FIXEDTEXT2 and is reset, so the next dialog shows that text
    // unless the flag is set again.
    if (s.lContextFetched) {
        control("FIXEDTEXT2").setLabel({QStringLiteral("FIXEDTEXT2"), QStringLiteral(""), QStringLiteral(""),
                                        QStringLiteral("")});
        s.lContextFetched = false;
    }
    setBusyPointer(false);
}

bool NEXTOPTIONS::isChosen(int n) const
{
    // A removed option never counts as chosen, even if its button still reports being pressed.
    return !removed_[static_cast<std::size_t>(n - 1)] &&
           control<gui::RadioButton>(radioName(n).toStdString()).isPressed();
}

void NEXTOPTIONS::OKBUTTON()
{
    app::State& s = app::state();
    // Everything the dialog holds is read first: a start over may take the dialog's owner, and
    // the dialog with it.
    const bool startOver = isChosen(1);
    int topic = 0;
    // Buttons 2 to 4 map to topics 1 to 3; if more than one reported pressed, the highest would
    // win.
    for (int n = 2; n <= 4; ++n)
        if (isChosen(n))
            topic = n - 1;
    const bool frequent = control<gui::CheckBox>("CHECKBOX1").isChecked();
    const bool future = control<gui::CheckBox>("CHECKBOX2").isChecked();
    gui::ShellWindow* frame = s.oMainShell;

    // Every frame child whose caption is not a probe window's is destroyed, and that can include
    // this dialog; the frame then gets a fresh tool bar, a repaint and a cascade.
    if (startOver && frame) {
        for (gui::Window* child : frame->children())
            if (!app::isProbeWindowCaption(child->caption().toStdString()))
                child->destroy();
        SETTOOLBAR();
        frame->repaint();
        frame->arrange(gui::Arrangement::Cascade);
    } else if (topic != 0) {
        // A topic whose code no longer has a position in the name list resets topic to 0, so no
        // PASSNEXT is sent.
        const std::string& code = topic == 1 ? s.cSelTopicCode1 : topic == 2 ? s.cSelTopicCode2 : s.cSelTopicCode3;
        const std::size_t n = topicPosition(code);
        if (n != 0 && n <= s.aTopicNames.size())
            s.cAffiliationTerm = s.aTopicNames[n - 1];
        else
            topic = 0;
    }

    const std::string title = rtl::alltrim(s.cPageTitle);
    const std::string url = rtl::alltrim(s.cPageUrl);
    const auto today = rtl::localDate(rtl::clock().now());
    const bool traceOpen = s.oOvrimDbt && s.oOvrimDbt->isOpen();
    // A visit wizard's menu item is enabled only when its row was stored; an address too long
    // for the trace is stored in neither list, and the reader is told once.
    bool tooLong = false;
    const auto keep = [&](kb::UrlTraceLevel level, int menuItem) {
        // Both visit kinds are attempted on their own, but a failure of either or both shows the
        // message only once.
        if (!kb::appendUrlTrace(*s.oOvrimDbt, title, url, level, today))
            tooLong = true;
        else if (frame && frame->menu())
            frame->menu()->enableItem(menuItem);
    };
    if (frequent && traceOpen)
        keep(kb::UrlTraceLevel::FREQUENT_SITE, app::menuid::FrequentVisit);
    if (future && traceOpen)
        keep(kb::UrlTraceLevel::FUTURE_SITE, app::menuid::FutureVisit);
    if (tooLong)
        gui::messageBox(isDestroyed() ? static_cast<gui::Window*>(frame) : this, kCaption,
                        QStringLiteral("The address of this page is too long to be kept as a bookmark."),
                        gui::BoxButtons::Ok, gui::BoxIcon::Warning);

    // The dialog is ended only when the start over did not already destroy it.
    if (!isDestroyed())
        endWindow();
    if (topic != 0 && frame)
        frame->send("PASSNEXT");
}

void NEXTOPTIONS::SETTOOLBAR()
{
    gui::ShellWindow* frame = app::state().oMainShell;
    if (!frame)
        return;
    // A new main tool bar is built and replaces the frame's current one; it adds a tip for the
    // close-all command.
    auto bar = app::makeMainToolBar(app::MainToolBar::OfFrame);
    bar->addTipText(100, app::menuid::CloseAll, QStringLiteral("Clear all views and gain a fresh start"));
    bar->update();
    frame->setToolBar(std::move(bar));
}

void NEXTOPTIONS::CANCELBUTTON()
{
    endWindow();
}

} // namespace wizards
