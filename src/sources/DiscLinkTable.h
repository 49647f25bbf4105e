#pragma once
// DISC_LINK_TABLE: the links the disciplinary web-link window offers, kept in the state object
// (aDiscTitles ... aDiscTopicNames). Each opening of the window rebuilds it from the reader's
// own additions in OVRIM.DBT and the web-source catalogue, and names its category and topic
// codes from the settings store. Every page of the window opens a link through openDiscLink.

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sources {

// The codes under which the reader's own additions are filed.
inline constexpr std::string_view kOwnCategoryCode = "MY";
inline constexpr std::string_view kOwnTopicCode = "mya";

// The caption of the disciplinary window, by which other windows recognise it.
inline constexpr std::string_view kDiscCaption = "Discipline-centric web links. . .";

// The link entries and the two code lists: the ADDED_SITE rows of OVRIM.DBT in record order,
// then every row of the web-source catalogue; the code lists sorted. Leaves OVRIM.DBT on its
// first record. A trace that is not open counts as empty.
void buildDiscLinks();
// The node lists of the two trees, from the sorted code lists and the settings store; advances
// the progress bar once, after the topic codes are sorted.
void nameDiscCodes();

// Moves the status-bar progress bar of the window's opening one step on (nothing without it).
void advanceDiscProgress();
// The frame's status-bar message (nothing without a frame or status bar).
void setDiscStatus(const QString& text);

// The index of the first entry whose description begins with TEXT (an empty text matches the
// first entry); nothing when no description does.
std::optional<std::size_t> findDiscEntry(std::string_view text);
// Whether some text of HEADERS begins with TEXT.
bool isHeaderText(const std::vector<std::string>& headers, std::string_view text);

// When the browser is to copy page titles into its clipboard text: before or after the
// hand-off (the list page sets it after).
enum class ClipTitle { BeforeHandoff, AfterHandoff };

// Opens entry INDEX of the table in a new browser window, recording DESCRIPTION: the URL goes
// to cUrlToLoad, the topic codes to cSelTopicCode1..3 (an own addition sets lSkipNextOptions),
// "description | URL" to the clipboard trace and as a VISITED_SITE row of OVRIM.DBT; then the
// full browse hand-off. An address the hand-off refuses gets its message and nothing else.
void openDiscLink(std::size_t index, const std::string& description, ClipTitle clipTitle);

} // namespace sources
