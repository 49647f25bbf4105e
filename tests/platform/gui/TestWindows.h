/*
 * Declares the small window classes that the gui tests open and drive, each built from a static
 * Template. Most classes hook handlers by control or command name with on() and then call init().
 * TESTVIEW instead runs PREINIT, build and POSTINIT itself, so it can create its two TESTPAGE
 * children between building and POSTINIT. Counters and string lists record which events arrived,
 * and in what order, for tests to read back. The template functions return function-local statics,
 * so every window made from one template refers to the same object.
 */
#pragma once

// Small window classes and templates the gui tests drive, written the way the program's
// windows are.

#include "QtPrinters.h"
#include "platform/gui/ControlKinds.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/DialogWindow.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/TabControl.h"
#include "platform/gui/Template.h"
#include "resources/SampleTemplates.h"

#include <QStringList>

namespace guitest {

using namespace gui;

// The sample data window, counting the events it gets.
class SAMPLEWINDOW : public DataWindow {
public:
    explicit SAMPLEWINDOW(Window* owner) : DataWindow(owner, resources::sampleWindow())
    {
        on("FetchButton", &SAMPLEWINDOW::FETCHBUTTON);
        on("GOSEEK", [this] { ++seeks; });
        init();
    }
    void FETCHBUTTON() { ++fetches; }
    void PREINIT() override { order << "PREINIT"; }
    void POSTINIT() override
    {
        order << "POSTINIT";
        // Records whether the controls already existed when POSTINIT ran.
        builtWhenPostInit = isBuilt();
    }
    void EXPOSE() override { ++exposes; }
    void CLOSE() override { ++closes; }
    void LISTBOXSELECT(const ControlEvent& event) override { selects << event.name(); }
    void LISTBOXCLICK(const ControlEvent& event) override { doubleClicks << event.name(); }
    void EDITCHANGE(const ControlEvent& event) override { edits << event.name(); }

    QStringList order;
    bool builtWhenPostInit = false;
    int fetches = 0;
    int seeks = 0;
    int exposes = 0;
    int closes = 0;
    QStringList selects;
    QStringList doubleClicks;
    QStringList edits;
};

inline const Template& pageTemplate()
{
    // A child-style page with a Cancel push button and a list box; the handlers below look up
    // these controls by their names.
    static const Template page{"TestPage", "", 0, 0, 200, 100, {"MS Sans Serif", 8}, style::Child,
                               {
                                   {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 8, 8, 60, 14},
                                   {101, "PROBELIST", kind::ListBox, "", 8, 28, 120, 60},
                               }};
    return page;
}

inline const Template& viewTemplate()
{
    // The hidden, zero-sized buttons carry the mnemonics &Z and &O, and their handlers select the
    // matching tab page.
    static const Template view{"TestView", "", 10, 10, 220, 130, {"MS Sans Serif", 8}, style::None,
                               {
                                   {100, "TABS", kind::TabControl, "", 2, 2, 216, 126},
                                   {101, "GOFUZZY", kind::PushButton, "&Z", 0, 0, 8, 8, style::Hidden},
                                   {102, "GOFOCUSED", kind::PushButton, "&O", 0, 0, 8, 8, style::Hidden},
                               }};
    return view;
}

// A page whose Cancel ends itself and then asks its owner to end (KILL).
class TESTPAGE : public DataWindow {
public:
    explicit TESTPAGE(Window* ownerWindow) : DataWindow(ownerWindow, pageTemplate())
    {
        // The page ends itself before sending KILL to its owner, and afterKill starts at -1, so a
        // test can tell whether the handler got past the send.
        on("CANCELBUTTON", [this] {
            endWindow();
            owner()->send("KILL");
            afterKill = control<ListBox>("PROBELIST").itemCount(); // still readable: freed later
        });
        init();
    }
    void CLOSE() override { ++closes; }
    int closes = 0;
    int afterKill = -1;
};

// A view with two pages in a tab control and hidden buttons that select them.
class TESTVIEW : public DataWindow {
public:
    explicit TESTVIEW(Window* owner) : DataWindow(owner, viewTemplate())
    {
        // A KILL from either page ends the whole view.
        on("KILL", [this] { endWindow(); });
        on("GOFUZZY", [this] { control<TabControl>("TABS").selectTab(*fuzzy); });
        on("GOFOCUSED", [this] { control<TabControl>("TABS").selectTab(*focused); });
        // The pages are created after build, since the tab control must exist to append them. They
        // are owned by this view, so their KILL reaches it.
        PREINIT();
        build();
        focused = new TESTPAGE(this);
        control<TabControl>("TABS").appendTab(*focused, "F&ocused Selection");
        fuzzy = new TESTPAGE(this);
        control<TabControl>("TABS").appendTab(*fuzzy, "Fu&zzy Selection");
        // The focused page is selected before POSTINIT, so it is the page showing when
        // initialisation ends.
        control<TabControl>("TABS").selectTab(*focused);
        POSTINIT();
    }
    void CLOSE() override { ++closes; }
    TESTPAGE* focused = nullptr;
    TESTPAGE* fuzzy = nullptr;
    int closes = 0;
};

inline const Template& askTemplate()
{
    static const Template ask{"AskDialog", "Tell me", 30, 30, 160, 60, {"MS Sans Serif", 8}, style::None,
                              {
                                  {100, "ANSWEREDIT", kind::SingleLineEdit, "", 8, 8, 144, 12},
                                  {101, "OKBUTTON", kind::PushButton, "&OK", 8, 30, 60, 14},
                              }};
    return ask;
}

// A modal dialog that ends with the length of what was typed.
class ASKDIALOG : public DialogWindow {
public:
    explicit ASKDIALOG(Window* owner) : DialogWindow(owner, askTemplate())
    {
        // The dialog ends with the number of characters typed; "Aster" gives 5.
        on("OKBUTTON", [this] { endDialog(static_cast<int>(control<SingleLineEdit>("ANSWEREDIT").text().size())); });
        init();
    }
};

} // namespace guitest
