/*
 * Holds one category read from a map of strings. The level and type keys go through the wire
 * enums, with a default for a key that is not found, and the display name is worked out from the
 * name at each call. Only a change of level is signalled.
 */
#include "admin/serverloggingcategory.h"

#include "core/assignchanged.h"
#include "core/wireenum.h"

ServerLoggingCategory::ServerLoggingCategory(QObject *parent)
    : QObject(parent)
{
}

ServerLoggingCategory::ServerLoggingCategory(const QVariantMap &map, QObject *parent)
    : QObject(parent),
      m_name(map.value(QStringLiteral("name")).toString()),
      m_type(convertStringToType(map.value(QStringLiteral("type")).toString())),
      m_level(convertStringToLevel(map.value(QStringLiteral("level")).toString()))
{
}

QString ServerLoggingCategory::name() const
{
    return m_name;
}

void ServerLoggingCategory::setName(const QString &name)
{
    m_name = name;
}

QString ServerLoggingCategory::displayName() const
{
    return displayName(m_name);
}

QString ServerLoggingCategory::displayName(const QString &name)
{
    // A word starts at a capital after a small letter or a digit, and at the
    // last capital of a run of them followed by a small letter ("MQTTBroker"
    // is "MQTT Broker"); dots, dashes and underscores part words too.
    QString words;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            // Adds one space for a run of separators and none at the start: "a__b" gives "a b". A
            // separator at the end leaves a space that the final trim takes off.
            if (!words.isEmpty() && !words.endsWith(QLatin1Char(' ')))
                words += QLatin1Char(' ');
            continue;
        }
        if (c.isUpper() && i > 0 && !words.isEmpty() && !words.endsWith(QLatin1Char(' '))) {
            const QChar before = name.at(i - 1);
            const bool afterSmall = before.isLower() || before.isDigit();
            // At the B of "MQTTBroker" the letter before is a capital and the next one is small,
            // so a space goes in. The bound on i + 1 leaves a closing run such as "HTTP" whole.
            const bool endsCapitals = before.isUpper() && i + 1 < name.size() && name.at(i + 1).isLower();
            if (afterSmall || endsCapitals)
                words += QLatin1Char(' ');
        }
        words += c;
    }
    return words.trimmed();
}

ServerLoggingCategory::Type ServerLoggingCategory::type() const
{
    return m_type;
}

void ServerLoggingCategory::setType(Type type)
{
    m_type = type;
}

ServerLoggingCategory::Level ServerLoggingCategory::level() const
{
    return m_level;
}

void ServerLoggingCategory::setLevel(Level level)
{
    if (assignChanged(m_level, level))
        emit levelChanged(level);
}

ServerLoggingCategory::Level ServerLoggingCategory::convertStringToLevel(const QString &level)
{
    const int value = WireEnum::fromKey<LoggingLevel>(level);
    // The wire enum takes its values from Level, so the cast keeps the meaning; a negative value
    // marks an unknown key.
    return value < 0 ? LevelCritical : static_cast<Level>(value);
}

ServerLoggingCategory::Type ServerLoggingCategory::convertStringToType(const QString &type)
{
    const int value = WireEnum::fromKey<LoggingCategoryType>(type);
    return value < 0 ? TypeSystem : static_cast<Type>(value);
}
