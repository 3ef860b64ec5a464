#ifndef ENERGYFLOWS_H
#define ENERGYFLOWS_H

#include <QObject>
#include <QString>
#include <QStringList>

// The household's power balance as flows between solar, grid, battery and
// home, each a positive power with words for its direction. The server
// signs its balance: production negative, grid positive while importing,
// storage positive while charging, consumption positive. Which source feeds
// which sink is not reported; the flows follow the usual order of a home:
// solar feeds the home first, then the battery, then the grid; the battery
// feeds the home before the grid; the grid covers what remains.
class EnergyFlows : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double production READ production WRITE setProduction NOTIFY balanceChanged)
    Q_PROPERTY(double acquisition READ acquisition WRITE setAcquisition NOTIFY balanceChanged)
    Q_PROPERTY(double storage READ storage WRITE setStorage NOTIFY balanceChanged)
    Q_PROPERTY(double consumption READ consumption WRITE setConsumption NOTIFY balanceChanged)

    Q_PROPERTY(double solarPower READ solarPower NOTIFY balanceChanged)
    Q_PROPERTY(double gridPower READ gridPower NOTIFY balanceChanged)
    Q_PROPERTY(double batteryPower READ batteryPower NOTIFY balanceChanged)
    Q_PROPERTY(double homePower READ homePower NOTIFY balanceChanged)
    Q_PROPERTY(Direction gridDirection READ gridDirection NOTIFY balanceChanged)
    Q_PROPERTY(Direction batteryDirection READ batteryDirection NOTIFY balanceChanged)

    Q_PROPERTY(QString solarText READ solarText NOTIFY balanceChanged)
    Q_PROPERTY(QString gridText READ gridText NOTIFY balanceChanged)
    Q_PROPERTY(QString batteryText READ batteryText NOTIFY balanceChanged)
    Q_PROPERTY(QString homeText READ homeText NOTIFY balanceChanged)
    // Which way the power goes at each corner of a picture with solar
    // above, grid left, home right and battery below the middle; empty
    // while still.
    Q_PROPERTY(QString solarArrow READ solarArrow NOTIFY balanceChanged)
    Q_PROPERTY(QString gridArrow READ gridArrow NOTIFY balanceChanged)
    Q_PROPERTY(QString batteryArrow READ batteryArrow NOTIFY balanceChanged)
    Q_PROPERTY(QString homeArrow READ homeArrow NOTIFY balanceChanged)
    // One line per flow that carries power, largest first.
    Q_PROPERTY(QStringList flowTexts READ flowTexts NOTIFY balanceChanged)

    Q_PROPERTY(double solarToHome READ solarToHome NOTIFY balanceChanged)
    Q_PROPERTY(double solarToBattery READ solarToBattery NOTIFY balanceChanged)
    Q_PROPERTY(double solarToGrid READ solarToGrid NOTIFY balanceChanged)
    Q_PROPERTY(double gridToHome READ gridToHome NOTIFY balanceChanged)
    Q_PROPERTY(double gridToBattery READ gridToBattery NOTIFY balanceChanged)
    Q_PROPERTY(double batteryToHome READ batteryToHome NOTIFY balanceChanged)
    Q_PROPERTY(double batteryToGrid READ batteryToGrid NOTIFY balanceChanged)

public:
    enum Direction {
        DirectionIdle,
        DirectionImporting,   // grid: into the home
        DirectionExporting,   // grid: out of the home
        DirectionCharging,    // battery
        DirectionDischarging  // battery
    };
    Q_ENUM(Direction)

    struct Flows
    {
        double solarToHome = 0;
        double solarToBattery = 0;
        double solarToGrid = 0;
        double gridToHome = 0;
        double gridToBattery = 0;
        double batteryToHome = 0;
        double batteryToGrid = 0;
    };

    explicit EnergyFlows(QObject *parent = nullptr);

    // Below this many watts a value counts as none: meters rarely read 0.
    static constexpr double idleWatts = 1.0;

    static Flows split(double production, double acquisition, double storage, double consumption);
    // "740 W", "1.2 kW": always positive.
    Q_INVOKABLE static QString powerText(double watts);
    // The same, its number and unit kept on one line.
    static QString unbrokenPowerText(double watts);

    double production() const { return m_production; }
    void setProduction(double value);
    double acquisition() const { return m_acquisition; }
    void setAcquisition(double value);
    double storage() const { return m_storage; }
    void setStorage(double value);
    double consumption() const { return m_consumption; }
    void setConsumption(double value);

    double solarPower() const;
    double gridPower() const;
    double batteryPower() const;
    double homePower() const;
    Direction gridDirection() const;
    Direction batteryDirection() const;
    QString solarText() const;
    QString gridText() const;
    QString batteryText() const;
    QString homeText() const;
    QStringList flowTexts() const;
    QString solarArrow() const;
    QString gridArrow() const;
    QString batteryArrow() const;
    QString homeArrow() const;

    double solarToHome() const { return m_flows.solarToHome; }
    double solarToBattery() const { return m_flows.solarToBattery; }
    double solarToGrid() const { return m_flows.solarToGrid; }
    double gridToHome() const { return m_flows.gridToHome; }
    double gridToBattery() const { return m_flows.gridToBattery; }
    double batteryToHome() const { return m_flows.batteryToHome; }
    double batteryToGrid() const { return m_flows.batteryToGrid; }

signals:
    void balanceChanged();

private:
    void change(double &field, double value);

    double m_production = 0;
    double m_acquisition = 0;
    double m_storage = 0;
    double m_consumption = 0;
    Flows m_flows;
};

#endif // ENERGYFLOWS_H
