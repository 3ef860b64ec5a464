/*
 * Turns the text of a dashboard into the tiles that can be drawn, and says why anything is left
 * out. The text passes a size check, the JSON parser and an array check; then Reader walks the
 * entries grid by grid, puts each one it has room for through kindOf() and fieldsOf(), and
 * collects those that pass. A bad entry does not fail the whole text: it is counted with
 * everything nested in it, and the first reason is kept. notATile() uses the same field checks, so
 * a tile judged alone meets the same rules as one read from a text.
 */
#include "dashboard/dashboardjson.h"

#include <QHash>
#include <QList>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>

#include <cmath>

namespace {

const QString typeKey = QStringLiteral("type");
const QString modelKey = QStringLiteral("model");

// Why a field cannot be read, or empty when it can; an absent optional
// field takes its default.
QString uuidField(const QJsonObject &tile, const QString &key)
{
    const QJsonValue value = tile.value(key);
    if (!value.isString())
        return QStringLiteral("\"%1\" is no uuid text").arg(key);
    // fromString() gives the null uuid for text it cannot parse, so malformed text and a uuid of
    // zeros are refused alike.
    if (QUuid::fromString(value.toString()).isNull())
        return QStringLiteral("\"%1\" is no uuid").arg(key);
    return {};
}

QString optionalField(const QJsonObject &tile, const QString &key, QJsonValue::Type type)
{
    // An absent key reads as undefined and passes; an explicit JSON null has a type of its own and
    // is refused.
    const QJsonValue value = tile.value(key);
    return value.isUndefined() || value.type() == type ? QString() : QStringLiteral("\"%1\" is of the wrong type").arg(key);
}

QString spanField(const QJsonObject &tile, const QString &key, int most)
{
    const QJsonValue value = tile.value(key);
    if (value.isUndefined())
        return {};
    // JSON knows only numbers, so wholeness is tested by the floor: 2.5 differs from 2 and is
    // refused. With a bound of 6, 6 passes and 7 does not. A value that is no number becomes -1,
    // outside the range as well.
    const double span = value.toDouble(-1);
    if (!value.isDouble() || span != std::floor(span) || span < 1 || span > most)
        return QStringLiteral("\"%1\" is no whole number from 1 to %2").arg(key).arg(most);
    return {};
}

QString stringsField(const QJsonObject &tile, const QString &key)
{
    const QJsonValue value = tile.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        return QStringLiteral("\"%1\" is no list").arg(key);
    // An empty list passes; a single entry that is no text refuses the whole tile.
    for (const QJsonValue &entry : value.toArray()) {
        if (!entry.isString())
            return QStringLiteral("\"%1\" holds no text").arg(key);
    }
    return {};
}

// Why the fields of a tile of that kind cannot be read; empty when they can.
QString fieldsOf(const QJsonObject &tile, DashboardJson::Kind kind)
{
    QStringList problems;
    // Collects every problem instead of stopping at the first, so a tile with a bad "thingId" and
    // a "rowSpan" of 0 names both in one reason.
    const auto check = [&problems](const QString &problem) {
        if (!problem.isEmpty())
            problems.append(problem);
    };
    const QString thingId = QStringLiteral("thingId");
    const QString stateTypeId = QStringLiteral("stateTypeId");
    switch (kind) {
    case DashboardJson::Kind::Folder:
        check(optionalField(tile, QStringLiteral("name"), QJsonValue::String));
        check(optionalField(tile, QStringLiteral("icon"), QJsonValue::String));
        // Only the list itself is checked here. Its entries are judged one by one in
        // Reader::grid(), so a bad tile inside does not cost the folder.
        check(optionalField(tile, modelKey, QJsonValue::Array));
        break;
    case DashboardJson::Kind::Thing:
        check(uuidField(tile, thingId));
        break;
    case DashboardJson::Kind::Graph:
    case DashboardJson::Kind::State:
        check(uuidField(tile, thingId));
        check(uuidField(tile, stateTypeId));
        break;
    case DashboardJson::Kind::Scene:
        check(uuidField(tile, QStringLiteral("ruleId")));
        break;
    case DashboardJson::Kind::WebView:
        check(optionalField(tile, QStringLiteral("url"), QJsonValue::String));
        check(optionalField(tile, QStringLiteral("interactive"), QJsonValue::Bool));
        break;
    case DashboardJson::Kind::Sensor:
        check(uuidField(tile, thingId));
        check(stringsField(tile, QStringLiteral("interfaces")));
        break;
    }
    check(spanField(tile, QStringLiteral("columnSpan"), DashboardJson::MaxColumnSpan));
    check(spanField(tile, QStringLiteral("rowSpan"), DashboardJson::MaxRowSpan));
    return problems.join(QStringLiteral(", "));
}

// An entry with every entry within it, however deep its folders nest: each
// is one tile that leaves the server when the text is replaced. A walk with
// a list of its own rather than the stack, each entry met once: the work
// grows with the text alone, which the parser bounds in size and depth.
int tilesWithin(const QJsonValue &entry)
{
    // The entry itself is the first tile. A folder holding a thing and a folder with two graphs
    // gives 1 + 2 + 2 = 5.
    int tiles = 1;
    // toObject() and toArray() give empty values for anything of another type, so an entry that is
    // a bare number counts as one tile.
    QList<QJsonArray> inside{entry.toObject().value(modelKey).toArray()};
    while (!inside.isEmpty()) {
        const QJsonArray entries = inside.takeLast();
        tiles += int(entries.size());
        for (const QJsonValue &inner : entries) {
            const QJsonArray model = inner.toObject().value(modelKey).toArray();
            if (!model.isEmpty())
                inside.append(model);
        }
    }
    return tiles;
}

} // namespace

// Walks the grids by recursion and reports into the caller's Reading, which must outlive it. The
// tile count runs on across all grids, so each text needs a Reader of its own.
class DashboardJson::Reader
{
public:
    explicit Reader(Reading &reading)
        : m_reading(reading)
    {
    }

    QJsonArray grid(const QJsonArray &entries, int depth)
    {
        QJsonArray shown;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QJsonValue entry = entries.at(i);
            const QString where = QStringLiteral("entry %1 at depth %2").arg(i).arg(depth);
            // Compares the tiles taken, not the position in the list: entries left out use up no
            // place. Both bounds come before the field checks, so an entry beyond them is counted
            // but its type is not looked at.
            if (shown.size() >= MaxTilesPerGrid) {
                leaveOut(entry, QStringLiteral("%1: more than %2 tiles in one grid").arg(where).arg(MaxTilesPerGrid));
                continue;
            }
            if (m_tiles >= MaxTiles) {
                leaveOut(entry, QStringLiteral("%1: more than %2 tiles in all").arg(where).arg(MaxTiles));
                continue;
            }
            const QJsonObject object = entry.toObject();
            const QString type = object.value(typeKey).toString();
            const std::optional<Kind> kind = kindOf(type);
            // An entry that is no object has no type to report, so only objects add to
            // unknownTypes; one without a "type" adds an empty text.
            if (!entry.isObject() || !kind) {
                if (entry.isObject())
                    m_reading.unknownTypes.append(type);
                leaveOut(entry, QStringLiteral("%1 is no tile of a known kind").arg(where));
                continue;
            }
            const QString problems = fieldsOf(object, *kind);
            if (!problems.isEmpty()) {
                leaveOut(entry, QStringLiteral("%1: %2").arg(where, problems));
                continue;
            }
            // A folder takes its place in the total before its content is read, so it counts as a
            // tile itself.
            ++m_tiles;
            if (*kind != Kind::Folder) {
                shown.append(object);
                continue;
            }
            const QJsonArray inside = object.value(modelKey).toArray();
            QJsonObject folder = object;
            // A folder in the grid at depth 16 is still shown, but emptied, and each entry it held
            // is counted as left out. This also ends the recursion.
            if (depth >= MaxFolderDepth && !inside.isEmpty()) {
                for (const QJsonValue &inner : inside)
                    leaveOut(inner, QStringLiteral("folders nested deeper than %1").arg(MaxFolderDepth));
                folder.insert(modelKey, QJsonArray());
            } else if (!inside.isEmpty()) {
                // Replaces the folder's list by its readable tiles, so the result holds checked
                // entries at every level.
                folder.insert(modelKey, grid(inside, depth + 1));
            }
            shown.append(folder);
        }
        return shown;
    }

private:
    void leaveOut(const QJsonValue &entry, const QString &why)
    {
        // Counts the whole subtree but keeps only the first reason. Callers pass a text that is
        // not empty, which lets notWhole() take an empty reason as nothing left out.
        m_reading.unshown += tilesWithin(entry);
        if (m_reading.why.isEmpty())
            m_reading.why = why;
    }

    Reading &m_reading;
    int m_tiles = 0;
};

std::optional<DashboardJson::Kind> DashboardJson::kindOf(const QString &type)
{
    // Built at the first call and shared by the later ones. The lookup is case-sensitive: "Folder"
    // names no kind.
    static const QHash<QString, Kind> kinds{
            {QStringLiteral("folder"), Kind::Folder},   {QStringLiteral("thing"), Kind::Thing},
            {QStringLiteral("graph"), Kind::Graph},     {QStringLiteral("scene"), Kind::Scene},
            {QStringLiteral("webview"), Kind::WebView}, {QStringLiteral("state"), Kind::State},
            {QStringLiteral("sensor"), Kind::Sensor},
    };
    const auto kind = kinds.constFind(type);
    return kind == kinds.cend() ? std::nullopt : std::optional<Kind>(*kind);
}

DashboardJson::Reading DashboardJson::read(const QByteArray &json)
{
    // Starts with list false, which every early return below leaves so.
    Reading reading;
    // Before parsing: a text of that size is no dashboard however it reads.
    if (json.size() > MaxBytes) {
        reading.why = QStringLiteral("%1 bytes, more than the %2 a dashboard may have").arg(json.size()).arg(MaxBytes);
        return reading;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        reading.why = QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
        return reading;
    }
    if (!document.isArray()) {
        reading.why = QStringLiteral("not an array");
        return reading;
    }
    reading.list = true;
    // The dashboard's own grid has depth 0. The reader fills the counts and reasons of the same
    // reading while its result becomes the tiles.
    reading.tiles = Reader(reading).grid(document.array(), 0);
    return reading;
}

QString DashboardJson::notAList(const QByteArray &json)
{
    // Looks at the outermost form alone: neither the size nor the entries matter here, so [5]
    // passes.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
    return document.isArray() ? QString() : QStringLiteral("not an array");
}

QString DashboardJson::notATile(const QJsonValue &entry)
{
    const std::optional<Kind> kind = kindOf(entry.toObject().value(typeKey).toString());
    if (!entry.isObject() || !kind)
        return QStringLiteral("no tile of a known kind");
    return fieldsOf(entry.toObject(), *kind);
}

QString DashboardJson::notWhole(const QByteArray &json)
{
    // Goes through the full reading and drops its tiles; a reason is there exactly when the text
    // failed as a whole or an entry was left out.
    return read(json).why;
}
