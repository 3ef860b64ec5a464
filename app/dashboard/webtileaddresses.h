#ifndef WEBTILEADDRESSES_H
#define WEBTILEADDRESSES_H

#include <QObject>
#include <QUrl>

// The web tile addresses that this device's user allowed to load. A stored
// dashboard comes from the server, and a tile's page loads with this
// device's cookies and from inside its network: a service on the device
// itself or on the home network answers it. So an address loads in a tile
// only once the user said so, once per address: by adding the tile here, or
// by letting a tile from the server load. Kept in the settings group
// "DashboardWebTiles".
class WebTileAddresses : public QObject
{
    Q_OBJECT

public:
    // One instance per program, so that every tile of an address learns at
    // once that it may load.
    static WebTileAddresses *instance();

    // Whether the address, or the same one as a web view writes it (without
    // its fragment or user info, with "/" for an empty path, without the
    // scheme's own port), was allowed.
    bool isAllowed(const QUrl &address) const;
    void allow(const QUrl &address);

signals:
    void allowedChanged();

private:
    using QObject::QObject;
};

#endif // WEBTILEADDRESSES_H
