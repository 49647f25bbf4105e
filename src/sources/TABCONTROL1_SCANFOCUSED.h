#pragma once
// The scan pages of the e-journal probe window: every focused term ("direct affiliations") or
// every fuzzy term ("indirect affiliations") of the e-journal term table. Choosing a term (a
// double click, or a selection and the probe button) collects the articles of its chain in
// TOLVEN.DBT and opens an article listing; a term without a chain opens nothing.

#include "platform/gui/DataWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sources {

// The focused or the fuzzy term list of the e-journal term table, and its keys.
const std::vector<std::string>& journalTerms(bool focused);
const std::vector<std::int32_t>& journalKeys(bool focused);

// FULLVIEW of every term page: the articles of the term KEY's chain, each once, in
// aListedArticles, and a new listing above PROBEWINDOW; nothing when no block has the key.
void termFullView(gui::Window* probeWindow, std::int32_t key);

// What the focused and fuzzy scan pages share; they differ in their template, term lists and
// status-bar text.
class TermScanPage : public gui::DataWindow {
    Q_OBJECT

public:
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

    std::int32_t chosenKey() const { return nChosenKey; }

protected:
    TermScanPage(gui::Window* probeWindow, const gui::Template& windowTemplate, const QString& label, bool focused,
                 const QString& buildMessage);

private:
    void PROBEBUTTON();
    void CANCELBUTTON();
    void FULLVIEW();

    const std::vector<std::string>& terms() const;
    const std::vector<std::int32_t>& keys() const;

    bool focused_;
    QString buildMessage_;
    std::int32_t nChosenKey = 0;
};

class TABCONTROL1_SCANFOCUSED final : public TermScanPage {
    Q_OBJECT

public:
    explicit TABCONTROL1_SCANFOCUSED(gui::Window* probeWindow);
};

class TABCONTROL1_SCANFUZZY final : public TermScanPage {
    Q_OBJECT

public:
    explicit TABCONTROL1_SCANFUZZY(gui::Window* probeWindow);
};

} // namespace sources
