/*
 * Builds the two list pages of the disciplinary link window over the shared application state.
 * Page 4 fills its list from aDiscTitles once, so list line n is table entry n and Fetch maps the
 * line number straight to an entry. Page 5 starts from a copy of aDiscTitles, but each edit
 * replaces its list with at most fifty-one titles from the catalogue aWebSourceTitles, so its
 * Fetch must find the entry by the line's text. Both constructors register handlers, run PREINIT
 * and build(), set up their controls and then run POSTINIT, which moves the disc progress bar on;
 * page 5's POSTINIT also resets that bar.
 */
#include "sources/TABCONTROLD3V_LISTS.h"

#include "app/Images.h"
#include "app/MenuIds.h"
#include "app/State.h"
#include "platform/gui/Color.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Names.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Nfc.h"
#include "resources/DisciplinaryTemplates.h"
#include "sources/ADD_ADDITION.h"
#include "sources/DiscLinkTable.h"

#include <QColor>

namespace sources {

namespace {

// How many descriptions a seek lists after the one found.
constexpr std::size_t kSeekFollowers = 50;

// What both pages set alike: the buttons' tips, caption, label and icons.
void dressPage(gui::Window& page, const QString& className)
{
    // Both constructors call this after build() and before POSTINIT; the caption stays empty and
    // the label carries only the class name given.
    page.control("CANCELBUTTON").setToolTip(QStringLiteral("Close this display of available links"));
    page.control("FETCHBUTTON").setToolTip(QStringLiteral("Move to the web and display the selected item"));
    page.control("ADDBUTTON").setToolTip(QStringLiteral("Add your own link to this display of links"));
    page.setCaption(QString());
    page.setLabel({className, QString(), {}, {}});
    page.setIcon(app::DARKBLUE());
    page.setSmallIcon(app::DISCIP16());
}

// The add-a-link window is opened on the page's owner, not on the page itself.
void addLink(gui::Window& page)
{
    (new ADD_ADDITION(page.owner()))->show();
}

// Cancel ends the whole owning window, not only this page; with no owner it does nothing.
void endDiscWindow(gui::Window& page)
{
    if (gui::Window* discWindow = page.owner())
        discWindow->endWindow();
}

// The seek text: in composed form, trailing blanks removed, the first character in upper case.
std::string seekText(const QString& typed)
{
    // Example: "econ  " is trimmed to "econ" and returned as "Econ"; leading blanks are kept, so "
    // econ" comes back unchanged because its first character is a blank.
    QString text = QString::fromStdString(rtl::rtrim(xbase::composed(typed.toStdString())));
    if (!text.isEmpty())
        text = text.left(1).toUpper() + text.mid(1);
    return text.toStdString();
}

} // namespace

// --- the list of all links -------------------------------------------------------------------

TABCONTROLD3V_PAGE4::TABCONTROLD3V_PAGE4(gui::Window* discWindow)
    : gui::DataWindow(discWindow, resources::tabControlD3VPage4())
{
    on("FETCHBUTTON", &TABCONTROLD3V_PAGE4::FETCHBUTTON);
    on("ADDBUTTON", &TABCONTROLD3V_PAGE4::ADDBUTTON);
    on("CANCELBUTTON", &TABCONTROLD3V_PAGE4::CANCELBUTTON);

    PREINIT();
    build();
    // The list is filled from aDiscTitles here and nowhere else on this page, which is what lets
    // FETCHBUTTON read a line number as a table index.
    auto& list = control<gui::ListBox>("LISTBOX1");
    list.fill(gui::linesFromTable(app::state().aDiscTitles));
    list.setToolTip(QStringLiteral("Select from these links to disciplinary web sites"));
    list.setTextColor(QColor(0, 0, 255));
    list.setBackground(QColor(255, 255, 255));
    dressPage(*this, QStringLiteral("TABCONTROLD3V_PAGE4"));
    POSTINIT();
}

// Fits the bitmap to the frame control, then posts this page's status and moves the shared disc
// progress bar one step.
void TABCONTROLD3V_PAGE4::POSTINIT()
{
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
    setDiscStatus(QStringLiteral("Preparing alphabetical-seek display."));
    advanceDiscProgress();
}

// Each expose hands focus to the list at the next repaint.
void TABCONTROLD3V_PAGE4::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    focusOnRepaint("LISTBOX1");
}

// Fetch becomes usable once a line is selected; nothing on this page disables it again.
void TABCONTROLD3V_PAGE4::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    control("FETCHBUTTON").enable();
}

// A click fetches at once: the base handling runs first, then FETCHBUTTON reads the current line.
void TABCONTROLD3V_PAGE4::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    FETCHBUTTON();
}

// The list is an image of the link table: line n is entry n.
void TABCONTROLD3V_PAGE4::FETCHBUTTON()
{
    const int line = control<gui::ListBox>("LISTBOX1").currentItemNo();
    const auto& titles = app::state().aDiscTitles;
    if (line < 1 || static_cast<std::size_t>(line) > titles.size())
        return;
    const auto entry = static_cast<std::size_t>(line - 1);
    openDiscLink(entry, rtl::alltrim(titles[entry]), ClipTitle::AfterHandoff);
}

void TABCONTROLD3V_PAGE4::ADDBUTTON() { addLink(*this); }
void TABCONTROLD3V_PAGE4::CANCELBUTTON() { endDiscWindow(*this); }

// --- the seek ----------------------------------------------------------------------------------

TABCONTROLD3V_PAGE5::TABCONTROLD3V_PAGE5(gui::Window* discWindow)
    : gui::DataWindow(discWindow, resources::tabControlD3VPage5())
{
    on("FETCHBUTTON", &TABCONTROLD3V_PAGE5::FETCHBUTTON);
    on("ADDBUTTON", &TABCONTROLD3V_PAGE5::ADDBUTTON);
    on("CANCELBUTTON", &TABCONTROLD3V_PAGE5::CANCELBUTTON);

    PREINIT();
    build();
    // PREINIT has already copied aDiscTitles into aSeekTitles_, so the list first shows every link
    // until the reader types.
    fillSeekList();
    auto& edit = control("SINGLELINEEDIT1");
    edit.setToolTip(
        QStringLiteral("Start typing your preference to move to its place in the alphabetical sequence"));
    edit.setTextColor(gui::predefinedColor(gui::color::Blue));
    auto& list = control<gui::ListBox>("SEEKLIST");
    list.setToolTip(QStringLiteral("Double click your selection or just click and Fetch"));
    list.setDescription(QStringLiteral("Display of available probe terms"));
    list.setHelpContext(QStringLiteral("Probe_List"));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    dressPage(*this, QStringLiteral("TABCONTROLD3V_PAGE5"));
    POSTINIT();
}

// The copy sits between two steps of the disc progress bar.
void TABCONTROLD3V_PAGE5::PREINIT()
{
    advanceDiscProgress();
    aSeekTitles_ = app::state().aDiscTitles;
    advanceDiscProgress();
}

// Greys the main menu's DisciplineProbe command when a shell with a menu exists, takes one more
// progress step, then resets oDiscProgressBar in the state object.
void TABCONTROLD3V_PAGE5::POSTINIT()
{
    app::State& s = app::state();
    if (s.oMainShell && s.oMainShell->menu())
        s.oMainShell->menu()->disableItem(app::menuid::DisciplineProbe);
    advanceDiscProgress();
    s.oDiscProgressBar.reset();
}

// Focus goes to the seek edit on repaint.
void TABCONTROLD3V_PAGE5::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    focusOnRepaint("SINGLELINEEDIT1");
}

// The first catalogue description that begins with the typed text, and the fifty after it.
// The seek reads the catalogue alone: the reader's own additions are not sought.
void TABCONTROLD3V_PAGE5::EDITCHANGE(const gui::ControlEvent& event)
{
    // Each change reruns the seek over the whole catalogue, keeping at most kSeekFollowers + 1 =
    // 51 titles. An empty result disables Fetch; a non-empty one leaves Fetch as it was, and only
    // a list selection enables it again.
    gui::DataWindow::EDITCHANGE(event);
    const std::string sought = seekText(control<gui::SingleLineEdit>("SINGLELINEEDIT1").text());
    const auto& catalogue = app::state().aWebSourceTitles;
    aSeekTitles_ = rtl::entriesFrom(catalogue, rtl::ascan(catalogue, sought), kSeekFollowers + 1);
    if (aSeekTitles_.empty())
        control("FETCHBUTTON").disable();
    fillSeekList();
    repaint();
}

void TABCONTROLD3V_PAGE5::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    control("FETCHBUTTON").enable();
}

// A click fetches straight away, through the same text lookup as the Fetch button.
void TABCONTROLD3V_PAGE5::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    FETCHBUTTON();
}

// The list need not be an image of the link table once the reader has typed, so the line's
// text finds the entry: the first description that begins with it.
void TABCONTROLD3V_PAGE5::FETCHBUTTON()
{
    // Only trailing blanks are cut from the line's text; when findDiscEntry answers nothing, no
    // link opens.
    auto& list = control<gui::ListBox>("SEEKLIST");
    if (list.currentItemNo() < 1)
        return;
    const std::string text = rtl::rtrim(list.currentText().toStdString());
    if (const auto entry = findDiscEntry(text))
        openDiscLink(*entry, text, ClipTitle::BeforeHandoff);
}

void TABCONTROLD3V_PAGE5::ADDBUTTON() { addLink(*this); }
void TABCONTROLD3V_PAGE5::CANCELBUTTON() { endDiscWindow(*this); }

// Replaces the list's lines with aSeekTitles_, keeping seekTitles() in the same order as the list.
void TABCONTROLD3V_PAGE5::fillSeekList() { control<gui::ListBox>("SEEKLIST").fill(gui::linesFromTable(aSeekTitles_)); }

} // namespace sources
