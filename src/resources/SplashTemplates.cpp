/*
 * Defines the splash pages: thirty quotation pages, a picture-only page and a first-run welcome.
 * Each is a template with an empty caption, built once into a function-local static. The
 * file-local constants give every quotation page the same font, window style and loading text, and
 * every attribution the same right alignment. splashTemplates gathers pointers to all thirty-two
 * pages in a fixed order, and registerSplashTemplates adds them to the registry in that order. The
 * pointers stay valid because each one points at a static that lives until the program ends.
 */
#include "resources/SplashTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Template.h"

#include <string_view>

namespace resources {

using namespace gui;

namespace {

// Every quotation page: a loading line at the top (the highest id), the quotation one line a
// box below it, and the attribution, right-aligned, at the bottom. Lines are listed top to
// bottom; the ids give their order in the template.
constexpr std::string_view kLoading = "Loading Velmoran . . . . .";
// One font for every page, including Conversation and First.
constexpr TemplateFont kFont{"MS Sans Serif", 8};
// Every page here, the picture page and the welcome included, uses this style and an empty
// caption.
constexpr Style kPage = style::NoCaption;
// kind::FixedText can initialise a std::string_view constant, so a control kind is a string. kText
// only shortens the tables.
constexpr std::string_view kText = kind::FixedText;
// Applied only to each quotation page's attribution line.
constexpr Style kAttribution = style::Right;

const Template& desmir2()
{
    static const Template t{"Desmir2", "", 114, 76, 207, 79, kFont, kPage, {
        {104, "DESMIRTEXT4", kText, kLoading, 4, 3, 201, 16},
        {103, "DESMIRTEXT", kText, "Knowledge is of two kinds. We know a subject", 4, 19, 201, 15},
        {102, "DESMIRTEXT1", kText, "ourselves, or we know where we can find", 4, 35, 198, 15},
        {101, "DESMIRTEXT2", kText, "information upon it.", 4, 50, 108, 15},
        {100, "DESMIRTEXT3", kText, "Samuel Johnson", 102, 63, 100, 15, kAttribution},
    }};
    return t;
}

const Template& ivrandol()
{
    // The ids break the top-to-bottom order. The loading line is 106, and the quotation lines run
    // 103, 102, 101, then 104 and 105, so reading the lines in id order puts them out of reading
    // order. The attribution is still id 100.
    static const Template t{"Ivrandol", "", 12, 11, 216, 124, kFont, kPage, {
        {106, "IVRANDOL2", kText, kLoading, 9, 9, 125, 15},
        {103, "IVRANDOL1", kText, "To myself I seem to have been only like a boy", 6, 27, 202, 15},
        {102, "IVARANDOL2", kText, "playing on the sea-shore, and diverting myself", 6, 43, 204, 15},
        {101, "IVRANDOL3", kText, "in now and then finding a smoother pebble or a", 6, 59, 197, 15},
        {104, "IVRANDOL4", kText, "prettier shell than ordinary, whilst the great", 6, 76, 197, 15},
        {105, "IVRANDOL5", kText, "ocean of truth lay all undiscovered before me.", 10, 93, 196, 15},
        {100, "IVRANDOL6", kText, "Isaac Newton", 127, 107, 79, 14, kAttribution},
    }};
    return t;
}

const Template& japan()
{
    static const Template t{"Japan", "", 12, 11, 178, 52, kFont, kPage, {
        {102, "JAPAN3", kText, kLoading, 4, 5, 114, 15},
        {101, "JAPAN1", kText, "All men by nature desire to know.", 2, 19, 176, 16},
        {100, "JAPAN2", kText, "Aristotle", 77, 36, 97, 15, kAttribution},
    }};
    return t;
}

const Template& bresko1()
{
    // The quotation lines and the attribution start at x 0 here, not at the loading line's x of 4.
    static const Template t{"Bresko1", "", 10, 9, 128, 67, kFont, kPage, {
        {103, "BRESKO1TEXT1", kText, kLoading, 4, 5, 122, 15},
        {102, "BRESKO1TEXT", kText, "Philosophy begins", 0, 19, 121, 16},
        {101, "BRESKO1TEXT2", kText, "in wonder.", 0, 35, 126, 15},
        {100, "BRESKO1TEXT3", kText, "Plato", 0, 49, 120, 16, kAttribution},
    }};
    return t;
}

const Template& torquin()
{
    static const Template t{"Torquin", "", 8, 6, 201, 103, kFont, kPage, {
        {105, "TORQUIN6", kText, kLoading, 6, 8, 176, 15},
        {104, "TORQUIN1", kText, "Read not to contradict and confute;", 5, 24, 176, 15},
        {103, "TORQUIN2", kText, "nor to believe and take for granted;", 6, 38, 194, 16},
        {102, "TORQUIN3", kText, "nor to find talk and discourse;", 6, 54, 182, 15},
        {101, "TORQUIN4", kText, "but to weigh and consider.", 6, 70, 184, 15},
        {100, "TORQUIN5", kText, "Francis Bacon", 116, 86, 77, 14, kAttribution},
    }};
    return t;
}

const Template& kintrel()
{
    // Lines one and two take ids 102 and 101, and lines three and four take 103 and 104. The
    // attribution spans x 0 to 212, so its right alignment, not its x, puts it at the right.
    static const Template t{"Kintrel", "", 9, 8, 218, 102, kFont, kPage, {
        {105, "KINTREL6", kText, kLoading, 4, 5, 145, 15},
        {102, "KINTREL1", kText, "It is a capital mistake to theorize before", 0, 21, 211, 15},
        {101, "KINTREL2", kText, "one has data. Insensibly one begins to", 0, 36, 214, 16},
        {103, "KINTREL3", kText, "twist facts to suit theories, instead of", 0, 52, 218, 16},
        {104, "KINTREL4", kText, "theories to suit facts.", 0, 67, 159, 16},
        {100, "KINTREL5", kText, "Arthur Conan Doyle", 0, 83, 212, 14, kAttribution},
    }};
    return t;
}

const Template& zarvil()
{
    // The attribution starts at x 0 and is 194 wide, so right alignment puts its text near x 194
    // of the 200-unit page.
    static const Template t{"Zarvil", "", 10, 9, 200, 54, kFont, kPage, {
        {102, "ZARVILTEXT3", kText, kLoading, 4, 4, 194, 16},
        {101, "ZARVILTEXT1", kText, "You see, but you do not observe.", 0, 19, 198, 16},
        {100, "ZARVILTEXT2", kText, "Arthur Conan Doyle", 0, 35, 194, 14, kAttribution},
    }};
    return t;
}

const Template& glavro()
{
    // A scripture reference takes the attribution slot and is styled like any author's name.
    static const Template t{"Glavro", "", 9, 8, 124, 65, kFont, kPage, {
        {103, "GLAVRO4", kText, kLoading, 4, 5, 104, 15},
        {102, "GLAVRO1", kText, "Prove all things; hold", 0, 19, 121, 16},
        {101, "GLAVRO2", kText, "fast that which is good.", 0, 34, 114, 15},
        {100, "GLAVRO3", kText, "1 Thessalonians 5:21", 0, 49, 118, 15, kAttribution},
    }};
    return t;
}

const Template& lumbreck()
{
    static const Template t{"Lumbreck", "", 9, 8, 199, 91, kFont, kPage, {
        {104, "LUMB5", kText, kLoading, 6, 6, 182, 16},
        {103, "LUMB1", kText, "Reading furnishes the mind only with", 6, 24, 202, 15},
        {102, "LUMB2", kText, "materials of knowledge; it is thinking", 6, 40, 201, 15},
        {101, "LUMB3", kText, "makes what we read ours.", 6, 56, 205, 15},
        {100, "LUMB4", kText, "John Locke", 8, 72, 183, 15, kAttribution},
    }};
    return t;
}

const Template& tascorn()
{
    // Same id layout as Kintrel: 102 and 101 for the first two lines, 103 and 104 for the last
    // two. The page's x of 61 is further in than the 8 to 12 of most pages.
    static const Template t{"Tascorn", "", 61, 9, 225, 100, kFont, kPage, {
        {105, "TASCORN6", kText, kLoading, 6, 8, 155, 15},
        {102, "TASCORN1", kText, "A little learning is a dang'rous thing;", 6, 22, 214, 16},
        {101, "TASCORN2", kText, "Drink deep, or taste not the Pierian spring:", 6, 38, 216, 15},
        {103, "TASCORN3", kText, "There shallow draughts intoxicate the brain,", 6, 53, 213, 15},
        {104, "TASCORN4", kText, "And drinking largely sobers us again.", 6, 68, 204, 16},
        {100, "TASCORN5", kText, "Alexander Pope", 8, 83, 210, 15, kAttribution},
    }};
    return t;
}

const Template& neskator()
{
    // The three quotation lines start at x 0, 6 and 1, so their left edges do not line up.
    static const Template t{"Neskator", "", 8, 7, 198, 90, kFont, kPage, {
        {104, "NESKATOR5", kText, kLoading, 4, 8, 150, 16},
        {103, "NESKATOR1", kText, "Of making many books there is no end;", 0, 24, 192, 16},
        {102, "NESKATOR2", kText, "and much study is a weariness", 6, 38, 174, 16},
        {101, "NESKATOR3", kText, "of the flesh.", 1, 56, 190, 15},
        {100, "NESKATOR4", kText, "Ecclesiastes 12:12", 8, 72, 183, 14, kAttribution},
    }};
    return t;
}

const Template& peltro()
{
    // The single quotation line starts at x 2 and is 218 wide, so it ends 1 unit short of the
    // 219-unit width.
    static const Template t{"Peltro", "", 8, 7, 219, 52, kFont, kPage, {
        {102, "PELTRO3", kText, kLoading, 3, 3, 175, 16},
        {101, "PELTRO1", kText, "The years teach much which the days never know.", 2, 19, 218, 16},
        {100, "PELTRO2", kText, "Ralph Waldo Emerson", 94, 36, 120, 15, kAttribution},
    }};
    return t;
}

const Template& vostrane()
{
    static const Template t{"Vostrane", "", 8, 7, 158, 69, kFont, kPage, {
        {103, "VOSTRANE4", kText, kLoading, 2, 4, 154, 16},
        {102, "VOSTRANE1", kText, "Knowledge comes, but", 3, 21, 153, 15},
        {101, "VOSTRANE2", kText, "wisdom lingers.", 3, 36, 143, 16},
        {100, "VOSTRANE3", kText, "Alfred Tennyson", 64, 52, 91, 15, kAttribution},
    }};
    return t;
}

const Template& pravok()
{
    static const Template t{"Pravok", "", 8, 7, 198, 98, kFont, kPage, {
        {105, "PRAVOK6", kText, kLoading, 4, 4, 184, 15},
        {104, "PRAVOK1", kText, "If a man will begin with certainties,", 0, 19, 184, 16},
        {103, "PRAVOK2", kText, "he shall end in doubts; but if he will", 0, 35, 187, 15},
        {102, "PRAVOK3", kText, "be content to begin with doubts,", 0, 50, 196, 15},
        {101, "PRAVOK4", kText, "he shall end in certainties.", 1, 65, 190, 16},
        {100, "PRAVOK5", kText, "Francis Bacon", 0, 80, 190, 15, kAttribution},
    }};
    return t;
}

const Template& quervo()
{
    static const Template t{"Quervo", "", 10, 9, 156, 69, kFont, kPage, {
        {103, "QUREVO3", kText, kLoading, 6, 5, 144, 15},
        {102, "QUREVO1", kText, "The true art of memory", 3, 20, 144, 16},
        {101, "QUREVO2", kText, "is the art of attention.", 4, 36, 148, 16},
        {100, "QUERVO3", kText, "Samuel Johnson", 26, 51, 123, 16, kAttribution},
    }};
    return t;
}

const Template& bresko2()
{
    static const Template t{"Bresko2", "", 10, 9, 165, 66, kFont, kPage, {
        {103, "BRESKO2TEXT4", kText, kLoading, 4, 5, 143, 15},
        {102, "BRESKO2TEXT1", kText, "Ask, and it shall be given you; seek,", 0, 20, 164, 15},
        {101, "BRESKO2TEXT2", kText, "and ye shall find.", 0, 34, 164, 15},
        {100, "BRESKO2TEXT3", kText, "Matthew 7:7", 0, 50, 164, 15, kAttribution},
    }};
    return t;
}

const Template& murvex()
{
    static const Template t{"Murvex", "", 8, 7, 168, 71, kFont, kPage, {
        {103, "MURVEX4", kText, kLoading, 4, 6, 160, 16},
        {102, "MURVEX1", kText, "Wisdom is the principal thing;", 3, 22, 159, 15},
        {101, "MURVEX2", kText, "therefore get wisdom.", 3, 37, 160, 15},
        {100, "MURVEX3", kText, "Proverbs 4:7", 0, 53, 160, 15, kAttribution},
    }};
    return t;
}

const Template& werspan()
{
    // Like Tascorn, this page sits further in than most, at x 51.
    static const Template t{"Werspan", "", 51, 9, 172, 55, kFont, kPage, {
        {102, "WERSPAN3", kText, kLoading, 3, 4, 118, 16},
        {101, "WERSPAN1", kText, "Facts are stubborn things.", 2, 19, 172, 16},
        {100, "WERSPAN2", kText, "John Adams", 41, 36, 124, 16, kAttribution},
    }};
    return t;
}

const Template& sandrix()
{
    static const Template t{"Sandrix", "", 10, 9, 163, 70, kFont, kPage, {
        {103, "SANDRIX4", kText, kLoading, 4, 4, 159, 15},
        {102, "SANDRIX1", kText, "Where ignorance is bliss,", 2, 19, 158, 16},
        {101, "SANDRIX2", kText, "'Tis folly to be wise.", 2, 35, 159, 15},
        {100, "SANDRIX3", kText, "Thomas Gray", 13, 50, 143, 15, kAttribution},
    }};
    return t;
}

const Template& orbesk()
{
    static const Template t{"Orbesk", "", 10, 9, 180, 84, kFont, kPage, {
        {104, "ORBESK4", kText, kLoading, 4, 5, 152, 15},
        {103, "ORBESK1", kText, "To be conscious that you are", 0, 19, 152, 16},
        {102, "ORBESK2", kText, "ignorant is a great step", 0, 35, 178, 15},
        {101, "ORBESK3", kText, "to knowledge.", 0, 50, 149, 15},
        {100, "ORBESK5", kText, "Benjamin Disraeli", 46, 66, 126, 15, kAttribution},
    }};
    return t;
}

const Template& fendravo()
{
    static const Template t{"Fendravo", "", 9, 8, 209, 115, kFont, kPage, {
        {106, "FENDRAVO7", kText, kLoading, 8, 6, 142, 16},
        {105, "FENDRAVO1", kText, "Yu, shall I teach you what knowledge is?", 4, 22, 201, 16},
        {104, "FENDRAVO2", kText, "When you know a thing, to hold that you", 5, 37, 194, 15},
        {103, "FENDRAVO3", kText, "know it; and when you do not know a", 6, 53, 191, 15},
        {102, "FENDRAVO4", kText, "thing, to allow that you do not know it;", 6, 68, 190, 16},
        {101, "FENDRAVO5", kText, "this is knowledge.", 6, 84, 178, 15},
        {100, "FENDRAVO6", kText, "Confucius", 100, 99, 100, 14, kAttribution},
    }};
    return t;
}

// The one page whose attribution is not control 100: the quotation takes 100 to 102.
const Template& desmir()
{
    // The loading line keeps 104, the highest id, and the attribution takes 103. Code that looks
    // for the attribution at id 100 finds the first quotation line on this page.
    static const Template t{"Desmir", "", 84, 30, 226, 83, kFont, kPage, {
        {104, "DESMIRTEXT4", kText, kLoading, 2, 4, 212, 16},
        {100, "DESMIRTEXT", kText, "Reading maketh a full man;", 2, 20, 212, 15},
        {101, "DESMIRTEXT1", kText, "conference a ready man;", 2, 35, 221, 15},
        {102, "DESMIRTEXT2", kText, "and writing an exact man.", 2, 51, 206, 16},
        {103, "DESMIRTEXT3", kText, "Francis Bacon", 0, 65, 221, 16, kAttribution},
    }};
    return t;
}

const Template& dosk()
{
    static const Template t{"Dosk", "", 12, 11, 161, 67, kFont, kPage, {
        {103, "DOSK4", kText, kLoading, 5, 6, 140, 15},
        {102, "DOSK1", kText, "We know what we are, but", 3, 20, 155, 15},
        {101, "DOSK2", kText, "know not what we may be.", 3, 35, 143, 16},
        {100, "DOSK3", kText, "Shakespeare, Hamlet", 64, 50, 91, 15, kAttribution},
    }};
    return t;
}

const Template& velundrek()
{
    static const Template t{"Velundrek", "", 9, 8, 145, 69, kFont, kPage, {
        {103, "VELUNDREK4", kText, kLoading, 5, 6, 111, 15},
        {102, "VELUNDREK1", kText, "Knowledge puffeth up,", 3, 21, 144, 15},
        {101, "VELUNDREK2", kText, "but charity edifieth.", 3, 36, 130, 15},
        {100, "VELUNDREK3", kText, "1 Corinthians 8:1", 40, 51, 100, 16, kAttribution},
    }};
    return t;
}

const Template& mevril()
{
    static const Template t{"Mevril", "", 9, 8, 216, 102, kFont, kPage, {
        {105, "MEVRIL6", kText, kLoading, 6, 8, 141, 15},
        {104, "MEVRIL1", kText, "Knowledge and wisdom, far from being one,", 6, 22, 202, 16},
        {103, "MEVRIL2", kText, "Have ofttimes no connexion. Knowledge dwells", 6, 38, 201, 15},
        {102, "MEVRIL3", kText, "In heads replete with thoughts of other men;", 6, 53, 205, 15},
        {101, "MEVRIL4", kText, "Wisdom in minds attentive to their own.", 7, 68, 169, 15},
        {100, "MEVRIL5", kText, "William Cowper", 8, 84, 203, 15, kAttribution},
    }};
    return t;
}

const Template& yulmerask()
{
    static const Template t{"Yulmerask", "", 8, 7, 230, 71, kFont, kPage, {
        {103, "YQ4", kText, kLoading, 7, 7, 128, 15},
        {102, "YQ1", kText, "No, Cassius; for the eye sees not itself", 6, 22, 212, 16},
        {101, "YQ2", kText, "But by reflection, by some other things.", 6, 38, 220, 15},
        {100, "YQ3", kText, "Shakespeare, Julius Caesar", 16, 53, 203, 15, kAttribution},
    }};
    return t;
}

const Template& tilkarn()
{
    // Lines one to four run from 104 down to 101, and the fifth takes 105, one below the loading
    // line's 106.
    static const Template t{"Tilkarn", "", 10, 9, 183, 120, kFont, kPage, {
        {106, "TILKARN7", kText, kLoading, 6, 9, 172, 15},
        {104, "TILKARN1", kText, "A popular Government, without popular", 4, 24, 172, 16},
        {103, "TILKARN2", kText, "information, or the means of acquiring", 6, 39, 171, 15},
        {102, "TILKARN3", kText, "it, is but a Prologue to a Farce or a", 6, 54, 170, 16},
        {101, "TILKARN4", kText, "Tragedy; or, perhaps both. Knowledge", 6, 70, 170, 15},
        {105, "TILKARN5", kText, "will forever govern ignorance.", 6, 85, 142, 15},
        {100, "TILKARN6", kText, "James Madison", 96, 100, 77, 15, kAttribution},
    }};
    return t;
}

const Template& corvash()
{
    static const Template t{"Corvash", "", 9, 8, 176, 52, kFont, kPage, {
        {102, "CORVASHTEXT3", kText, kLoading, 4, 4, 140, 16},
        {101, "CORVASHTEXT1", kText, "The proper study of mankind is man.", 0, 19, 175, 16},
        {100, "CORVASHTEXT2", kText, "Alexander Pope", 10, 35, 165, 15, kAttribution},
    }};
    return t;
}

// The loading line and the first quotation line are 12 units high here.
const Template& hustraven()
{
    static const Template t{"Hustraven", "", 16, 11, 220, 70, kFont, kPage, {
        {103, "HUSTRAVEN4", kText, kLoading, 8, 6, 153, 12},
        {102, "HUSTRAVEN1", kText, "Knowledge is in every country the surest", 5, 20, 205, 12},
        {101, "HUSTRAVEN2", kText, "basis of public happiness.", 6, 34, 182, 15},
        {100, "HUSTRAVEN3", kText, "George Washington", 64, 51, 148, 15, kAttribution},
    }};
    return t;
}

const Template& askro()
{
    // The widest page, at 262 units, holding its single 260-wide quotation line from x 2.
    static const Template t{"Askro", "", 8, 7, 262, 52, kFont, kPage, {
        {102, "ASKRO3", kText, kLoading, 4, 4, 186, 15},
        {101, "ASKRO1", kText, "No man's knowledge here can go beyond his experience.", 2, 19, 260, 16},
        {100, "ASKRO2", kText, "John Locke", 92, 35, 164, 15, kAttribution},
    }};
    return t;
}

// The 31st: the "Faces" picture alone.
const Template& conversation()
{
    // The page is 46 by 43, and the raised-edge bitmap, 39 by 32, sits at its top-left corner,
    // leaving 7 units to its right and 11 below it.
    static const Template t{"Conversation", "", 14, 13, 46, 43, kFont, kPage, {
        {100, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 0, 0, 39, 32, style::RaisedEdge},
    }};
    return t;
}

// The first run's welcome. The picture takes the place of the hidden frame FRAMEONLY.
const Template& first()
{
    static const Template t{"First", "", 12, 11, 250, 174, kFont, kPage, {
        {111, "FIXEDTEXT1", kText, "Welcome . . .", 22, 11, 100, 12},
        {110, "FIXEDTEXT2", kText, "to your first conversation with Velmoran\u00AE", 24, 29, 167, 12},
        {109, "FRAMEONLY", kind::GroupBox, "", 198, 12, 45, 44, style::Hidden},
        {108, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 199, 19, 40, 33, style::RaisedEdge},
        {107, "FIXEDTEXT3", kText, "Velmoran\u00AE provides the connective fabric between and among the most", 6, 61, 253, 12},
        {106, "FIXEDTEXT4", kText, "significant nuggets of wisdom in the Western World.  It has already located", 6, 73, 238, 13},
        {105, "FIXEDTEXT5", kText, "these and computed their relationships.", 6, 86, 253, 12},
        {104, "FIXEDTEXT7", kText, "Contextual and meaning-centered probes guide your inquiry to reduce", 6, 97, 226, 13},
        {103, "FIXEDTEXT8", kText, "guessing an author's vocabulary.", 6, 110, 253, 12},
        {102, "FIXEDTEXT9", kText, "Illustrated help is available from the question mark button or Help menu.", 6, 122, 228, 12},
        {112, "FIXEDTEXT17", kText, "Initial loading takes a little time, so don't interrupt.", 6, 160, 224, 12},
    }};
    return t;
}

} // namespace

const std::vector<const Template*>& splashTemplates()
{
    // Holds thirty-two entries: Conversation is at index 30 and First is at 31, the last. This
    // order is the order in which registerSplashTemplates adds the pages, and any index into the
    // vector depends on it. Each accessor call here also builds its page if no earlier call has.
    static const std::vector<const Template*> all = {
        &desmir2(), &ivrandol(), &japan(), &bresko1(), &torquin(), &kintrel(), &zarvil(),
        &glavro(), &lumbreck(), &tascorn(), &neskator(), &peltro(), &vostrane(), &pravok(),
        &quervo(), &bresko2(), &murvex(), &werspan(), &sandrix(), &orbesk(), &fendravo(),
        &desmir(), &dosk(), &velundrek(), &mevril(), &yulmerask(), &tilkarn(), &corvash(),
        &hustraven(), &askro(), &conversation(), &first(),
    };
    return all;
}

void registerSplashTemplates()
{
    // Adds each page through its stored pointer. The vector itself is built on the first call of
    // splashTemplates.
    for (const Template* t : splashTemplates())
        templates::add(*t);
}

} // namespace resources
