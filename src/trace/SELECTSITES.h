#pragma once
// SELECTFREQ and SELECTURLS: the twin selective-removal dialogs the purge dialog opens. Each
// lists the titles of one level of the visit and bookmark trace (frequent-visit sites;
// the reader's own additions), oldest first, in a multiple-selection list, and removes the
// chosen rows ("Remove &selections") or all listed rows ("Clear &all"). SELECTFREQ hands on to
// SELECTURLS when the purge dialog's additions box was ticked; SELECTURLS closes the
// disciplinary view, which lists the additions only when it opens.

#include "platform/gui/DialogWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trace {

class SelectSites : public gui::DataDialog {
    Q_OBJECT

public:
    void PREINIT() override;
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;

    // The list texts and the record numbers they stand for, parallel.
    std::vector<std::string> aSiteTitles;
    std::vector<std::int64_t> aSiteRecNos;

protected:
    struct Twin {
        const gui::Template& windowTemplate;
        int level;
        const char* caption;
        const char* icon;
        const char* listTip;
        bool handsOn; // SELECTFREQ: on to SELECTURLS when lPurgeAdditions
    };
    SelectSites(gui::Window* ownerWindow, const Twin& twin);
    // Builds the dialog; the twins' constructors call it.
    void open();

private:
    void REMOVESELECTIONSBUTTON();
    void CLEARALLBUTTON();
    void CANCELBUTTON();
    // Removes the listed rows at those list positions (from 1).
    void removeRows(const std::vector<int>& positions);
    // Ends this dialog; SELECTFREQ first makes SELECTURLS when the additions are to follow.
    void finish();
    void endDisciplinaryView();

    Twin twin_;
    std::vector<std::string> stored_; // "Book_URL" of each listed row, as read
};

class SELECTFREQ final : public SelectSites {
    Q_OBJECT

public:
    explicit SELECTFREQ(gui::Window* ownerWindow);
};

class SELECTURLS final : public SelectSites {
    Q_OBJECT

public:
    explicit SELECTURLS(gui::Window* ownerWindow);
};

} // namespace trace
