/*
 * These functions build the texts that Transfer Out and the metaphor transfers send out of the
 * program. Element and source records are looked up through kb, and their parts are joined with
 * CR-LF breaks and fixed header lines according to the detail level. transferPieces gathers one
 * element's parts, with pointerTermLine naming its pointers by probe term. singleTransferText lays
 * those parts out for one element and transferBlock for one block of many, while multiTransferText
 * and metaphorTransferText join such blocks. Callers keep the result in cTransferText, which
 * transferToClipboard and transferToFile then send out.
 */
#include "compare/TransferText.h"

#include "app/State.h"
#include "app/TextHelpers.h"
#include "kb/Element.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/SaveAsDialog.h"
#include "platform/gui/ShellWindow.h"
#include "platform/rtl/Text.h"

#include <QFile>

#include <algorithm>

namespace compare {

namespace {

const std::string kCrLf = "\r\n";
const std::string kSoWhatHeader = "SO WHAT OBSERVATIONS";
const std::string kPointerHeader = "----- Context/Matrix Pointers -----";
const std::string kEndOfFetchlet = "----- End of Fetchlet -----";
const std::string kEndOfMetaphor = "----- End of metaphor description -----";
const std::string kObservationsHeader = "CONTEXTUAL OBSERVATIONS";

// The so-what text belongs to levels 1 and 3, and the pointer line to levels 2 and 3.
bool withSoWhat(int level) { return level == kWithSoWhat || level == kWithSoWhatPointers; }
bool withPointers(int level) { return level == kWithPointers || level == kWithSoWhatPointers; }

} // namespace

std::string pointerTermLine(const kb::ElementRecord& element, const ProbeTerms& probeTerms)
{
    // The B pointers come first, then the C pointers, so lookups follow that order before the
    // sort.
    std::vector<std::int32_t> pointers(element.pointersB.begin(), element.pointersB.end());
    pointers.insert(pointers.end(), element.pointersC.begin(), element.pointersC.end());
    std::vector<std::string> found;
    for (const auto value : pointers) {
        // Every pointer is looked up, an empty one (0) too.
        const auto at = std::find(probeTerms.matrix.begin(), probeTerms.matrix.end(), value);
        if (at == probeTerms.matrix.end())
            continue;
        const auto i = static_cast<std::size_t>(at - probeTerms.matrix.begin());
        if (i >= probeTerms.terms.size())
            continue;
        // A term is kept without its trailing blanks, and one that is all blanks is dropped.
        // Repeats are kept.
        const std::string term = rtl::rtrim(probeTerms.terms[i]);
        if (!rtl::alltrim(term).empty())
            found.push_back(term);
    }
    // The comparison is on upper-cased copies, and the stable sort keeps terms that differ only in
    // case in lookup order. For example, beta, Alpha, alpha become Alpha, alpha, beta.
    std::stable_sort(found.begin(), found.end(), [](const std::string& x, const std::string& y) {
        return QString::fromStdString(x).toUpper() < QString::fromStdString(y).toUpper();
    });
    // For example, the found terms Alpha and Beta give " Alpha; Beta".
    std::string line = " ";
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i > 0)
            line += "; ";
        line += found[i];
    }
    return line;
}

std::optional<TransferPieces> transferPieces(xbase::Table& dravelin, xbase::Table& pelk, std::int32_t number,
                                             int level, const ProbeTerms& probeTerms)
{
    const auto element = kb::lookUpElement(dravelin, number);
    if (!element)
        return std::nullopt;
    TransferPieces pieces;
    pieces.main = element->text;
    // A missing source row gives an empty source text rather than no result.
    pieces.source = kb::sourceText(pelk, element->source).value_or(std::string());
    // The pieces a level does not use stay empty strings.
    if (withSoWhat(level))
        pieces.soWhat = element->soWhat;
    if (withPointers(level))
        pieces.pointers = pointerTermLine(*element, probeTerms);
    return pieces;
}

std::string singleTransferText(const TransferPieces& p, int level)
{
    // Any level outside 1..3 falls to the citation-and-source layout.
    switch (level) {
    case kWithSoWhat:
        return p.main + kCrLf + p.source + kCrLf + kSoWhatHeader + kCrLf + kCrLf + p.soWhat;
    case kWithPointers:
        return p.main + kCrLf + p.source + kCrLf + kCrLf + kPointerHeader + kCrLf + kCrLf + p.pointers;
    case kWithSoWhatPointers:
        return p.main + kCrLf + p.source + kCrLf + kPointerHeader + kCrLf + kCrLf + p.pointers + kCrLf + kCrLf +
               kSoWhatHeader + kCrLf + kCrLf + p.soWhat;
    default:
        return p.main + kCrLf + p.source;
    }
}

std::string transferBlock(const TransferPieces& p, int level)
{
    // Each block ends with the end-of-fetchlet line; the blocks of levels 2 and 3 also begin with
    // a CR-LF.
    switch (level) {
    case kWithSoWhat:
        return p.main + kCrLf + p.source + kCrLf + kSoWhatHeader + kCrLf + kCrLf + p.soWhat + kCrLf +
               kEndOfFetchlet + kCrLf + kCrLf;
    case kWithPointers:
        return kCrLf + p.main + kCrLf + p.source + kCrLf + kPointerHeader + kCrLf + kCrLf + p.pointers + kCrLf +
               kCrLf + kEndOfFetchlet + kCrLf;
    case kWithSoWhatPointers:
        return kCrLf + p.main + kCrLf + p.source + kCrLf + kPointerHeader + kCrLf + kCrLf + p.pointers + kCrLf +
               kCrLf + kSoWhatHeader + kCrLf + kCrLf + p.soWhat + kCrLf + kEndOfFetchlet + kCrLf;
    default:
        return p.main + p.source + kEndOfFetchlet + kCrLf + kCrLf;
    }
}

std::string multiTransferText(xbase::Table& dravelin, xbase::Table& pelk, const std::vector<std::int32_t>& numbers,
                              int level, const ProbeTerms& probeTerms)
{
    // The text starts with one blank, so numbers that find no element give " ".
    std::string text = " ";
    for (const auto number : numbers) {
        if (const auto pieces = transferPieces(dravelin, pelk, number, level, probeTerms))
            text += transferBlock(*pieces, level);
    }
    return text;
}

std::string metaphorTransferText(xbase::Table& dravelin, xbase::Table& pelk, const std::vector<std::int32_t>& numbers,
                                 const std::vector<kb::Metaphor>& metaphors, bool observations)
{
    std::string text = " ";
    bool first = true;
    for (const auto number : numbers) {
        const auto record = kb::metaphorByKey(dravelin, pelk, number);
        if (!record)
            continue;
        const kb::Metaphor* metaphor = kb::findMetaphor(metaphors, number);
        // A number with no metaphor in the list still gets a block, with an empty name line.
        std::string block = (metaphor ? metaphor->name : std::string()) + kCrLf + kCrLf + record->text + kCrLf +
                            record->sourceText.value_or(std::string());
        if (observations)
            block += kCrLf + kObservationsHeader + kCrLf + kCrLf + record->soWhat;
        // The first block replaces the leading blank. Later blocks are preceded by the
        // end-of-metaphor line, so the last block has no end line after it.
        if (first)
            text = block;
        else
            text += kEndOfMetaphor + kCrLf + kCrLf + block;
        first = false;
    }
    return text;
}

bool writeTransferFile(const QString& path, const std::string& text)
{
    QFile file(path);
    // The file is truncated on open, so a shorter text leaves nothing of an earlier file behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The bytes of text are written as they are, with no encoding conversion.
    const auto written = file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    // Success needs the full byte count and no error remaining after close.
    return written == static_cast<qint64>(text.size()) && file.error() == QFileDevice::NoError;
}

void transferToClipboard()
{
    // The text goes to the clipboard first, then the confirmation is shown.
    app::SEND2CLIP();
    app::CLIPMESSAGE();
}

void transferToFile(gui::Window* owner)
{
    gui::SaveAsDialog dialog(owner, QStringLiteral("Save selection to a file"), QStringLiteral("*.TXT"));
    // A cancelled dialog or an empty name returns without writing and without a message.
    if (!dialog.show() || dialog.fileName().isEmpty())
        return;
    // A write failure is reported in a stop box that names the file.
    if (!writeTransferFile(dialog.fileName(), app::state().cTransferText))
        gui::messageBox(owner, QString::fromUtf8("Velmoran\u00AE"),
                        QStringLiteral("The file %1 could not be written.").arg(dialog.fileName()),
                        gui::BoxButtons::Ok, gui::BoxIcon::Stop);
}

} // namespace compare
