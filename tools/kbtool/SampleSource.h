#pragma once
// Reads a knowledge base's text source (see data/sample-kb/README.md) into the content of its
// tables. Every reference is resolved and every text checked against the field it goes to;
// the first problem raises a SourceError that names the file, the line and the field.

#include "KbData.h"

#include <filesystem>

namespace kbtool {

KbData readSampleSource(const std::filesystem::path& sourceDir);

} // namespace kbtool
