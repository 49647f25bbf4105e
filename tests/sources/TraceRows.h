#pragma once
// The rows of the visit and bookmark trace OVRIM.DBT as "level:title | url", for asserting
// what a fetch or a bookmark wrote.

#include "app/State.h"
#include "platform/xbase/Table.h"

#include <QString>
#include <QStringList>

namespace sourcestest {

inline QStringList traceRows()
{
    QStringList rows;
    xbase::Table& trace = *app::state().oOvrimDbt;
    for (trace.goTop(); !trace.eof(); trace.skip())
        rows << QString::number(trace.integer("Level")) + ":" +
                    QString::fromStdString(trace.text("Book_URL")).trimmed();
    trace.goTop();
    return rows;
}

} // namespace sourcestest
