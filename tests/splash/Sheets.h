/*
 * Turns the text tables kPages and kLines into typed rows that the splash tests compare built
 * pages against. Each Page row gives one start-up page's day, class name, quotation line count,
 * box, timer, hold and centring. Each Lines row gives one quotation page's loading, quotation and
 * attribution texts. Rows are split on '|', a quotation's texts on ';' and boxes on ',', and blank
 * table lines are skipped. Nothing is cached, so every call parses the tables again.
 */
#pragma once

#include "PageSheet.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace sheet {

struct Page {
    int day = 0;
    QString className;
    int quotationLines = 0;
    QRect rect; // dialog units
    int timerSeconds = 0;
    int holdMs = 0;
    bool centred = false;
};

struct Text {
    int id = 0;
    QString name;
    QRect box; // dialog units
};

struct Lines {
    QString className;
    Text loading;
    std::vector<Text> quotation; // top to bottom
    Text attribution;
};

inline QRect parseRect(const QString& text)
{
    // Empty parts are skipped, and a missing or non-numeric field reads as 0. For example, "4, 3"
    // gives QRect(4, 3, 0, 0).
    const QStringList n = text.split(',', Qt::SkipEmptyParts);
    return QRect(n.value(0).trimmed().toInt(), n.value(1).trimmed().toInt(), n.value(2).trimmed().toInt(),
                 n.value(3).trimmed().toInt());
}

// "104 DESMIRTEXT4: 4, 3, 201, 16"
inline Text parseText(const QString& text)
{
    const QString head = text.section(':', 0, 0).trimmed();
    // The part before ':' is split on a space. "104 DESMIRTEXT4: 4, 3, 201, 16" gives id 104, name
    // DESMIRTEXT4 and box (4, 3, 201, 16).
    return Text{head.section(' ', 0, 0).toInt(), head.section(' ', 1, 1), parseRect(text.section(':', 1))};
}

inline QStringList rowsOf(const char* table)
{
    QStringList rows;
    for (const QString& line : QString::fromUtf8(table).split('\n'))
        if (!line.trimmed().isEmpty())
            rows << line;
    return rows;
}

inline std::vector<Page> pages()
{
    std::vector<Page> result;
    for (const QString& row : rowsOf(kPages)) {
        // The columns are day, class name, quotation line count, box, timer seconds, hold
        // milliseconds, and the word centred when the page is centred.
        const QStringList c = row.split('|');
        result.push_back(Page{c[0].trimmed().toInt(), c[1].trimmed(), c[2].trimmed().toInt(), parseRect(c[3]),
                              c[4].trimmed().toInt(), c[5].trimmed().toInt(), c[6].trimmed() == "centred"});
    }
    return result;
}

inline std::vector<Lines> lines()
{
    std::vector<Lines> result;
    for (const QString& row : rowsOf(kLines)) {
        const QStringList c = row.split('|');
        // Column 1 is the loading text, column 2 the ';'-separated quotation texts and column 3
        // the attribution.
        Lines page{c[0].trimmed(), parseText(c[1]), {}, parseText(c[3])};
        for (const QString& text : c[2].split(';'))
            page.quotation.push_back(parseText(text));
        result.push_back(page);
    }
    return result;
}

inline Page page(const QString& className)
{
    for (const Page& p : pages())
        if (p.className == className)
            return p;
    // An unknown class name gives a default Page: day 0, an empty name, a zero rect and no
    // centring.
    return {};
}

} // namespace sheet
