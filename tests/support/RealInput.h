#pragma once
// Input as a reader gives it, for window tests on a real X display: keys and pointer moves go
// through the X server (xdotool's XTEST events) to whatever window has the focus or lies under
// the pointer, so the window manager, Qt's key handling and its shortcuts all take part.
// Each call returns once the server has the events; the test then waits for their effect.

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// Runs xdotool with ARGUMENTS; true when it ran and succeeded.
inline bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Presses and releases each key combination in turn ("alt+n", "Escape", "Return").
inline bool realKeys(const QStringList& keys)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
}

// Types TEXT key by key, as the reader types it.
inline bool realText(const QString& text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// Moves the pointer to a point of the screen.
inline bool realPointer(const QPoint& global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Moves the pointer to a point of the screen and clicks the left button there COUNT times.
inline bool realClick(const QPoint& global, int count = 1)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                    QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
}

} // namespace testsupport
