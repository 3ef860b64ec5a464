#ifndef SERVERLOGGINGCATEGORY_H
#define SERVERLOGGINGCATEGORY_H

#include <QObject>
#include <QString>
#include <QVariantMap>

// One of the server's own logging categories: its name, where it comes from
// and the lowest level it logs.
class ServerLoggingCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(Type type READ type CONSTANT)
    Q_PROPERTY(Level level READ level NOTIFY levelChanged)

public:
    enum Type {
        TypeSystem,
        TypePlugin,
        TypeCustom
    };
    Q_ENUM(Type)

    enum Level {
        LevelCritical,
        LevelWarning,
        LevelInfo,
        LevelDebug
    };
    Q_ENUM(Level)

    // The names of the levels and types on the wire. A system category has
    // no key of its own: any type the server names otherwise is one.
    enum LoggingLevel : int {
        LoggingLevelCritical = LevelCritical,
        LoggingLevelWarning = LevelWarning,
        LoggingLevelInfo = LevelInfo,
        LoggingLevelDebug = LevelDebug
    };
    Q_ENUM(LoggingLevel)
    enum LoggingCategoryType : int {
        LoggingCategoryTypePlugin = TypePlugin,
        LoggingCategoryTypeCustom = TypeCustom
    };
    Q_ENUM(LoggingCategoryType)

    explicit ServerLoggingCategory(QObject *parent = nullptr);
    // From the server's description: "name", "level" and "type".
    ServerLoggingCategory(const QVariantMap &map, QObject *parent = nullptr);

    QString name() const;
    void setName(const QString &name);
    // The name in words for the screen ("IntegrationEnergyMeter" reads
    // "Integration Energy Meter"); the server knows the category by name.
    QString displayName() const;
    static QString displayName(const QString &name);

    Type type() const;
    void setType(Type type);

    Level level() const;
    void setLevel(Level level);

    // Exact, case-sensitive keys; anything else is the critical level and
    // the system type.
    static Level convertStringToLevel(const QString &level);
    static Type convertStringToType(const QString &type);

signals:
    void levelChanged(Level level);

private:
    QString m_name;
    Type m_type = TypeSystem;
    Level m_level = LevelCritical;
};

#endif // SERVERLOGGINGCATEGORY_H
