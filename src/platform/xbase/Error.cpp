/*
 * Builds an error whose message is the file, a colon and the problem.
 */
#include "platform/xbase/Table.h"

namespace xbase {

Error::Error(const std::string& file, const std::string& problem)
    : std::runtime_error(file + ": " + problem), m_file(file), m_problem(problem)
{
}

} // namespace xbase
