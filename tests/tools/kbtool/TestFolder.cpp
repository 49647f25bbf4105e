/*
 * Builds the sample source once, on the first call of builtSample, into a folder kept until the
 * test program ends; later calls return that same path.
 */
#include "TestFolder.h"

#include "Builder.h"
#include "SampleSource.h"

namespace kbtooltest {

const std::filesystem::path& builtSample()
{
    static TestFolder folder;
    static const std::filesystem::path tables = [] {
        const auto out = folder / "kb";
        kbtool::writeKnowledgeBase(kbtool::readSampleSource(sampleSource()), out);
        return out;
    }();
    return tables;
}

} // namespace kbtooltest
