#pragma once

#include <QStringList>

#include <functional>
#include <string_view>

namespace gui {

class Window;

// Window classes by name (without regard to case): a command whose window has no handler of
// its name creates the class of that name with the window as owner and shows it. Each
// subsystem registers its classes from one registration function called at start-up.
namespace windowclasses {

using Factory = std::function<Window*(Window* owner)>;

void add(std::string_view className, Factory factory);
bool has(std::string_view className);
// A new window of that class with that owner, not shown; nullptr when the name is unknown. The
// factory of a window that is open at most once hands back the one open instead.
Window* create(std::string_view className, Window* owner);
// The names of every class registered (upper case, sorted).
QStringList names();

// Registers T, whose constructor takes the owner.
template <class T>
void add(std::string_view className)
{
    add(className, [](Window* owner) -> Window* { return new T(owner); });
}

} // namespace windowclasses

// Registers everything the gui layer itself provides (its control kinds). Idempotent; run by
// startApplication and by test fixtures.
void registerAll();

} // namespace gui
