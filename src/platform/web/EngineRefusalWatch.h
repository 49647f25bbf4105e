#pragma once
// The engine refuses some addresses by itself, in the page, before the control's gate is asked:
// a web page's links to local files, to pages held in the address (data:), to view-source: and
// to the engine's own pages (chrome:), its forms sent there, and a refresh of the page to one of
// them (<meta http-equiv="refresh" content="0;url=file:///...">). The page stays as it was, and
// the engine says so only in the page's console ("Not allowed to load local resource: ...").
// It says the same of a part of the page (an image, a style sheet) it does not load.
//
// The watch tells the two apart by what led to the address: a script of its own, which the
// control puts into every page in a world of its own that the page's scripts cannot reach, notes
// in the console the address of each link the reader follows, each form sent and each refresh
// the page asks for. A refusal that names a noted address is the refusal of a page the reader
// was to be shown. The notes carry a token made for the watch, so a page cannot write one.
// A page's script that sets its location is not seen: that happens in the page's own world.

#include <QList>
#include <QString>

namespace web {

class EngineRefusalWatch final {
public:
    // TOKEN marks the watch's notes; by default one made at random.
    explicit EngineRefusalWatch(QString token = randomToken());

    // The script to run in every frame of every page, in a world of its own, from the start of
    // the document.
    QString scriptSource() const;

    struct Reading {
        bool note = false; // the watch's own note: not for the page's console
        QString refused;   // the page address the engine refused; empty when none
    };
    // Reads one message of the page's console.
    Reading read(const QString& message);

    // A new page has started: the notes of the last one go.
    void forget() { m_notes.clear(); }

    static QString randomToken();

private:
    struct Note {
        bool form;       // a form's address, to which the engine adds the form's fields; else a
                         // link's or a refresh's, whole
        QString address;
    };
    QString m_token;
    QList<Note> m_notes; // the latest last
};

} // namespace web
