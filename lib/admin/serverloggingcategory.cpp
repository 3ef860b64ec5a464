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
    return value < 0 ? LevelCritical : static_cast<Level>(value);
}

ServerLoggingCategory::Type ServerLoggingCategory::convertStringToType(const QString &type)
{
    const int value = WireEnum::fromKey<LoggingCategoryType>(type);
    return value < 0 ? TypeSystem : static_cast<Type>(value);
}
