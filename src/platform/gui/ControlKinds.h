#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace gui {

class Control;
class Window;
struct ControlSpec;

// Names of the control kinds that template lines use. Kinds added by other parts of the gui
// layer (rich edit, tree view, bitmap, slider, animation, ...) name themselves the same way
// and register with ControlKinds.
namespace kind {
inline constexpr std::string_view FixedText = "FixedText";
inline constexpr std::string_view SingleLineEdit = "SingleLineEdit";
inline constexpr std::string_view PushButton = "PushButton";
inline constexpr std::string_view CheckBox = "CheckBox";
inline constexpr std::string_view RadioButton = "RadioButton";
inline constexpr std::string_view RadioButtonGroup = "RadioButtonGroup";
inline constexpr std::string_view GroupBox = "GroupBox";
inline constexpr std::string_view ListBox = "ListBox";
inline constexpr std::string_view ComboBox = "ComboBox";
inline constexpr std::string_view TabControl = "TabControl";
} // namespace kind

// The factory of every control kind, by kind name (without regard to case).
namespace controlkinds {

using Factory =
    std::function<std::unique_ptr<Control>(Window& window, const ControlSpec& spec, QWidget* parent)>;

void add(std::string_view kindName, Factory factory);
bool has(std::string_view kindName);
// Makes the control of a template line; throws gui::Error for a kind nobody registered.
std::unique_ptr<Control> create(Window& window, const ControlSpec& spec, QWidget* parent);

// Registers T under kindName; T's constructor takes (Window&, const ControlSpec&, QWidget*).
template <class T>
void add(std::string_view kindName)
{
    add(kindName, [](Window& window, const ControlSpec& spec, QWidget* parent) -> std::unique_ptr<Control> {
        return std::make_unique<T>(window, spec, parent);
    });
}

// The everyday controls of this layer; called by gui::registerAll() (idempotent).
void registerStandardControls();

} // namespace controlkinds

} // namespace gui
