#pragma once

#include <QFrame>
#include <QPixmap>

class QIcon;

namespace gui {

// The widget of a fixed picture: a bitmap or an icon from the resources, drawn fitted into the
// widget (scaled to its size, proportions kept, centred), optionally with a raised edge.
class PictureWidget : public QFrame {
    Q_OBJECT

public:
    explicit PictureWidget(QWidget* parent = nullptr);

    // By resource name; a missing resource is reported as Resources says and leaves the
    // control blank.
    void loadBitmap(const QString& name);
    void loadIcon(const QString& name);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }

    void setRaisedEdge(bool raised);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace gui
