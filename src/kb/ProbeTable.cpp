/*
 * Reads MASTEN.DBF chains. Both functions refuse keys below 1 before seeking, then either walk the
 * block chain or test the head block's ARTMAP.
 */
#include "kb/ProbeTable.h"

#include "kb/PointerBlock.h"

namespace kb {

std::vector<std::int32_t> elementChain(xbase::Table& masten, std::int32_t key)
{
    if (key < 1)
        return {};
    return seekChain(masten, key, chains::mastenDbf);
}

bool offersRelata(xbase::Table& masten, std::int32_t key)
{
    if (key < 1 || !masten.seek(static_cast<double>(key)))
        return false;
    return masten.integer("Artmap") >= 2;
}

} // namespace kb
