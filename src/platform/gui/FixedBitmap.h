#pragma once

#include <QFrame>
#include <QPixmap>

class QIcon;

namespace gui {

// A fixed picture: a bitmap or an icon from the resources, drawn fitted into the control
// (scaled to its size, proportions kept, centred), optionally with a raised edge. A dialog
// that shows a picture places it over a hidden group box with fitTo().
class FixedBitmap : public QFrame {
    Q_OBJECT

public:
    explicit FixedBitmap(QWidget* parent = nullptr);

    // By resource name; a missing resource is reported as Resources says and leaves the
    // control blank.
    void loadBitmap(const QString& name);
    void loadIcon(const QString& name);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }

    void setRaisedEdge(bool raised);

    // Takes the origin and size of another control of the same window.
    void fitTo(const QWidget& box);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace gui
