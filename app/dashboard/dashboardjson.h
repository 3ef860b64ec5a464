#ifndef DASHBOARDJSON_H
#define DASHBOARDJSON_H

#include <QByteArray>
#include <QString>

#include <optional>

class QJsonArray;

// What the stored form of a dashboard may hold: a JSON array of tile
// objects, each naming its kind in "type"; a folder holds its own tiles in
// "model".
class DashboardJson
{
public:
    // The largest dashboard text this device takes back from its settings.
    // Four hundred tiles in ten folders take some 50 kB, four hundred web
    // tiles with long addresses some 80 kB: beyond the bound a kept text is
    // no dashboard anyone made, and every settings write of the program
    // would rewrite it on the interface thread.
    static constexpr qsizetype MaxKeptBytes = 1024 * 1024;
    // Folders in stored dashboards nest; beyond this depth their content is
    // left out, so that a hostile document cannot exhaust the stack.
    static constexpr int MaxFolderDepth = 16;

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

    // Why the text is no JSON array; empty when it is one.
    static QString notAList(const QByteArray &json);
    // Why the text cannot be read whole as a dashboard's tiles: longer than
    // MaxKeptBytes, no JSON array, or holding an entry that is no tile of a
    // known kind, in a folder or a folder too deep as well; empty when every
    // entry would be read.
    static QString notWhole(const QByteArray &json);

private:
    static QString notWhole(const QJsonArray &tiles, int depth);
};

#endif // DASHBOARDJSON_H
