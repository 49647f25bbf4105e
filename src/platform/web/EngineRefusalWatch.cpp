#include "platform/web/EngineRefusalWatch.h"

#include <QRegularExpression>
#include <QUuid>

namespace web {

namespace {

// The engine's console messages for an address it does not load.
const QRegularExpression kRefusal(QStringLiteral("^Not allowed to (?:load local resource|navigate top frame to "
                                                 "\\S+ URL): (.+)$"),
                                  QRegularExpression::DotMatchesEverythingOption);

// The notes kept: a refusal follows its note at once, if at all.
constexpr qsizetype kNotesKept = 8;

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
    // A link followed with a click of any button, or with the keyboard (which clicks it), a form
    // sent, and the refresh a page asks for in a meta tag (in the page as it came, or put in by a
    // script): their addresses as the engine resolves them. A refresh is noted in the top page
    // only: a frame inside it is a part of the page.
    return QStringLiteral(R"JS((function () {
    var token = '%1';
    function note(kind, address) { console.debug(token + ' ' + kind + ' ' + address); }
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
    if (window.top !== window)
        return;
    // The address of a refresh's content ("5; url=page.htm"): none when it refreshes the page
    // itself or cannot be read.
    function refreshTarget(content) {
        var rest = /^\s*[0-9.]+(.*)$/.exec(content || '');
        if (!rest)
            return null;
        var address = rest[1].replace(/^\s*[;,]?\s*/, '');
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
            return null;
        try {
            return new URL(address, document.baseURI).href;
        } catch (e) {
            return null;
        }
    }
    var refreshes = {}; // the addresses noted, each once
    function noteRefresh(element) {
        if (element.localName !== 'meta' || (element.getAttribute('http-equiv') || '').toLowerCase() !== 'refresh')
            return;
        var target = refreshTarget(element.getAttribute('content'));
        if (target && !refreshes[target]) {
            refreshes[target] = true;
            note('refresh', target);
        }
    }
    new MutationObserver(function (changes) {
        changes.forEach(function (change) {
            if (change.type === 'attributes') {
                noteRefresh(change.target);
                return;
            }
            change.addedNodes.forEach(function (node) {
                if (node.nodeType !== Node.ELEMENT_NODE)
                    return;
                noteRefresh(node);
                Array.prototype.forEach.call(node.getElementsByTagName('meta'), noteRefresh);
            });
        });
    }).observe(document, {childList: true, subtree: true, attributes: true,
                          attributeFilter: ['http-equiv', 'content']});
})();)JS")
        .arg(m_token);
}

EngineRefusalWatch::Reading EngineRefusalWatch::read(const QString& message)
{
    Reading reading;
    const QString prefix = m_token + QLatin1Char(' ');
    if (message.startsWith(prefix)) {
        reading.note = true;
        const QString rest = message.mid(prefix.size());
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        if (blank > 0) {
            if (m_notes.size() >= kNotesKept)
                m_notes.removeFirst();
            m_notes.append({rest.left(blank) == QLatin1String("form"), rest.mid(blank + 1)});
        }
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
            break;
        }
    }
    return reading;
}

} // namespace web
