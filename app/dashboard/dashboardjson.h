#ifndef DASHBOARDJSON_H
#define DASHBOARDJSON_H

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>

class QJsonObject;
class QJsonValue;

// What the stored form of a dashboard may hold: a JSON array of tile
// objects, each naming its kind in "type"; a folder holds its own tiles in
// "model". One reading of it serves every text a dashboard comes from: the
// server's, the one kept on this device and the page's own, so that a tile
// the page shows is one it can draw and store back unchanged.
class DashboardJson
{
public:
    // The largest dashboard text read or kept. A thousand tiles take some
    // 100 kB, as many web tiles with long addresses some 300 kB: beyond the
    // bound a text is no dashboard anyone made, and every settings write of
    // the program would rewrite it on the interface thread.
    static constexpr qsizetype MaxBytes = 1024 * 1024;
    // Folders in stored dashboards nest; beyond this depth their content is
    // left out, so that a hostile document cannot exhaust the stack.
    static constexpr int MaxFolderDepth = 16;
    // A tile covers 1 to this many columns and rows: the spans the tile
    // wizard offers. The grid narrows a wider tile to its own columns.
    static constexpr int MaxColumnSpan = 6;
    static constexpr int MaxRowSpan = 6;
    // Tiles in one grid (the dashboard's own, or a folder's), and in the
    // whole dashboard with every folder's: what the page draws within a few
    // seconds and a bounded memory.
    static constexpr int MaxTilesPerGrid = 200;
    static constexpr int MaxTiles = 1000;

    enum class Kind {
        Folder,
        Thing,
        Graph,
        Scene,
        WebView,
        State,
        Sensor,
    };
    // The kind a tile's "type" names, compared exactly; none for any other.
    static std::optional<Kind> kindOf(const QString &type);

    struct Reading
    {
        // The text is a JSON array within MaxBytes.
        bool list = false;
        // The tiles that can be shown, in order, each with its fields
        // checked and a folder holding only its own such tiles.
        QJsonArray tiles;
        // Tiles of the text left out, each with the tiles within it: of a
        // kind not known, with a field that cannot be read, or beyond a
        // bound. With list false, none: nothing could be read.
        int unshown = 0;
        // The types of the tiles left out for their kind alone.
        QStringList unknownTypes;
        // Why the first tile was left out, or why nothing could be read;
        // empty when the text is read whole.
        QString why;

        bool whole() const { return list && unshown == 0; }
    };
    // The one reading of a dashboard's text.
    static Reading read(const QByteArray &json);

    // Why the text is no JSON array; empty when it is one.
    static QString notAList(const QByteArray &json);
    // Why the entry is no tile that read() takes, its own fields alone (not
    // the bounds of its grid, nor the tiles of a folder); empty when it is.
    static QString notATile(const QJsonValue &entry);
    // Why the text cannot be read whole as a dashboard's tiles (see read);
    // empty when every entry would be read.
    static QString notWhole(const QByteArray &json);

private:
    class Reader;
};

#endif // DASHBOARDJSON_H
