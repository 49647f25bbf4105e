#pragma once

#include "platform/gui/Style.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <string_view>
#include <vector>

namespace gui {

// One line of a window template: a control. Positions and sizes are in dialog units of the
// template's font (x and width in quarters of the average character width, y and height in
// eighths of the character height), as the original dialog resources gave them.
struct ControlSpec {
    int id = 0;
    std::string_view name;    // the control's name: handlers and lookups use it
    std::string_view kind;    // a kind registered with ControlKinds (gui::kind::PushButton, ...)
    std::string_view caption; // button text, fixed text, group title, initial edit text
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Style style = style::None;
};

// The font a template is laid out in.
struct TemplateFont {
    std::string_view family = "MS Sans Serif";
    int pointSize = 8;
};

// A window template: a declarative table, one line a control. A window class is built from
// the template of its name ("PTDataWindow" for PTDATAWINDOW).
struct Template {
    std::string_view name;
    std::string_view caption;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    TemplateFont font;
    Style style = style::None;
    std::vector<ControlSpec> controls;

    const ControlSpec* find(std::string_view controlName) const; // without regard to case
    const ControlSpec* find(int id) const;
    QFont qfont() const;
};

// Converts dialog units of a font to pixels.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int x(int units) const;
    int y(int units) const;
    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;
    int baseX() const { return baseX_; }
    int baseY() const { return baseY_; }

private:
    int baseX_;
    int baseY_;
};

// The templates the program knows, by name (without regard to case). Each resource file
// registers its templates from an explicit registration function called at start-up.
namespace templates {
void add(const Template& entry);
// The template of that name; throws gui::Error naming it when there is none.
const Template& get(std::string_view name);
const Template* find(std::string_view name);
// Every template registered, by name.
std::vector<const Template*> all();
} // namespace templates

} // namespace gui
