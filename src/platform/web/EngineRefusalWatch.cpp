#include "platform/web/EngineRefusalWatch.h"

#include <QRegularExpression>
#include <QUuid>

namespace web {

namespace {

// The engine's console messages for an address it does not load.
const QRegularExpression kRefusal(QStringLiteral("^Not allowed to (?:load local resource|navigate top frame to "
                                                 "\\S+ URL): (.+)$"),
                                  QRegularExpression::DotMatchesEverythingOption);

// The engine's console message for a refresh to a script, which it never runs.
const QRegularExpression kScriptRefresh(QStringLiteral("^Refused to refresh .+ to a javascript: URL$"),
                                        QRegularExpression::DotMatchesEverythingOption);

// The notes kept: a refusal follows its note at once, if at all.
constexpr qsizetype kNotesKept = 8;

// The refusals kept while the page is asked for its refreshes: the page answers at once.
constexpr qsizetype kUnexplainedKept = 64;

// The start of the scripts that ask the page for its refreshes: note(), and refreshes(), which
// lists the refreshes the page's tags ask for, each with its tag, the tag's content, its delay in
// seconds and its address as the engine resolves it (none for a refresh of the page itself or
// one that cannot be read).
const char* const kRefreshesPrelude = R"JS(
    var token = '%1';
    function note(kind, text) { console.debug(token + ' ' + kind + ' ' + text); }
    function refreshes() {
        var found = [];
        var tags = document.getElementsByTagName('meta');
        for (var i = 0; i < tags.length; ++i) {
            var tag = tags[i];
            if ((tag.getAttribute('http-equiv') || '').trim().toLowerCase() !== 'refresh')
                continue;
            var content = tag.getAttribute('content') || '';
            var parts = /^\s*([0-9.]+)(.*)$/.exec(content);
            if (!parts)
                continue;
            var address = parts[2].replace(/^\s*[;,]?\s*/, '');
            var named = /^url\s*=\s*(.*)$/i.exec(address);
            if (named)
                address = named[1];
            var quote = address.charAt(0);
            if (quote === '"' || quote === "'") {
                var end = address.indexOf(quote, 1);
                address = end < 0 ? address.slice(1) : address.slice(1, end);
            }
            address = address.trim();
            if (!address)
                continue;
            try {
                address = new URL(address, document.baseURI).href;
            } catch (e) {
                continue;
            }
            found.push({tag: tag, content: content, delay: parseFloat(parts[1]) || 0, address: address});
        }
        return found;
    })JS";

// An address as the engine's messages show it: past 1024 characters, its first and last 511
// around an ellipsis of three dots.
QString asShown(const QString& address)
{
    constexpr qsizetype kWhole = 1024;
    constexpr qsizetype kEnd = 511;
    if (address.size() <= kWhole)
        return address;
    return address.left(kEnd) + QStringLiteral("...") + address.right(kEnd);
}

// An address without its query and fragment.
QString withoutQuery(const QString& address)
{
    const qsizetype end = address.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return end < 0 ? address : address.left(end);
}

} // namespace

EngineRefusalWatch::EngineRefusalWatch(QString token) : m_token(std::move(token)) {}

QString EngineRefusalWatch::randomToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString EngineRefusalWatch::scriptSource() const
{
    // A link followed with a click of any button, or with the keyboard (which clicks it), and a
    // form sent: their addresses as the engine resolves them. The script runs in the page's own
    // world, before the page's scripts: it keeps the console's own function to write with, so a
    // page that puts another in its place never sees the token.
    return QStringLiteral(R"JS((function () {
    var token = '%1';
    var debug = console.debug.bind(console);
    function note(kind, address) { debug(token + ' ' + kind + ' ' + address); }
    function followed(event) {
        var target = event.target;
        var link = target && target.closest ? target.closest('a[href], area[href]') : null;
        if (link && typeof link.href === 'string')
            note('link', link.href);
    }
    window.addEventListener('click', followed, true);
    window.addEventListener('auxclick', followed, true);
    window.addEventListener('submit', function (event) {
        var form = event.target;
        var button = event.submitter;
        note('form', button && button.hasAttribute('formaction') ? button.formAction : form.action);
    }, true);
})();)JS")
        .arg(m_token);
}

// The page's answer: a note of each refresh its tags ask for now, then the question's number.
QString EngineRefusalWatch::refreshesQuestion() const
{
    return (QStringLiteral("(function () {") + QLatin1String(kRefreshesPrelude) + QStringLiteral(R"JS(
    refreshes().forEach(function (refresh) { note('refresh', refresh.address); });
    note('answered', '%2');
})();)JS"))
        .arg(m_token, QString::number(m_question));
}

// The page notes each refresh to a script when it is due: its delay after the load event, or
// after now if the page has loaded (the engine refused it as its tag came in). A tag is awaited
// once for a content.
QString EngineRefusalWatch::scriptRefreshesQuestion() const
{
    return (QStringLiteral("(function () {") + QLatin1String(kRefreshesPrelude) + QStringLiteral(R"JS(
    var awaited = window[token] || (window[token] = new WeakMap());
    refreshes().forEach(function (refresh) {
        if (!/^javascript:/i.test(refresh.address) || awaited.get(refresh.tag) === refresh.content)
            return;
        awaited.set(refresh.tag, refresh.content);
        function wait() { setTimeout(function () { note('due', refresh.address); }, refresh.delay * 1000); }
        if (document.readyState === 'complete')
            wait();
        else
            window.addEventListener('load', wait);
    });
})();)JS"))
        .arg(m_token);
}

void EngineRefusalWatch::forget()
{
    m_notes.clear();
    m_unexplained.clear();
    m_asking = false;
}

EngineRefusalWatch::Reading EngineRefusalWatch::read(const QString& message)
{
    Reading reading;
    const QString prefix = m_token + QLatin1Char(' ');
    if (message.startsWith(prefix)) {
        const QString rest = message.mid(prefix.size());
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        if (blank <= 0) {
            reading.note = true;
            return reading;
        }
        return noted(rest.left(blank), rest.mid(blank + 1));
    }
    if (kScriptRefresh.match(message).hasMatch()) {
        reading.ask = scriptRefreshesQuestion();
        return reading;
    }
    const QRegularExpressionMatch refusal = kRefusal.match(message);
    if (!refusal.hasMatch())
        return reading;
    const QString shown = refusal.captured(1);
    for (qsizetype i = m_notes.size() - 1; i >= 0; --i) {
        const Note& note = m_notes[i];
        if (note.form ? withoutQuery(shown) == withoutQuery(asShown(note.address)) : shown == asShown(note.address)) {
            // A link's address is the one noted, whole; a form's is the one the engine made of
            // it with the form's fields, unless it is cut short.
            reading.refused = note.form && shown.size() == asShown(shown).size() ? shown : note.address;
            m_notes.removeAt(i);
            return reading;
        }
    }
    // No note explains it: the page's refresh, or a part of the page. One question at a time;
    // a refusal that comes while one is under way waits for the next.
    if (m_unexplained.size() >= kUnexplainedKept)
        m_unexplained.removeFirst();
    m_unexplained.append({shown, !m_asking});
    if (!m_asking) {
        m_asking = true;
        ++m_question;
        reading.ask = refreshesQuestion();
    }
    return reading;
}

EngineRefusalWatch::Reading EngineRefusalWatch::noted(const QString& kind, const QString& rest)
{
    Reading reading;
    reading.note = true;
    if (kind == QLatin1String("link") || kind == QLatin1String("form")) {
        if (m_notes.size() >= kNotesKept)
            m_notes.removeFirst();
        m_notes.append({kind == QLatin1String("form"), rest});
    } else if (kind == QLatin1String("refresh")) {
        // A refresh of the page's, which a refusal waiting names: the refusal is the refresh's.
        const QString shown = asShown(rest);
        for (qsizetype i = 0; i < m_unexplained.size(); ++i) {
            if (m_unexplained[i].shown == shown) {
                reading.refused = rest;
                m_unexplained.removeAt(i);
                break;
            }
        }
    } else if (kind == QLatin1String("answered")) {
        // The refusals asked about that no refresh named were of parts of the page. Those that
        // came meanwhile get a question of their own.
        if (!m_asking || rest != QString::number(m_question))
            return reading;
        m_unexplained.removeIf([](const Unexplained& refusal) { return refusal.asked; });
        if (m_unexplained.isEmpty()) {
            m_asking = false;
        } else {
            for (Unexplained& refusal : m_unexplained)
                refusal.asked = true;
            ++m_question;
            reading.ask = refreshesQuestion();
        }
    } else if (kind == QLatin1String("due")) {
        // A refresh to a script, which the engine refused, is due.
        reading.refused = rest;
    }
    return reading;
}

} // namespace web
