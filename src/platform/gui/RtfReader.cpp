/*
 * Reads an RTF string into a QTextDocument in one pass. The Parser walks the input keeping a stack
 * of groups, each carrying character format, paragraph format, destination and Unicode skip count;
 * a brace pushes a copy of the current group and its closing brace pops it. Control words are
 * looked up in a static table and routed by the current destination to the font table, the colour
 * table or the text handlers. Text of one character format builds up in a run that is written to
 * the document when the format changes, a paragraph ends or the input ends. A recognised program
 * header turns on the splitting of control words joined to passage text.
 */
#include "platform/gui/RtfReader.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gui {

namespace {

// Lengths in RTF are twips; the document lays out in pixels of a 96-dpi device.
constexpr double kTwipsPerPixel = 1440.0 / 96.0;
// Twip lengths from indents, tab stops and the default tab are clamped to this size.
constexpr int kMaxTwips = 31680; // 22 inches, beyond any page
// RTF font sizes are in half points, so 24 is 12 points.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultTabTwips = 720;
// Braces past this depth are only counted, so the group stack never holds more entries than this.
constexpr int kMaxGroupDepth = 4096;
// Longer words are cut to this length before lookup; no word in the table is that long.
constexpr int kMaxWordLength = 32;
// Only the first ten digits count; the value is built in 64 bits and then clamped to int.
constexpr int kMaxParamDigits = 10;
// The fcharset value that switches \' bytes to the symbol mapping.
constexpr int kSymbolCharset = 2;

// The header the program puts in front of every passage it renders.
constexpr QStringView kProgramHeader =
    u"{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
    u"{\\f1\\froman\\fcharset2 SYMBOL;}}";

// Control words with a number that the program writes and may join to passage digits.
struct JoinedParam {
    QStringView word;
    QStringView digits;
};
// \li1440 joined to a passage that starts with "5" arrives as \li14405; matching the prefix splits
// it back into \li1440 and leaves "5" as text.
constexpr JoinedParam kProgramParams[] = {{u"li", u"1440"}, {u"li", u"720"}, {u"fs", u"16"}};

// Windows-1252, 0x80 to 0x9F; the five unassigned bytes keep their C1 code points.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes outside 0x80..0x9F keep their own value as the code point; the table covers that range.
QChar fromCp1252(std::uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kCp1252High[byte - 0x80]);
    return QChar(char16_t(byte));
}

// The symbol character set, for the few signs that lists and notes use; any other byte
// is read as Windows-1252.
bool fromSymbolCharset(std::uint8_t byte, QChar& out)
{
    static const std::map<std::uint8_t, char16_t> kSymbols = {
        {0xB7, 0x2022}, {0xB0, 0x00B0}, {0xB1, 0x00B1}, {0xB4, 0x00D7}, {0xB8, 0x00F7},
        {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665}, {0xAA, 0x2660}, {0xAC, 0x2190},
        {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xD7, 0x22C5}, {0xE0, 0x25CA}};
    // A byte missing from the map returns false, and the caller keeps the Windows-1252 character.
    const auto it = kSymbols.find(byte);
    if (it == kSymbols.end())
        return false;
    out = QChar(it->second);
    return true;
}

bool isLowerLetter(QChar c) { return c >= u'a' && c <= u'z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Returns -1 for a character that is not a hex digit, which ends a \' escape early.
int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// At 15 twips per pixel, the default 720-twip tab is 48 pixels.
double pixels(int twips) { return twips / kTwipsPerPixel; }
int clampTwips(int twips) { return std::clamp(twips, -kMaxTwips, kMaxTwips); }

enum class Destination { Text, Skip, FontTable, ColorTable };

// Character format carried by a group; the whole of it is compared to decide when a text run must
// be written out.
struct CharState {
    int font = -1;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0; // 0 normal, 1 superscript, 2 subscript
    int foreground = 0; // colour table index; 0 is the automatic colour
    int background = 0;
    // The defaulted equality compares every field, so a change to any of them splits the run.
    bool operator==(const CharState&) const = default;
};

// Paragraph format in twips, converted to pixels only when a block format is built.
struct ParaState {
    int left = 0; // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Explicit tab stops, at most 64 per paragraph because the \tx handler stops adding there.
    std::vector<int> tabs;
};

// One entry per open brace, copied from its parent on open, so formats are inherited and come back
// when the brace closes.
struct Group {
    CharState chr;
    ParaState para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

// A font table entry; its charset decides whether \' bytes use the symbol mapping.
struct Font {
    QString name;
    QFont::StyleHint hint = QFont::AnyStyle;
    int charset = 0;
};

// How a control word acts; a Word's argument picks among the variants of its kind.
enum class Kind {
    Destination, // argument: the Destination
    Plain,
    Pard,
    Toggle, // argument: which flag
    Underline,
    UnderlineNone,
    FontSize,
    Font,
    Foreground,
    Background,
    Vertical, // argument: 0, 1, 2
    Indent, // argument: which indent
    Align, // argument: the alignment
    TabStop,
    Paragraph,
    Text, // argument: the character
    DefaultFont,
    DefaultTab,
    UnicodeSkip,
    Unicode,
    Binary,
    FontFamily, // argument: the style hint; font table only
    FontCharset,
    ColourPart, // argument: 0 red, 1 green, 2 blue; colour table only
};

// Arguments of the Toggle and Indent words.
enum Toggle { Bold, Italic, Strike, Hidden };
enum Indent { Left, Right, First, Before, After };

struct Word {
    Kind kind;
    int argument = 0;
};

const std::unordered_map<std::string, Word>& words()
{
    // Built once on the first call and shared afterwards; keys are the lower-case word without its
    // number.
    static const std::unordered_map<std::string, Word> table = [] {
        std::unordered_map<std::string, Word> t;
        const auto skip = static_cast<int>(Destination::Skip);
        const auto text = static_cast<int>(Destination::Text);
        t["fonttbl"] = {Kind::Destination, static_cast<int>(Destination::FontTable)};
        t["colortbl"] = {Kind::Destination, static_cast<int>(Destination::ColorTable)};
        // Groups named here are dropped whole: their words and text are ignored until the group
        // closes.
        for (const char* name :
             {"stylesheet", "info", "pict", "object", "objdata", "header", "headerl",
              "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
              "annotation", "atnid", "atnauthor", "bkmkstart", "bkmkend", "fldinst",
              "listtable", "listoverridetable", "revtbl", "rsidtbl", "xe", "tc", "txe",
              "template", "generator", "themedata", "colorschememapping", "latentstyles",
              "datastore", "filetbl", "private", "userprops", "pn", "pnseclvl", "pntxta",
              "pntxtb", "nonshppict", "shpinst", "sp", "do", "xmlnstbl",
              "fontemb", "fontfile", "comment", "author", "operator", "title",
              "subject", "keywords", "doccomm", "company", "creatim", "revtim", "printim",
              "buptim"})
            t[name] = {Kind::Destination, skip};
        // Groups whose text is shown: the list text before a paragraph, a field's result.
        for (const char* name : {"pntext", "listtext", "field", "fldrslt", "shptxt"})
            t[name] = {Kind::Destination, text};

        t["plain"] = {Kind::Plain};
        t["pard"] = {Kind::Pard};
        t["b"] = {Kind::Toggle, Bold};
        t["i"] = {Kind::Toggle, Italic};
        t["strike"] = {Kind::Toggle, Strike};
        t["v"] = {Kind::Toggle, Hidden};
        for (const char* name : {"ul", "uld", "uldash", "uldb", "ulth", "ulw", "ulwave"})
            t[name] = {Kind::Underline};
        t["ulnone"] = {Kind::UnderlineNone};
        t["fs"] = {Kind::FontSize};
        t["f"] = {Kind::Font};
        t["cf"] = {Kind::Foreground};
        t["cb"] = {Kind::Background};
        // \highlight is handled like \cb, as an index into the colour table.
        t["highlight"] = {Kind::Background};
        t["nosupersub"] = {Kind::Vertical, 0};
        t["super"] = {Kind::Vertical, 1};
        t["sub"] = {Kind::Vertical, 2};
        t["li"] = {Kind::Indent, Left};
        t["ri"] = {Kind::Indent, Right};
        t["fi"] = {Kind::Indent, First};
        t["sb"] = {Kind::Indent, Before};
        t["sa"] = {Kind::Indent, After};
        t["ql"] = {Kind::Align, static_cast<int>(Qt::AlignLeft)};
        t["qr"] = {Kind::Align, static_cast<int>(Qt::AlignRight)};
        t["qc"] = {Kind::Align, static_cast<int>(Qt::AlignHCenter)};
        t["qj"] = {Kind::Align, static_cast<int>(Qt::AlignJustify)};
        t["tx"] = {Kind::TabStop};
        // Sections, pages and table rows all just end a paragraph.
        for (const char* name : {"par", "sect", "page", "row"})
            t[name] = {Kind::Paragraph};
        t["line"] = {Kind::Text, 0x2028};
        t["tab"] = {Kind::Text, '\t'};
        // Table cells come out as tab-separated text.
        t["cell"] = {Kind::Text, '\t'};
        t["bullet"] = {Kind::Text, 0x2022};
        t["emdash"] = {Kind::Text, 0x2014};
        t["endash"] = {Kind::Text, 0x2013};
        // These special spaces all become plain spaces.
        t["emspace"] = {Kind::Text, ' '};
        t["enspace"] = {Kind::Text, ' '};
        t["qmspace"] = {Kind::Text, ' '};
        t["lquote"] = {Kind::Text, 0x2018};
        t["rquote"] = {Kind::Text, 0x2019};
        t["ldblquote"] = {Kind::Text, 0x201C};
        t["rdblquote"] = {Kind::Text, 0x201D};
        t["deff"] = {Kind::DefaultFont};
        t["deftab"] = {Kind::DefaultTab};
        t["uc"] = {Kind::UnicodeSkip};
        t["u"] = {Kind::Unicode};
        t["bin"] = {Kind::Binary};
        t["fnil"] = {Kind::FontFamily, QFont::AnyStyle};
        t["froman"] = {Kind::FontFamily, QFont::Serif};
        t["fswiss"] = {Kind::FontFamily, QFont::SansSerif};
        t["fmodern"] = {Kind::FontFamily, QFont::TypeWriter};
        t["fscript"] = {Kind::FontFamily, QFont::Cursive};
        t["fdecor"] = {Kind::FontFamily, QFont::Decorative};
        t["ftech"] = {Kind::FontFamily, QFont::AnyStyle};
        t["fbidi"] = {Kind::FontFamily, QFont::AnyStyle};
        t["fcharset"] = {Kind::FontCharset};
        t["red"] = {Kind::ColourPart, 0};
        t["green"] = {Kind::ColourPart, 1};
        t["blue"] = {Kind::ColourPart, 2};
        return t;
    }();
    return table;
}

const Word* findWord(QStringView word)
{
    // Looked up through Latin-1; a word not in the table gives null, which apply treats as
    // unknown.
    const auto it = words().find(word.toLatin1().toStdString());
    return it == words().end() ? nullptr : &it->second;
}

// Used once: construct it with the input and the target document, then call run.
class Parser {
public:
    Parser(QStringView input, QTextDocument& document)
        : m_in(input), m_document(document), m_cursor(&document)
    {
        // The bottom entry is the state outside every brace; the outermost "{" pushes the
        // document's own group on top of it.
        m_groups.emplace_back();
        // The dialect is detected by comparing the start of the trimmed input with the exact
        // header text.
        m_programDialect = input.trimmed().startsWith(kProgramHeader);
    }

    void run()
    {
        while (m_pos < m_in.size()) {
            // The flag set by "\par " holds only for the very next token, so every pass of the
            // loop clears it.
            const bool afterParSpace = std::exchange(m_afterParSpace, false);
            const QChar c = m_in[m_pos];
            if (c == u'\\') {
                ++m_pos;
                readControl(afterParSpace);
                continue;
            }
            // A pending "\*" applies only when a control word follows at once; any other character
            // cancels it.
            m_starPending = false;
            if (c == u'{') {
                ++m_pos;
                openGroup();
            } else if (c == u'}') {
                ++m_pos;
                closeGroup();
            } else if (c == u'\r' || c == u'\n') {
                ++m_pos; // line breaks of the source are not text
            } else {
                // Plain text runs up to the next special character and is handed on in one piece.
                const qsizetype start = m_pos;
                while (m_pos < m_in.size()) {
                    const QChar d = m_in[m_pos];
                    if (d == u'\\' || d == u'{' || d == u'}' || d == u'\r' || d == u'\n')
                        break;
                    ++m_pos;
                }
                text(m_in.sliced(start, m_pos - start));
            }
        }
        // finish writes the last run and formats the last paragraph.
        finish();
    }

private:
    Group& current() { return m_groups.back(); }

    void openGroup()
    {
        m_pendingSkip = 0;
        // Past the depth limit the brace is only counted, so that its matching close is absorbed
        // as well.
        if (m_groups.size() >= static_cast<std::size_t>(kMaxGroupDepth)) {
            ++m_overflowDepth;
            return;
        }
        // The new group starts as a copy of its parent.
        m_groups.push_back(current());
    }

    void closeGroup()
    {
        m_pendingSkip = 0;
        if (m_overflowDepth > 0) {
            --m_overflowDepth;
            return;
        }
        // A font entry without a closing ";" is still committed when its group ends; an entry
        // already committed has m_tableFont at -1 and adds nothing.
        if (current().destination == Destination::FontTable)
            commitFont();
        // The document's own group is never closed: text after a stray closing brace is
        // still shown, in the document's formatting.
        if (m_groups.size() <= 2)
            return;
        m_groups.pop_back();
    }

    void readControl(bool afterParSpace)
    {
        if (m_pos >= m_in.size())
            return; // a lone backslash at the end
        const QChar c = m_in[m_pos];
        if (isLowerLetter(c)) {
            readWord(afterParSpace);
            return;
        }
        ++m_pos;
        // "\*" only marks the next control word and is consumed here.
        if (c == u'*') {
            m_starPending = true;
            return;
        }
        m_starPending = false;
        switch (c.unicode()) {
        case u'\'': {
            // \' takes up to two hex digits, so \'4 followed by a non-hex character yields byte 4,
            // and no digits yield nothing.
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
                value = value * 16 + hexValue(m_in[m_pos]);
                ++m_pos;
                ++digits;
            }
            if (digits > 0)
                byte(static_cast<std::uint8_t>(value));
            break;
        }
        // Escaped backslashes and braces are literal text.
        case u'\\':
        case u'{':
        case u'}':
            text(QStringView(&c, 1));
            break;
        case u'~':
            text(u"\u00A0");
            break;
        case u'_':
            text(u"\u2011");
            break;
        case u'\r':
        case u'\n':
            if (!skipFallback())
                paragraph();
            break;
        default: // optional hyphen, index sub-entry mark and the like
            skipFallback();
            break;
        }
    }

    void readWord(bool afterParSpace)
    {
        const qsizetype start = m_pos;
        // Words are lower-case letters only; digits or a minus sign that follow are read as the
        // parameter.
        while (m_pos < m_in.size() && isLowerLetter(m_in[m_pos]))
            ++m_pos;
        QStringView word = m_in.sliced(start, m_pos - start);

        // The program joins "\par" and "\pard" to a passage word. "\pard" is written only
        // right after "\par ", so a run that follows "\par " splits after "pard", any
        // other after "par".
        if (m_programDialect && word.size() > 3 && word.startsWith(u"par") && !findWord(word)) {
            // Right after "\par ", "\pardover" keeps "pard" and leaves "over" to be read as text;
            // otherwise "\parover" keeps "par". No delimiter space is consumed here.
            const qsizetype keep = afterParSpace && word.startsWith(u"pard") ? 4 : 3;
            m_pos = start + keep;
            apply(word.first(keep), false, 0);
            return;
        }
        if (word.size() > kMaxWordLength)
            word = word.first(kMaxWordLength); // unknown anyway

        bool negative = false;
        // A hyphen is a sign only if a digit follows; otherwise it is left to be read as text.
        if (m_pos + 1 < m_in.size() && m_in[m_pos] == u'-' && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        const qsizetype digitsStart = m_pos;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos]))
            ++m_pos;
        QStringView digits = m_in.sliced(digitsStart, m_pos - digitsStart);
        const bool hasParam = !digits.isEmpty();

        // Only unsigned parameters are split, and only when more digits follow the known value.
        if (m_programDialect && hasParam && !negative) {
            for (const JoinedParam& joined : kProgramParams) {
                if (word == joined.word && digits.size() > joined.digits.size()
                    && digits.startsWith(joined.digits)) {
                    m_pos = digitsStart + joined.digits.size();
                    apply(word, true, joined.digits.toInt());
                    return;
                }
            }
        }

        std::int64_t value = 0;
        // Digits past the tenth are consumed but ignored, so \fs12345678901 reads 1234567890,
        // which the font size then clamps to 3276.
        for (qsizetype i = 0; i < digits.size() && i < kMaxParamDigits; ++i)
            value = value * 10 + (digits[i].unicode() - u'0');
        if (negative)
            value = -value;
        const int param = static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));

        // One space after a word is its delimiter and is dropped rather than shown.
        bool spaceDelimited = false;
        if (m_pos < m_in.size() && m_in[m_pos] == u' ') {
            ++m_pos;
            spaceDelimited = true;
        }
        apply(word, hasParam, param);
        // Records that the next token follows "\par " directly, for the split rule above.
        if (word == u"par" && spaceDelimited)
            m_afterParSpace = true;
    }

    // Counts one character of a \u fallback; true when this one is skipped.
    bool skipFallback()
    {
        if (m_pendingSkip <= 0)
            return false;
        --m_pendingSkip;
        return true;
    }

    void apply(QStringView name, bool hasParam, int param)
    {
        // The star belongs to this word only.
        const bool star = std::exchange(m_starPending, false);
        const Word* word = findWord(name);
        // Binary data is stepped over before the fallback count and the destination are checked,
        // so its bytes are never read as RTF.
        if (word && word->kind == Kind::Binary) {
            // Binary data: skipped whatever the destination.
            const qsizetype length = hasParam && param > 0 ? param : 0;
            // A missing or non-positive length skips nothing, and the end of the input bounds the
            // jump.
            m_pos = std::min(m_in.size(), m_pos + length);
            return;
        }
        if (skipFallback())
            return;
        Group& group = current();
        if (group.destination == Destination::Skip)
            return;
        // Unknown words are ignored, except that a starred one turns the whole group into Skip.
        if (!word) {
            if (star)
                group.destination = Destination::Skip;
            return;
        }
        if (word->kind == Kind::Destination) {
            // A destination word changes only the current group, so its effect ends at that
            // group's closing brace.
            group.destination = static_cast<Destination>(word->argument);
            if (group.destination == Destination::FontTable)
                m_tableFont = -1;
            return;
        }
        if (star) {
            // A known word cannot start an ignorable destination; skip the group.
            group.destination = Destination::Skip;
            return;
        }
        switch (group.destination) {
        case Destination::FontTable:
            fontTableWord(*word, hasParam, param);
            return;
        case Destination::ColorTable:
            colourTableWord(*word, param);
            return;
        case Destination::Text:
        case Destination::Skip:
            break;
        }
        textWord(*word, hasParam, param);
    }

    void fontTableWord(const Word& word, bool hasParam, int param)
    {
        switch (word.kind) {
        case Kind::Font:
            // A new \f commits the previous entry, so entries separated only by \f are all
            // registered.
            commitFont();
            // \f without a number is entry 0.
            m_tableFont = hasParam ? param : 0;
            m_tableEntry = Font{};
            break;
        case Kind::FontFamily:
            m_tableEntry.hint = static_cast<QFont::StyleHint>(word.argument);
            break;
        case Kind::FontCharset:
            m_tableEntry.charset = param;
            break;
        default:
            break;
        }
    }

    void colourTableWord(const Word& word, int param)
    {
        if (word.kind != Kind::ColourPart)
            return;
        // Each component is clamped to 0..255 and remembered until the next ";".
        m_colourParts[word.argument] = std::clamp(param, 0, 255);
        m_colourSet = true;
    }

    void textWord(const Word& word, bool hasParam, int param)
    {
        Group& group = current();
        CharState& chr = group.chr;
        ParaState& para = group.para;
        // A toggle with no parameter or a nonzero one turns on, so \b sets bold and \b0 clears it.
        const bool on = !hasParam || param != 0;
        switch (word.kind) {
        case Kind::Plain:
            // \plain resets the character format to its defaults but keeps the document's default
            // font.
            chr = CharState{};
            chr.font = m_defaultFont;
            break;
        case Kind::Pard:
            para = ParaState{};
            break;
        case Kind::Toggle:
            switch (word.argument) {
            case Bold:
                chr.bold = on;
                break;
            case Italic:
                chr.italic = on;
                break;
            case Strike:
                chr.strike = on;
                break;
            case Hidden:
                chr.hidden = on;
                break;
            }
            break;
        case Kind::Underline:
            chr.underline = on;
            break;
        case Kind::UnderlineNone:
            chr.underline = false;
            break;
        case Kind::FontSize:
            chr.halfPoints =
                hasParam ? std::clamp(param, kMinHalfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
            break;
        case Kind::Font:
            // \f with no number selects the default font.
            chr.font = hasParam ? param : m_defaultFont;
            break;
        case Kind::Foreground:
            // Colour indices are resolved only when the run is written; an index outside the table
            // leaves the default colour.
            chr.foreground = param;
            break;
        case Kind::Background:
            chr.background = param;
            break;
        case Kind::Vertical:
            chr.vertical = word.argument;
            break;
        case Kind::Indent: {
            const int twips = clampTwips(param);
            switch (word.argument) {
            case Left:
                para.left = twips;
                break;
            case Right:
                para.right = twips;
                break;
            case First:
                para.first = twips;
                break;
            case Before:
                para.before = twips;
                break;
            case After:
                para.after = twips;
                break;
            }
            break;
        }
        case Kind::Align:
            para.alignment = Qt::Alignment(word.argument);
            break;
        case Kind::TabStop:
            if (para.tabs.size() < 64)
                para.tabs.push_back(clampTwips(param));
            break;
        case Kind::Paragraph:
            paragraph();
            break;
        case Kind::Text: {
            const QChar c(char16_t(word.argument));
            text(QStringView(&c, 1));
            break;
        }
        case Kind::DefaultFont:
            m_defaultFont = param;
            // Only the current group takes the default font now, and only if it has no font yet.
            if (chr.font < 0)
                chr.font = param;
            break;
        case Kind::DefaultTab:
            // A zero or negative default tab is ignored, and larger ones are capped at kMaxTwips.
            if (param > 0)
                m_defaultTabTwips = std::min(param, kMaxTwips);
            break;
        case Kind::UnicodeSkip:
            group.unicodeSkip = std::clamp(param, 0, 16);
            break;
        case Kind::Unicode: {
            const QChar c(char16_t(param < 0 ? param + 0x10000 : param));
            text(QStringView(&c, 1));
            // Set after the character is written, so the next unicodeSkip characters or words are
            // dropped as its fallback.
            m_pendingSkip = group.unicodeSkip;
            break;
        }
        default: // table words outside their tables
            break;
        }
    }

    void byte(std::uint8_t value)
    {
        QChar c = fromCp1252(value);
        // The current font decides the mapping: under a symbol-charset font, a byte found in the
        // symbol map replaces its Windows-1252 reading.
        const auto font = m_fonts.find(current().chr.font);
        if (font != m_fonts.end() && font->second.charset == kSymbolCharset)
            fromSymbolCharset(value, c);
        text(QStringView(&c, 1));
    }

    void text(QStringView chars)
    {
        // Pending fallback characters are dropped from the front first, one per pending count,
        // even out of a longer stretch of text.
        while (!chars.isEmpty() && m_pendingSkip > 0) {
            chars = chars.sliced(1);
            --m_pendingSkip;
        }
        if (chars.isEmpty())
            return;
        Group& group = current();
        switch (group.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            // Font table text builds up the entry's name, and ";" ends the entry.
            for (const QChar c : chars) {
                if (c == u';')
                    commitFont();
                else
                    m_tableEntry.name += c;
            }
            return;
        case Destination::ColorTable:
            // Colour table text only matters at ";", which ends one colour; an entry with no
            // component words becomes an invalid colour, so later indices stay in place.
            for (const QChar c : chars)
                if (c == u';')
                    commitColour();
            return;
        case Destination::Text:
            break;
        }
        // Hidden text is dropped.
        if (group.chr.hidden)
            return;
        // A run holds one character format, so a change writes out the old run before the new one
        // starts.
        if (!m_run.isEmpty() && !(group.chr == m_runFormat))
            flush();
        m_runFormat = group.chr;
        m_run += chars;
    }

    void commitFont()
    {
        // Entries with no number or a blank name are discarded.
        if (m_tableFont >= 0 && !m_tableEntry.name.trimmed().isEmpty()) {
            m_tableEntry.name = m_tableEntry.name.trimmed();
            m_fonts[m_tableFont] = m_tableEntry;
        }
        m_tableFont = -1;
        m_tableEntry = Font{};
    }

    void commitColour()
    {
        m_colours.push_back(m_colourSet
                ? QColor(m_colourParts[0], m_colourParts[1], m_colourParts[2])
                : QColor());
        m_colourParts[0] = m_colourParts[1] = m_colourParts[2] = 0;
        m_colourSet = false;
    }

    void paragraph()
    {
        flush();
        // The format goes on the block being ended before the new block starts, so the state at
        // the paragraph mark formats its own paragraph.
        m_cursor.setBlockFormat(blockFormat(current().para));
        m_cursor.insertBlock();
    }

    void flush()
    {
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, charFormat(m_runFormat));
        m_run.clear();
    }

    void finish()
    {
        flush();
        // The last block has no paragraph mark, so it takes the paragraph state at the end of the
        // input.
        m_cursor.setBlockFormat(blockFormat(current().para));
        QTextOption option = m_document.defaultTextOption();
        // The default tab applies to the whole document, so \deftab360 gives 24 pixels.
        option.setTabStopDistance(pixels(m_defaultTabTwips));
        m_document.setDefaultTextOption(option);
    }

    QColor colour(int index) const
    {
        // Index 0, negatives and indices past the table give an invalid colour, which the caller
        // leaves unset.
        if (index <= 0 || index >= static_cast<int>(m_colours.size()))
            return {};
        return m_colours[index];
    }

    QTextCharFormat charFormat(const CharState& chr) const
    {
        QTextCharFormat format;
        const auto font = m_fonts.find(chr.font);
        // A font number missing from the table leaves the font family unset.
        if (font != m_fonts.end()) {
            format.setFontFamilies(QStringList{font->second.name});
            format.setFontStyleHint(font->second.hint);
        }
        // Half points become points, so \fs16 gives 8 points.
        format.setFontPointSize(chr.halfPoints / 2.0);
        format.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(chr.italic);
        format.setFontUnderline(chr.underline);
        format.setFontStrikeOut(chr.strike);
        if (chr.vertical == 1)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (chr.vertical == 2)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (const QColor c = colour(chr.foreground); c.isValid())
            format.setForeground(c);
        if (const QColor c = colour(chr.background); c.isValid())
            format.setBackground(c);
        return format;
    }

    static QTextBlockFormat blockFormat(const ParaState& para)
    {
        QTextBlockFormat format;
        format.setLeftMargin(pixels(para.left));
        format.setRightMargin(pixels(para.right));
        // \fi is the first line's offset from the left margin, so it may be negative for a hanging
        // line.
        format.setTextIndent(pixels(para.first));
        format.setTopMargin(pixels(para.before));
        format.setBottomMargin(pixels(para.after));
        format.setAlignment(para.alignment);
        QList<QTextOption::Tab> tabs;
        for (const int twips : para.tabs)
            tabs.append(QTextOption::Tab(pixels(twips), QTextOption::LeftTab));
        // A hanging first line tabs to the paragraph's indent (bullets, numbered notes).
        if (para.first < 0 && para.tabs.empty())
            tabs.append(QTextOption::Tab(pixels(para.left), QTextOption::LeftTab));
        format.setTabPositions(tabs);
        return format;
    }

    QStringView m_in;
    qsizetype m_pos = 0;
    QTextDocument& m_document;
    QTextCursor m_cursor;
    std::vector<Group> m_groups;
    // Braces opened past the depth limit and not yet closed.
    int m_overflowDepth = 0;
    bool m_programDialect = false;
    bool m_afterParSpace = false;
    bool m_starPending = false;
    int m_pendingSkip = 0;

    // Text waiting to be inserted, all of it in m_runFormat.
    QString m_run;
    CharState m_runFormat;

    // Font number to entry, filled from the font table.
    std::map<int, Font> m_fonts;
    int m_defaultFont = 0;
    // Number of the font table entry being read, or -1 when there is none.
    int m_tableFont = -1;
    Font m_tableEntry;

    // Colour table entries in the order their ";" was read.
    std::vector<QColor> m_colours;
    int m_colourParts[3] = {0, 0, 0};
    bool m_colourSet = false;

    int m_defaultTabTwips = kDefaultTabTwips;
};

} // namespace

bool isRtf(QStringView text)
{
    // Leading blanks are allowed before "{\rtf".
    return text.trimmed().startsWith(u"{\\rtf");
}

void readRtf(QStringView rtf, QTextDocument& document)
{
    // The document is cleared first, so the reader replaces whatever it held.
    document.clear();
    Parser(rtf, document).run();
}

} // namespace gui
