/*
 * Holds one image between two steps. take() and release() change it in the GUI thread, set
 * m_pictureChanged and ask for an update; updatePaintNode() then brings the scene graph's node in
 * line. Qt blocks the GUI thread during that call, so the members need no lock.
 */
#include "utils/stillpicture.h"

#include <QQuickWindow>
#include <QSGImageNode>

StillPicture::StillPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void StillPicture::setSourceItem(QQuickItem *sourceItem)
{
    if (m_sourceItem == sourceItem)
        return;
    m_sourceItem = sourceItem;
    emit sourceItemChanged();
}

// A call that returns early leaves an earlier picture held.
void StillPicture::take(QQuickItem *leftOut)
{
    QQuickWindow *shown = window();
    // A window that is not on screen, or a source that is not in view, has
    // nothing to keep.
    if (!shown || !m_sourceItem || !shown->isExposed() || !m_sourceItem->isVisible())
        return;
    const qreal leftOutOpacity = leftOut ? leftOut->opacity() : 1;
    if (leftOut)
        leftOut->setOpacity(0);
    const QImage whole = shown->grabWindow();
    // Put back before the null check, so that a failed grab does not leave the item transparent.
    if (leftOut)
        leftOut->setOpacity(leftOutOpacity);
    if (whole.isNull())
        return;
    // The grabbed image counts in device pixels, the scene in logical ones: at a ratio of 2, an
    // area at x 10 and 100 wide is cut out at 20, 200 wide.
    const qreal ratio = whole.devicePixelRatio();
    const QRectF area = m_sourceItem->mapRectToScene(m_sourceItem->boundingRect());
    const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio), qRound(area.width() * ratio),
                       qRound(area.height() * ratio));
    m_picture = whole.copy(pixels);
    m_pictureChanged = true;
    // Without this flag Qt never calls updatePaintNode(). It stays set after release(), whose node
    // is removed in that same call.
    setFlag(ItemHasContents, true);
    update();
    emit takenChanged();
}

void StillPicture::release()
{
    if (m_picture.isNull())
        return;
    m_picture = QImage();
    m_pictureChanged = true;
    update();
    emit takenChanged();
}

QSGNode *StillPicture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (m_picture.isNull()) {
        // The item must delete its old node itself when it returns none.
        delete node;
        m_pictureChanged = false;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node frees its texture when it gets another one or is deleted.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    if (m_pictureChanged) {
        node->setTexture(window()->createTextureFromImage(m_picture));
        m_pictureChanged = false;
    }
    // The picture is stretched to this item's present size, so a resize needs no new texture.
    node->setRect(boundingRect());
    return node;
}
