#pragma once

#include <QString>
#include <QTextEdit>

namespace gui {

// A rich-text box. Its value is RTF (read with readRtf) or, when the text is not an RTF
// document, plain text; plainText() gives the text back without formatting.
class RichEdit : public QTextEdit {
    Q_OBJECT

public:
    // Paragraph alignment, by the numbers the windows use.
    enum class Alignment { Left = 1, Right = 2, Center = 3 };

    // Options, by the numbers the windows use; they add to what the box already has.
    enum Option { AutoVScroll = 0x40, ReadOnly = 0x800 };

    explicit RichEdit(QWidget* parent = nullptr);

    void setValue(const QString& text);
    QString value() const { return m_value; }
    QString plainText() const;

    // Aligns every paragraph shown now, and the paragraphs of later plain-text values (an
    // RTF value brings its own alignment).
    void setParagraphAlignment(Alignment alignment);
    Alignment paragraphAlignment() const { return m_alignment; }

    void addOptions(int options);
    int options() const { return m_options; }

private:
    void alignAll();

    QString m_value;
    Alignment m_alignment = Alignment::Left;
    int m_options = 0;
};

} // namespace gui
