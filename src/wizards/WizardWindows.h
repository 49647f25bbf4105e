#pragma once

namespace wizards {

// Registers the templates and window classes of the next wizard and the affiliations
// navigator: INITIAL, BEGINNING (with FOCUSEDPROBES and FUZZYPROBES), AFFILLSTART, NEXTOPTIONS
// and SOURCEONLY.
void registerWizardWindows();

} // namespace wizards
