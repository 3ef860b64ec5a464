#ifndef DASHBOARDJSON_H
#define DASHBOARDJSON_H

#include <QByteArray>
#include <QString>

#include <optional>

// What the stored form of a dashboard may hold: a JSON array of tile
// objects, each naming its kind in "type"; a folder holds its own tiles in
// "model".
class DashboardJson
{
public:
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
};

#endif // DASHBOARDJSON_H
