#pragma once
// The advisory lock that marks a table as in use by a process. It is taken on the table file
// itself: shared by shared openers, exclusive otherwise. Pack takes it on the new file before
// renaming it over the old one, so the lock never lapses.

#include "platform/xbase/PosixFile.h"

#include <filesystem>

namespace xbase::detail {

// Opens PATH and locks it. A lock another process holds raises xbase::Error. An opener that
// raced with a Pack (it opened the old file, which the rename then replaced) opens again.
PosixFile openLocked(const std::filesystem::path& path, bool writable, bool shared);

// Locks a file nobody else can know yet (the new file of a Pack).
void lockNew(const PosixFile& file);

} // namespace xbase::detail
