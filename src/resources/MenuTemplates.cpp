/*
 * Defines the main menu and its accelerator table as static templates returned by reference. Each
 * menu entry gives a level (0 for a popup title, 1 for an item under the last title), an id, a
 * text with & mnemonics, and optional flags. The accelerator table, also named MainMenu, binds
 * keys to the same ids that the Exit and Index items carry, so a key press and the menu choice
 * reach one command.
 */
#include "resources/MenuTemplates.h"

#include "platform/gui/MenuTemplate.h"

namespace resources {

using gui::menuflag::Greyed;

const gui::MenuTemplate& mainMenu()
{
    // Ids run in menu order from 30536, popup titles and separators counted; separators carry
    // id 0 here. "Cascade active &views" keeps its own id, 32026, in the slot of 30552.
    static const gui::MenuTemplate menu{"MainMenu", {
        {0, 30536, "F&ile"},
        {1, 30537, "Open frequent-&visit wizard"},
        {1, 30538, "&Open trace wizard"},
        {1, 30539, "Open &future-visits wizard"},
        {1, 0, ""},
        {1, 30541, "Open &next wizard"},
        {1, 30542, "&Probe conventional-wisdom sources"},
        {1, 30543, "Probe &e-journal sources"},
        {1, 30544, "Probe &disciplinary web sources"},
        {1, 30545, "&Search the web"},
        {1, 0, ""},
        {1, 30547, "Purge the &trace wizard"},
        {1, 30548, "E&xit\tAlt+F4"},
        {0, 30549, "Co&mpare"},
        {1, 30550, "&Show as full screen", Greyed},
        {1, 30551, "Show as &icon only", Greyed},
        {1, 32026, "Cascade active &views", Greyed},
        {1, 30553, "Cl&ose active view", Greyed},
        {1, 30554, "C&lose all data windows", Greyed},
        {0, 30555, "Br&owse"},
        {1, 30556, "&Return to the compare mode", Greyed},
        {1, 30557, "&Go to the home position", Greyed},
        {1, 30558, "Go for&ward", Greyed},
        {1, 30559, "Go bac&k", Greyed},
        {1, 30560, "&Transfer out contents", Greyed},
        {1, 30561, "Re&fresh", Greyed},
        {1, 30562, "Ca&ncel", Greyed},
        {1, 30563, "Probe &options", Greyed},
        {1, 30564, "&Add this URL to Velmoran's bookmarks", Greyed},
        {1, 30565, "&Search the web", Greyed},
        {0, 30566, "&Help"},
        {1, 30567, "&Index\tF1"},
        {1, 30568, "&Using help"},
        {1, 0, ""},
        {1, 30571, "&Elements update"},
        {1, 30572, "&About Velmoran"},
    }};
    return menu;
}

// The \tAlt+F4 and \tF1 parts of the item texts only show the keys; this table is what binds them.
// Its ids must stay equal to the items' ids, 30548 and 30567.
const gui::AcceleratorTemplate& mainMenuAccelerator()
{
    static const gui::AcceleratorTemplate table{"MainMenu", {{"Alt+F4", 30548}, {"F1", 30567}}};
    return table;
}

} // namespace resources
