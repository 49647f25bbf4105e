#pragma once
// Dialog templates of the disciplinary web-link window, its four pages, the add-a-site dialog
// and the alternative probe options.

namespace gui {
struct Template;
}

namespace resources {

// "Disc3Views": the tab control and the four hidden buttons that answer the tabs' mnemonics.
const gui::Template& disc3Views();
// "TabControlD3V_Page2" and "TabControlD3V_Page3": the category and topic trees.
const gui::Template& tabControlD3VPage2();
const gui::Template& tabControlD3VPage3();
// "TabControlD3V_Page4": every link description in one list.
const gui::Template& tabControlD3VPage4();
// "TabControlD3V_Page5": a description sought by its beginning.
const gui::Template& tabControlD3VPage5();
// "Add_Addition": a description and a URL of the reader's own.
const gui::Template& addAddition();
// "BrowProbes": the three probe processes to choose from.
const gui::Template& browProbes();

void registerDisciplinaryTemplates();

} // namespace resources
