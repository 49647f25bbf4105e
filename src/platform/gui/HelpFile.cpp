/*
 * Reads a plain-text help file into topics and finds topics by keyword. Each run of "@topic" lines
 * opens one topic with all of their keywords, an "@title" line sets its title, and the other lines
 * up to the next run form its body. Text before the first topic is dropped. locate() resolves a
 * file name, load() reads the file as UTF-8, and find() looks up a keyword.
 */
#include "platform/gui/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gui {

namespace {

const QString kTopic = QStringLiteral("@topic");
const QString kTitle = QStringLiteral("@title");

// The text after a directive ("@topic HelpIndex" gives "HelpIndex"), or nothing when the
// line is not that directive.
std::optional<QString> directive(QStringView line, const QString& name)
{
    // The name must stand alone: "@topics X" is not a directive, and "@topic" with nothing after
    // it gives an empty keyword.
    if (!line.startsWith(name))
        return std::nullopt;
    const QStringView rest = line.sliced(name.size());
    if (!rest.isEmpty() && !rest.front().isSpace())
        return std::nullopt;
    return rest.trimmed().toString();
}

} // namespace

HelpFile HelpFile::parse(const QString& text)
{
    HelpFile file;
    HelpTopic* topic = nullptr;
    bool keywordsOpen = false; // still on the @topic lines that start the topic
    QStringList body;
    const auto close = [&] {
        if (topic)
            topic->body = body.join(u'\n').trimmed();
        body.clear();
    };
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (const auto keyword = directive(line, kTopic)) {
            // An empty "@topic" line is skipped without ending the run of keyword lines.
            if (keyword->isEmpty())
                continue;
            if (!keywordsOpen) {
                // The previous topic's body is stored before emplace_back, while the pointer in
                // use still refers to that topic.
                close();
                file.m_topics.emplace_back();
                topic = &file.m_topics.back();
                keywordsOpen = true;
            }
            topic->keywords << *keyword;
            continue;
        }
        // Any other line, a blank one included, ends the keyword run, so a later "@topic" starts a
        // new topic.
        keywordsOpen = false;
        if (!topic)
            continue; // the comment before the first topic
        if (const auto title = directive(line, kTitle)) {
            topic->title = *title;
            continue;
        }
        body << line.toString();
    }
    close();
    return file;
}

std::optional<HelpFile> HelpFile::load(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(QString::fromUtf8(file.readAll()));
}

QString HelpFile::locate(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    const QFileInfo given(fileName);
    // A name that contains a slash is taken as a path and is not searched for.
    if (fileName.contains(u'/'))
        return given.isFile() ? given.absoluteFilePath() : QString();
    QStringList folders{QDir::currentPath()};
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // The name as given, else any file of that name in another case.
        if (QFileInfo(dir.filePath(fileName)).isFile())
            return dir.absoluteFilePath(fileName);
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files))
            if (info.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
                return info.absoluteFilePath();
    }
    return {};
}

const HelpTopic* HelpFile::find(const QString& keyword) const
{
    for (const HelpTopic& topic : m_topics)
        for (const QString& k : topic.keywords)
            if (k.compare(keyword.trimmed(), Qt::CaseInsensitive) == 0)
                return &topic;
    return nullptr;
}

} // namespace gui
