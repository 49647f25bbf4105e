#pragma once
// The relata dialog: the probe terms the knowledge base relates to the element on show and
// whose chains offer relata; Fetch opens a further compare view for the chosen term.

#include "platform/gui/DialogWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xbase {
class Table;
}

namespace compare {

// PROBE_TERM_TABLE as the relata read it.
struct RelataTermTable {
    const std::vector<std::string>& terms; // blank-padded as stored
    const std::vector<std::int32_t>& matrix;
    const std::vector<std::int32_t>& sigmoid;
    const std::vector<std::int32_t>& heap;
};

// The relata of element ELEMENT: through each FARG_B pointer the topic and every topic sharing
// its focused chain, when that chain offers relata, then the same through the fuzzy chains;
// through each FARG_C pointer the topic alone when its fuzzy chain offers relata. Each text
// once (trailing blanks removed, compared exactly), sorted without regard to case.
std::vector<std::string> relataTerms(xbase::Table& dravelin, xbase::Table& masten, std::int32_t element,
                                     const RelataTermTable& table);

// The term a chosen line opens: the index (from 1) of the first stored term that begins with
// TEXT (case counts); 0 when none does.
int relataTermIndex(const std::vector<std::string>& terms, const std::string& text);

class RELATA final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit RELATA(gui::Window* owner);

    const std::vector<std::string>& items() const { return aRelataItems; }

    void PREINIT() override;
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

private:
    void FETCHBUTTON();
    void CANCELBUTTON();
    void GETPOINTERS();

    std::vector<std::string> aRelataItems;
};

} // namespace compare
