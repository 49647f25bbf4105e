#pragma once
// A file descriptor that closes itself, with whole reads and writes at an offset. Every
// failure raises xbase::Error naming the file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace xbase::detail {

class PosixFile final {
public:
    PosixFile() = default;
    PosixFile(int fd, std::filesystem::path path);
    ~PosixFile();
    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&& other) noexcept;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    static PosixFile openExisting(const std::filesystem::path& path, bool writable);
    // Creates the file, or empties one that exists.
    static PosixFile create(const std::filesystem::path& path);

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const std::filesystem::path& path() const { return m_path; }

    std::uint64_t size() const;
    // Reads exactly COUNT bytes at OFFSET; a file that ends before raises WHAT as the problem.
    void readExact(void* buffer, std::size_t count, std::uint64_t offset,
                   const char* what = "the file ends early") const;
    void writeAll(const void* buffer, std::size_t count, std::uint64_t offset);
    void sync();
    void close();
    int release(); // gives up the descriptor without closing it

private:
    int m_fd = -1;
    std::filesystem::path m_path;
};

// The text of errno ERR, for messages.
std::string systemMessage(int err);

// Finds NAME in FOLDER: the exact name first, else the one entry whose name matches without
// regard to case (the first in name order when several do). Empty when none does.
std::filesystem::path findInFolder(const std::filesystem::path& folder, std::string_view name);

// True when A and B are the same name but for the case of ASCII letters.
bool sameNameWithoutCase(std::string_view a, std::string_view b);

// Flushes a folder's entries, so a rename in it survives a crash.
void syncFolder(const std::filesystem::path& folder);

} // namespace xbase::detail
