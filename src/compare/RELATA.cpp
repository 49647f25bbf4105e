/*
 * Finds the probe terms related to the element on show and offers them in a dialog. relataTerms
 * looks the element up in the dravelin table and maps each of its pointers to a topic index
 * through the matrix column. It keeps a topic only when kb::offersRelata approves that topic's
 * chain key in the masten table. Texts are trimmed, kept once each and sorted without regard to
 * case. The dialog fills its list in PREINIT, before build. On Fetch it maps the chosen text back
 * to a term, writes the same hand-off fields as the picker, closes itself and sends PASSRELATA to
 * the frame.
 */
#include "compare/RELATA.h"

#include "app/State.h"
#include "kb/Element.h"
#include "kb/ProbeTable.h"
#include "platform/gui/Color.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/rtl/Text.h"

#include <QIcon>

#include <algorithm>

namespace compare {

namespace {

// The first index (from 0) whose MATRIX number is VALUE; -1 when none is.
int topicOfMatrix(const RelataTermTable& table, std::int32_t value)
{
    // Only the first match counts, so a matrix number that appears twice resolves to the lower
    // index.
    const auto at = std::find(table.matrix.begin(), table.matrix.end(), value);
    if (at == table.matrix.end())
        return -1;
    const auto i = static_cast<int>(at - table.matrix.begin());
    // The matrix column may be longer than the term column, and an index past the terms counts as
    // not found.
    return i < static_cast<int>(table.terms.size()) ? i : -1;
}

void collect(std::vector<std::string>& terms, const std::string& stored)
{
    // Texts are trimmed before they are compared, so "Law  " and "Law" count once.
    std::string text = rtl::rtrim(stored);
    if (std::find(terms.begin(), terms.end(), text) == terms.end())
        terms.push_back(std::move(text));
}

// A pass over the FARG_B pointers through one kind of chain key.
void sharedChainPass(xbase::Table& masten, const std::vector<std::int32_t>& pointers, const RelataTermTable& table,
                     const std::vector<std::int32_t>& keys, std::vector<std::string>& terms)
{
    for (const auto value : pointers) {
        const int i = topicOfMatrix(table, value);
        // A topic with no key in this chain table is skipped.
        if (i < 0 || i >= static_cast<int>(keys.size()))
            continue;
        const auto key = keys[static_cast<std::size_t>(i)];
        // A chain that offers no relata adds nothing, not even the topic itself.
        if (!kb::offersRelata(masten, key))
            continue;
        collect(terms, table.terms[static_cast<std::size_t>(i)]);
        // Every topic whose key matches is added, including topic i again, which collect skips as
        // a duplicate. Example: with keys {5, 7, 5}, a pointer to index 0 adds terms 0 and 2.
        for (std::size_t j = 0; j < keys.size() && j < table.terms.size(); ++j) {
            if (keys[j] == key)
                collect(terms, table.terms[j]);
        }
    }
}

} // namespace

std::vector<std::string> relataTerms(xbase::Table& dravelin, xbase::Table& masten, std::int32_t element,
                                     const RelataTermTable& table)
{
    std::vector<std::string> terms;
    const auto record = kb::lookUpElement(dravelin, element);
    // An element that is not found gives an empty list, and the dialog then shows no items.
    if (!record)
        return terms;
    const auto pointersB = record->relatedB();
    const auto pointersC = record->relatedC();
    // The focused pass runs before the fuzzy pass. This order decides which of two case-only
    // variants comes first after the stable sort.
    sharedChainPass(masten, pointersB, table, table.sigmoid, terms);
    sharedChainPass(masten, pointersB, table, table.heap, terms);
    // FARG_C pointers bring only their own topic, and only the fuzzy key is tested.
    for (const auto value : pointersC) {
        const int i = topicOfMatrix(table, value);
        if (i < 0 || i >= static_cast<int>(table.heap.size()))
            continue;
        if (kb::offersRelata(masten, table.heap[static_cast<std::size_t>(i)]))
            collect(terms, table.terms[static_cast<std::size_t>(i)]);
    }
    // The stable sort keeps collection order for texts that are equal without regard to case, such
    // as "law" and "Law".
    std::stable_sort(terms.begin(), terms.end(), [](const std::string& x, const std::string& y) {
        return QString::fromStdString(x).toUpper() < QString::fromStdString(y).toUpper();
    });
    return terms;
}

int relataTermIndex(const std::vector<std::string>& terms, const std::string& text)
{
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // The first stored term that begins with the text wins. Example: with "Lawful" stored
        // before "Law  ", the text "Law" gives 1.
        if (rtl::beginsWith(terms[i], text))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

RELATA::RELATA(gui::Window* owner)
    : gui::DataDialog(owner, "Relata")
{
    on("FETCHBUTTON", &RELATA::FETCHBUTTON);
    on("CANCELBUTTON", &RELATA::CANCELBUTTON);

    // PREINIT fills aRelataItems before build, so the list loop below has its items.
    PREINIT();
    build();
    auto& list = control<gui::ListBox>("LISTBOX1");
    for (const auto& item : aRelataItems)
        list.addItem(QString::fromStdString(item));
    list.setToolTip(QStringLiteral("Double-click or select and Fetch one of these related citation probes"));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    control("FETCHBUTTON").setToolTip(QStringLiteral("Examine other citations relating to you current line of inquiry"));
    control("CANCELBUTTON").setToolTip(QStringLiteral("Do not probe these additional sources"));
    const QString caption = QStringLiteral("Further relating citations . . .");
    setCaption(caption);
    setLabel({QStringLiteral("RELATA"), caption, {}, {}});
    setIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

void RELATA::PREINIT()
{
    aRelataItems.clear();
    GETPOINTERS();
}

void RELATA::GETPOINTERS()
{
    auto& g = app::state();
    // Without both tables the list stays empty, because PREINIT has already cleared it.
    if (!g.oDravelinDbf || !g.oMastenDbf)
        return;
    // The table struct holds references to the shared vectors and is used only for this call.
    aRelataItems = relataTerms(*g.oDravelinDbf, *g.oMastenDbf, g.nRelataElement,
                               {g.aProbeTerms, g.aProbeMatrix, g.aProbeSigmoid, g.aProbeHeap});
}

void RELATA::POSTINIT()
{
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
    if (gui::ShellWindow* frame = app::state().oMainShell)
        frame->setPointer(gui::Pointer::Arrow);
}

void RELATA::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXSELECT(event);
    // Fetch is enabled only once an item is selected.
    control("FETCHBUTTON").enable();
}

void RELATA::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXCLICK(event);
    // A double-click fetches at once, without Fetch.
    FETCHBUTTON();
}

void RELATA::FETCHBUTTON()
{
    auto& g = app::state();
    const auto& list = control<gui::ListBox>("LISTBOX1");
    // currentItemNo counts from 1, and a value below 1 means nothing is selected, so the dialog
    // stays open.
    if (list.currentItemNo() < 1)
        return;
    const std::string chosen = list.currentText().toStdString();
    // The chosen text is matched against the whole term table, not against the list position.
    const int index = relataTermIndex(g.aProbeTerms, chosen);
    if (index < 1)
        return;
    const auto i = static_cast<std::size_t>(index - 1);
    // These are the same hand-off fields that PASSTHROUGH writes, plus the term index.
    g.nProbeTermIndex = index;
    g.cProbeTerm = rtl::rtrim(g.aProbeTerms[i]);
    g.nFocusedChainKey = i < g.aProbeSigmoid.size() ? g.aProbeSigmoid[i] : 0;
    g.nFuzzyChainKey = i < g.aProbeHeap.size() ? g.aProbeHeap[i] : 0;
    // The hand-off is complete before the dialog is destroyed and the frame is sent PASSRELATA.
    destroy();
    if (g.oMainShell)
        g.oMainShell->send("PASSRELATA");
}

void RELATA::CANCELBUTTON() { endWindow(); }

} // namespace compare
