#ifndef STILLPICTURE_H
#define STILLPICTURE_H

#include <QImage>
#include <QPointer>
#include <QQuickItem>

// Shows a still picture of what another item drew, taken at once.
//
// take() renders the window as it stands, in the same turn of events, and
// keeps the part that the source item covers: the picture holds what was on
// screen at that moment, even when the models behind the source are emptied
// before the next frame. Until then the item draws nothing, so the source
// is drawn once per frame and only where it changed (a live layer would
// render the whole source again at every change, and the software renderer
// would copy that picture once more).
class StillPicture : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *sourceItem READ sourceItem WRITE setSourceItem NOTIFY sourceItemChanged)
    // True while a picture is held; false when the window could not be drawn.
    Q_PROPERTY(bool taken READ taken NOTIFY takenChanged)

public:
    explicit StillPicture(QQuickItem *parent = nullptr);

    QQuickItem *sourceItem() const { return m_sourceItem; }
    void setSourceItem(QQuickItem *sourceItem);

    bool taken() const { return !m_picture.isNull(); }
    QImage picture() const { return m_picture; }

    // leftOut is drawn transparent for the picture only: the popups above
    // the source are not part of it, they stay live above the picture.
    Q_INVOKABLE void take(QQuickItem *leftOut = nullptr);
    Q_INVOKABLE void release();

signals:
    void sourceItemChanged();
    void takenChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QPointer<QQuickItem> m_sourceItem;
    QImage m_picture;
    bool m_pictureChanged = false;
};

#endif // STILLPICTURE_H
