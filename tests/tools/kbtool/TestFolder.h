#pragma once
// Fresh folders for the kbtool tests, and the sample knowledge base built once per test program.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kbtooltest {

class TestFolder final {
public:
    TestFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kbtool-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a test folder");
        m_path = pattern;
    }
    ~TestFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline std::filesystem::path sampleSource()
{
    return std::filesystem::path(VELMORAN_SOURCE_DIR) / "data" / "sample-kb";
}

// The sample, built from data/sample-kb into a folder that lives as long as the test program.
const std::filesystem::path& builtSample();

} // namespace kbtooltest
