/*
 * Gives each test its own folder under the system temporary directory and removes it with
 * everything inside when the test ends. It also brings the byte helpers and a Value-to-string
 * accessor into xbase::test for building fixtures.
 */
#pragma once
// A fresh folder per test, and whole-file reads and writes for building fixtures byte by byte.

#include "../../support/FileBytes.h"

#include "platform/xbase/Table.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xbase::test {

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp fills in the trailing XXXXXX in place, so the pattern must be a writable buffer;
        // afterwards it holds the name of the folder made.
        std::string pattern = (std::filesystem::temp_directory_path() / "xbase-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    ~TempFolder()
    {
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is left behind silently.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // Copying is deleted because two copies would both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

using testsupport::get32;
using testsupport::put16;
using testsupport::put32;
using testsupport::readBytes;
using testsupport::writeBytes;

inline std::string str(const Value& v)
{
    // std::get throws std::bad_variant_access when the value holds anything but a string, which
    // fails the test at that point.
    return std::get<std::string>(v);
}

} // namespace xbase::test
