#pragma once
// What the window manager puts around a window on a real X display: its border on each side and
// its caption bar above, as it tells them in the window's _NET_FRAME_EXTENTS property (read with
// xprop, so the answer is the window manager's own, whatever Qt has learnt of it yet).

#include "OnScreenWaits.h"

#include <QMargins>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <optional>

namespace testsupport {

// The frame's extents of a top-level WINDOW once the window manager has set them; nothing when it
// has not in the time a loaded machine may take.
inline std::optional<QMargins> frameExtents(const QWidget& window)
{
    std::optional<QMargins> extents;
    static_cast<void>(QTest::qWaitFor([&] {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                              QStringLiteral("_NET_FRAME_EXTENTS")});
        xprop.waitForFinished(5000);
        // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
        const QString answer = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        const QStringList fields = answer.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (fields.size() != 4)
            return false;
        extents = QMargins(fields[0].trimmed().toInt(), fields[2].trimmed().toInt(), fields[1].trimmed().toInt(),
                           fields[3].trimmed().toInt());
        return true;
    }, onscreen::kWindow));
    return extents;
}

} // namespace testsupport
