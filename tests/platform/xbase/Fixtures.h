#pragma once
// Small tables the table tests share, made with the writer.

#include "TestFiles.h"

#include "platform/xbase/Table.h"

namespace xbase::test {

// KEYS.DBF: ANN_NO N5, NAME C12, FLAG L, WHEN D, NOTE M; five records, the fifth deleted; index
// KEYS.NTX on ANN_NO. Key order: records 2, 4 (both 10), 3, 1, 5.
inline void makeKeysTable(const TempFolder& dir)
{
    {
        TableWriter w(dir / "KEYS.DBF", {{"ANN_NO", FieldType::Numeric, 5, 0},
                                         {"NAME", FieldType::Character, 12, 0},
                                         {"FLAG", FieldType::Logical, 1, 0},
                                         {"WHEN", FieldType::Date, 8, 0},
                                         {"NOTE", FieldType::Memo, 10, 0}});
        w.appendRecord({30.0, std::string("thirty"), true, std::string("20240105"), std::string("note of thirty")});
        w.appendRecord({10.0, std::string("ten"), false, std::string("20240106"), std::string("")});
        w.appendRecord({20.0, std::string("twenty"), true, std::string("20240107"), std::string("note of twenty")});
        w.appendRecord({10.0, std::string("ten again"), false, std::string(""), std::string("second ten")});
        w.appendRecord({40.0, std::string("forty"), true, std::string("20240109"), std::string("gone")}, true);
    }
    buildIndex(dir / "KEYS.DBF", dir / "KEYS.NTX", "ann_no");
}

// WORDS.DBF: TERM C8 with index WORDS.NTX on it. Key order (byte order): record 8 (blank),
// 5 "Band", 2 and 7 "apple", 4 "apricot", 1 "banana", 3 "band", 6 "eclair" with an acute e.
inline void makeWordsTable(const TempFolder& dir)
{
    {
        TableWriter w(dir / "WORDS.DBF", {{"TERM", FieldType::Character, 8, 0}});
        for (const char* term : {"banana", "apple", "band", "apricot", "Band", "\u00E9clair", "apple", ""})
            w.appendRecord({std::string(term)});
    }
    buildIndex(dir / "WORDS.DBF", dir / "WORDS.NTX", "TERM");
}

} // namespace xbase::test
