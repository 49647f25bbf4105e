// Opens a compare view on a copy of a knowledge base in a frame, on the real window system, and
// saves a picture of the frame. Arguments: the knowledge base's folder, the picture's path.

#include "app/State.h"
#include "compare/CompareWindows.h"
#include "compare/Commands.h"
#include "compare/ElementLists.h"
#include "compare/PROBEYIELDALT.h"
#include "kb/Layouts.h"
#include "kb/Metaphors.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"
#include "platform/xbase/Table.h"
#include "resources/ImageResources.h"

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Opens the table file the layout names and sets an index only when the layout names one.
std::unique_ptr<xbase::Table> open(const fs::path& folder, const kb::TableLayout& layout)
{
    auto table = xbase::Table::open(folder, layout.fileName);
    if (!layout.indexName.empty())
        table->setIndex(layout.indexName);
    return table;
}

// The tables and lists the compare views read, as start-up loads them.
void load(const fs::path& folder)
{
    // Fills the shared state with the open tables and the term and metaphor lists the compare
    // views read.
    auto& s = app::state();
    s.oMastenDbf = open(folder, kb::layouts::mastenDbf());
    s.oMastenDbt = open(folder, kb::layouts::mastenDbt());
    s.oDravelinDbf = open(folder, kb::layouts::dravelinDbf());
    s.oPelkDbf = open(folder, kb::layouts::pelkDbf());
    auto topics = xbase::Table::open(folder, "KORAL.DBF");
    // One KORAL.DBF row per term. The term text and its MATRIX, SIGMOID and HEAP numbers go to
    // four lists at the same index.
    for (topics->goTop(); !topics->eof(); topics->skip()) {
        s.aProbeTerms.push_back(topics->text("SORITES"));
        s.aProbeMatrix.push_back(topics->integer("MATRIX"));
        s.aProbeSigmoid.push_back(topics->integer("SIGMOID"));
        s.aProbeHeap.push_back(topics->integer("HEAP"));
    }
    auto settings = xbase::Table::open(folder, "KORAL.DBT");
    // Reads KORAL.DBT from record 21 to the end; lines that parseMetaphorLine rejects are skipped.
    for (settings->goTo(21); !settings->eof(); settings->skip()) {
        if (auto metaphor = kb::parseMetaphorLine(settings->text("ART")))
            s.aMetaphors.push_back(*metaphor);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Exits with 2 unless exactly the folder and the picture path are given.
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_view_shot KB_FOLDER PICTURE\n");
        return 2;
    }
    // The tables are opened from a copy in a temporary folder named by process id, so the given
    // folder is not written. overwrite_existing lets a leftover copy be replaced.
    const fs::path work = fs::temp_directory_path() / ("velmoran-shot-" + std::to_string(::getpid()));
    fs::create_directories(work);
    for (const auto& entry : fs::directory_iterator(argv[1]))
        fs::copy(entry.path(), work / entry.path().filename(), fs::copy_options::overwrite_existing);

    // The QApplication must exist before the window classes and image resources are registered.
    QApplication application(argc, argv);
    gui::registerAll();
    resources::registerImageResources();
    compare::registerCompareWindows();
    load(work);

    auto* frame = new gui::ShellWindow(nullptr);
    frame->setCaption(QString::fromUtf8("Velmoran\u00AE 1.7"));
    frame->enableStatusBar();
    frame->mainWindow()->resize(1000, 720);
    frame->show();
    auto& s = app::state();
    s.oMainShell = frame;

    // The first term whose focused chain has several elements.
    std::size_t pick = 0;
    // The focused chain key is the term's SIGMOID number. If no term has two or more elements,
    // pick stays 0 and the first term is shown.
    for (std::size_t i = 0; i < s.aProbeTerms.size(); ++i) {
        if (compare::chainElements(*s.oMastenDbf, s.aProbeSigmoid[i]).size() >= 2) {
            pick = i;
            break;
        }
    }
    // Term and chain keys are placed in state before the view is constructed.
    s.cProbeTerm = s.aProbeTerms[pick];
    s.nFocusedChainKey = s.aProbeSigmoid[pick];
    s.nFuzzyChainKey = s.aProbeHeap[pick];
    auto* view = new compare::PROBEYIELDALT(frame);
    view->show();
    // Twenty rounds of event processing let the view lay out and paint before the frame is
    // grabbed.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();

    fs::create_directories(fs::path(argv[2]).parent_path());
    // saved starts from the frame picture; each dialog picture below is ANDed into it, so one
    // failure gives exit code 1.
    bool saved = frame->mainWindow()->grab().save(QString::fromLocal8Bit(argv[2]));

    // The dialogs of the focused page, each beside the view's picture.
    s.aFocusedMetaphorTexts = {compare::renderRtf("A metaphor's main text."), compare::renderRtf("Its source.")};
    s.cFocusedMetaphorSoWhat = compare::renderRtf("Its observations.");
    for (const char* name : {"CONTEXTFLT", "RELATA", "TRANSFERFOCUSED", "TRANSFERFOCUSEDOPTIONS", "METAPHORSFOCUSED",
                             "METAPHORSFOCUSEDSOWHAT", "METAPHORSFOCUSEDTRANSFER"}) {
        // Dialogs are made by class name with the view as parent; a name that yields no window is
        // skipped.
        gui::Window* dialog = gui::windowclasses::create(name, view);
        if (!dialog)
            continue;
        // Grabbed from a zero-delay timer, so that a modal dialog is grabbed (and ended) from
        // inside its own loop.
        bool grabbed = false;
        // The timer body destroys the dialog and sets grabbed; the loop below spins until then, so
        // each dialog is gone before the next is made.
        QTimer::singleShot(0, [&] {
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            const fs::path picture = fs::path(argv[2]).parent_path() / ("compare-" + std::string(name) + ".png");
            saved = dialog->frameWidget()->grab().save(QString::fromStdString(picture.string())) && saved;
            dialog->destroy();
            grabbed = true;
        });
        dialog->show();
        while (!grabbed)
            QApplication::processEvents();
    }
    app::resetState();
    fs::remove_all(work);
    if (!saved) {
        std::fprintf(stderr, "could not save %s\n", argv[2]);
        return 1;
    }
    std::printf("saved %s\n", argv[2]);
    return 0;
}
