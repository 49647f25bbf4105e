#pragma once
// What a text must be to go into a table: representable in Windows-1252, free of control
// characters, no longer than its field; a passage (memo text in the program's markup) also
// holds no braces or backslashes, which would reach the rich text unescaped.

#include <optional>
#include <string>
#include <string_view>

namespace kbtool {

// Characters the text takes in the table (one byte each in Windows-1252).
std::size_t storedLength(std::string_view utf8);

// What is wrong with TEXT for a character field of WIDTH (0: a memo, any length), or nothing.
std::optional<std::string> textProblem(std::string_view text, int width, bool passage = false);

// The parts of a citation as the article loader cuts them: the title after the year's ")."
// and before the first quote followed by a full stop, and the URL from the first "htt" to the
// blank before the first "[" after it. What is wrong when the citation does not parse so.
struct CitationParts {
    std::string title;
    std::string url;
};
std::optional<std::string> citationProblem(std::string_view citation, CitationParts* parts = nullptr);

} // namespace kbtool
