#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gui {

// One topic of the help file: the keywords that find it, its title and its text.
struct HelpTopic {
    QStringList keywords;
    QString title;
    QString body; // Qt rich text (an HTML subset)
};

// The program's help file ("Velmoran.Hlp"): UTF-8 text made of topics.
//
//   Lines before the first topic are a comment.
//   @topic HelpIndex          starts a topic found by the keyword "HelpIndex"
//   @topic Index              further @topic lines right after it add keywords to the topic
//   @title Velmoran help      the topic's title (the help window's caption)
//   <p>Text of the topic ...  every other line belongs to the topic's text, rich text in
//   <a href="#HelpOnHelp">Using help</a></p>   which a link "#Keyword" shows that topic
//
// Keywords are matched without regard to case; the first topic with a keyword wins.
class HelpFile final {
public:
    static HelpFile parse(const QString& text);

    // The file read and parsed; nothing when it cannot be read.
    static std::optional<HelpFile> load(const QString& path);

    // Where a help file of this name is: a bare file name is looked for in the current folder,
    // then in the program's own folder; a name with a folder is taken as it is. Empty when
    // the file is not there.
    static QString locate(const QString& fileName);

    const HelpTopic* find(const QString& keyword) const;
    const std::vector<HelpTopic>& topics() const { return m_topics; }

private:
    std::vector<HelpTopic> m_topics;
};

} // namespace gui
