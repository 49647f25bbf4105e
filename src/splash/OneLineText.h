#pragma once

namespace gui {
class FixedText;
}

namespace splash {

// Makes a fixed text show its caption on one line, never wrapped. A left-aligned text too
// wide for its box may run on to the page's right edge (`pageWidth`, pixels), where the page
// clips it, as the page's one-line texts do wherever their box reaches past the edge.
void keepOnOneLine(gui::FixedText& text, int pageWidth);

// The width (pixels) the text's caption needs in its font.
int textWidth(const gui::FixedText& text);

} // namespace splash
