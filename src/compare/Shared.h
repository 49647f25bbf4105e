#pragma once
// The program's shared state as the compare views use it.

#include "kb/Metaphors.h"
#include "platform/xbase/Table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gui {
class ShellWindow;
class Window;
} // namespace gui

namespace compare {

// One slot of VIEW_SLOTS: the copies of a view's page lists that its dialogs read, and the
// member each of its pages showed last.
struct ViewSlot {
    std::vector<std::int32_t> FocusedElements;
    std::vector<std::string> FocusedExcerpts;
    std::vector<std::string> FocusedSoWhat;
    int FocusedPosition = 0;
    std::vector<std::int32_t> FuzzyElements;
    std::vector<std::string> FuzzyExcerpts;
    std::vector<std::string> FuzzySoWhat;
    int FuzzyPosition = 0;
};

// Twenty-four views make a series; one view of the previous series may still be open when a new
// series starts, so the store has a slot more than a series has views.
inline constexpr int kViewSlots = 25;
inline constexpr int kViewsInSeries = 24;

struct Shared {
    // --- the frame's --------------------------------------------------------------------
    gui::ShellWindow* oMainShell = nullptr;
    std::string cShellCaption;
    bool lProbeViewOpen = false;
    std::string cProbeTerm;
    int nFocusedChainKey = 0;
    int nFuzzyChainKey = 0;
    gui::Window* oCompareView = nullptr;
    int nProbeTermIndex = 0;
    std::vector<std::string> aProbeTerms;
    std::vector<int> aProbeMatrix;
    std::vector<int> aProbeSigmoid;
    std::vector<int> aProbeHeap;
    std::vector<kb::Metaphor> aMetaphors;
    std::string cSelTopicCode1, cSelTopicCode2, cSelTopicCode3;
    int nRelataElement = 0;
    std::string cRtfStuffText;
    std::string cTransferText;
    std::vector<std::string> aClipboardTrace;
    std::unique_ptr<xbase::Table> oMastenDbf, oMastenDbt, oDravelinDbf, oPelkDbf;

    // --- the compare views' -------------------------------------------------------------
    int nViewCount = 0;
    std::array<ViewSlot, kViewSlots> VIEW_SLOTS;
    int nFocusedSlot = 0;
    int nFuzzySlot = 0;
    std::vector<std::int32_t> aFocusedChainElements;
    std::vector<std::string> aSkipToFocused, aSkipToFuzzy;
    int nSkipToFocused = 0;
    int nSkipToFuzzy = 0;
    std::vector<kb::Metaphor> aFocusedMetaphors, aFuzzyMetaphors;
    int nChosenMetaphor = 0;
    std::vector<std::string> aFocusedMetaphorTexts, aFuzzyMetaphorTexts;
    std::string cFocusedMetaphorSoWhat, cFuzzyMetaphorSoWhat;
    std::vector<std::string> aSeekList;

    // The slot N (1 to kViewSlots), or nullptr.
    ViewSlot* slot(int n) { return n >= 1 && n <= kViewSlots ? &VIEW_SLOTS[static_cast<std::size_t>(n - 1)] : nullptr; }
};

Shared& shared();
void resetShared();

// The text helpers and menu-state functions of the frame.
void RTFSTUFF();
void RTFCLEAR();
void SEND2CLIP();
void CLIPMESSAGE();
void CHECKFREQUENT();
void CHECKFUTURE();
void CHECKINSTANCES();
void CHECKPURGE();
void CHECKTRACE();
void CHECKVIEWS();

} // namespace compare
