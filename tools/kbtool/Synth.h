#pragma once
// A generated knowledge base SCALE times the size of the sample, for benchmarks: the same kinds
// of record in the same proportions, with long chains that need continuation blocks, memo
// texts in the passage markup and every index. Where a field's width bounds a number (chain
// slots of four digits, the probe table's four-digit continuation and chain keys, pattern
// numbers below 100, source numbers of four digits), the generated base stays within the bound
// and shares chains, patterns or sources instead of growing past it. The same scale always
// gives the same tables.

#include "KbData.h"

namespace kbtool {

KbData synthesize(int scale);

} // namespace kbtool
