#pragma once
// Reads a whole table file into memory: its header (checked) and its records.

#include "platform/xbase/DbfHeader.h"
#include "platform/xbase/PosixFile.h"

#include <memory>
#include <string>
#include <vector>

namespace xbase::detail {

// An allocator that leaves new chars unset: record buffers are read into at once, so zeroing
// them first would only cost time.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using RecordBuffer = std::vector<char, UninitializedAllocator<char>>;

struct DbfContents {
    DbfHeader header;
    std::string headerBytes;   // the header as stored
    RecordBuffer records; // header.recordCount records of header.recordLength bytes
};

// Reads FILE from its start. A header the file cannot hold, or fewer records than the header
// states, raises xbase::Error naming the file; bytes past the stated records are ignored.
DbfContents readDbf(const PosixFile& file);

} // namespace xbase::detail
