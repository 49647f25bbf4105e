/*
 * Reads topic and e-journal term records from the current record, follows a term's article chain,
 * and writes the first-run marker into an existing settings record.
 */
#include "kb/Topics.h"

#include "kb/PointerBlock.h"

namespace kb {

Topic readTopic(const xbase::Table& koral)
{
    // The braces fill Topic in declaration order, so SORITES, MATRIX, SIGMOID and HEAP must stay
    // in this order.
    return {koral.text("Sorites"), koral.integer("Matrix"), koral.integer("Sigmoid"),
            koral.integer("Heap")};
}

JournalTerm readJournalTerm(const xbase::Table& tolven)
{
    return {tolven.text("Dulma"), tolven.integer("Sorites"), tolven.integer("FTest")};
}

std::vector<std::int32_t> termArticles(xbase::Table& tolvenDbt, std::int32_t termKey)
{
    return seekChain(tolvenDbt, termKey, chains::tolvenDbt);
}

bool writeFirstRunMarker(xbase::Table& koralDbt)
{
    // The count check keeps goTo(5) on an existing record, so the store is never extended.
    if (koralDbt.recCount() < kFirstRunRecord)
        return false;
    koralDbt.goTo(kFirstRunRecord);
    koralDbt.fieldPut("Art", std::string(kFirstRunMarker));
    koralDbt.commit();
    return true;
}

} // namespace kb
