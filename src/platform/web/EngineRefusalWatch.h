#pragma once
// The engine refuses some addresses by itself, in the page, before the control's gate is asked:
// a web page's links to local files, to pages held in the address (data:), to view-source: and
// to the engine's own pages (chrome:), its forms sent there, and a refresh of the page to one of
// them (<meta http-equiv="refresh" content="0;url=file:///...">). The page stays as it was, and
// the engine says so only in the page's console ("Not allowed to load local resource: ...").
// It says the same of a part of the page (an image, a style sheet) it does not load. A refresh
// to a script (javascript:) it refuses as the page's tag is read, naming the page only ("Refused
// to refresh PAGE to a javascript: URL"), and never runs it.
//
// The watch tells a page refused from a part refused by what led to the address. A script of its
// own, which the control puts into every page before the page's scripts, notes in the console
// the address of each link the reader follows and each form sent: a refusal that names a noted
// address is the refusal of a page the reader asked for. A refusal no note explains makes the
// watch ask the page, in a world of the watch's own that the page's scripts cannot reach, for
// the refreshes its tags ask for now; a refusal that names one of them is the refusal of the
// page's refresh. The page is asked nothing while it loads unless the engine refuses something
// in it, and the script that notes links and forms runs in the page's own world, for which the
// engine readies nothing more: the watch costs a page's loading nothing measurable
// (bench_browser_load in the README). A refresh to a script is said when it would have run: the
// watch asks the page for its refreshes to scripts when the engine refuses one, and the page
// notes each when it is due (its delay after the page's load event, or after the tag was put in,
// if later). The notes carry a token made for the watch, which the page's scripts never see, so
// a page cannot write one; a page that hides its links from the script only keeps the reader
// from hearing of its own refusals, as a page that ignores the click can.
//
// Not seen: a page's script that sets its location (that happens in the page's own world), a
// refresh in a frame inside the page (a part of the page), a refresh sent in the page's HTTP
// header, and a refresh tag that a script took out or changed before the engine refused it.

#include <QList>
#include <QString>

namespace web {

class EngineRefusalWatch final {
public:
    // TOKEN marks the watch's notes; by default one made at random.
    explicit EngineRefusalWatch(QString token = randomToken());

    // The script to run in every frame of every page, in the page's own world, from the start
    // of the document.
    QString scriptSource() const;

    struct Reading {
        bool note = false; // the watch's own note: not for the page's console
        QString refused;   // the page address the engine refused; empty when none
        QString ask;       // a script to run now in the page's top frame, in the watch's world;
                           // empty when none
    };
    // Reads one message of the page's console.
    Reading read(const QString& message);

    // A new page has started: the notes of the last one go, and its answers are not awaited.
    void forget();

    static QString randomToken();

private:
    struct Note {
        bool form;       // a form's address, to which the engine adds the form's fields; else a
                         // link's, whole
        QString address;
    };
    struct Unexplained {
        QString shown;   // the address as the engine's message shows it
        bool asked;      // the question under way was asked after it came
    };
    Reading noted(const QString& kind, const QString& rest);
    QString refreshesQuestion() const;
    QString scriptRefreshesQuestion() const;

    QString m_token;
    QList<Note> m_notes;               // the latest last
    QList<Unexplained> m_unexplained;  // refusals waiting for the page's refreshes
    int m_question = 0;                // the number of the latest question about refreshes
    bool m_asking = false;             // whether its answer is awaited
};

} // namespace web
