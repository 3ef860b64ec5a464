#ifndef ENERGYMANAGER_H
#define ENERGYMANAGER_H

#include "connection/session/listfetches.h"
#include "engine/enginebinding.h"

#include <QObject>
#include <QUuid>
#include <QVariantMap>

class Engine;

// The household's live view of the server's "Energy" experience: which thing
// is the root meter, and the current power balance with its running totals,
// held exactly as the server sends them. It asks on every engine, whatever
// the server announces; a server without the experience answers with errors,
// which leave the values alone.
//
// The root meter and the balance are each in (listStates) once their fetch
// was answered, or once a notification brought them whole: the root meter's
// change always does, the balance's only with all eight values. A page
// draws them only while they are in: the values of a failed or pending
// fetch are the zeros they started from.
//
// Another engine (or none) starts from the null root meter and zeros, and
// replies still due from the previous server are dropped.
class EnergyManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QUuid rootMeterId READ rootMeterId NOTIFY rootMeterIdChanged)
    // Whether the root meter or the power balance is on its way.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the root meter ("rootMeter") or the power balance ("powerBalance")
    // could not be loaded; empty while nothing failed.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(double currentPowerConsumption READ currentPowerConsumption NOTIFY powerBalanceChanged)
    Q_PROPERTY(double currentPowerProduction READ currentPowerProduction NOTIFY powerBalanceChanged)
    Q_PROPERTY(double currentPowerAcquisition READ currentPowerAcquisition NOTIFY powerBalanceChanged)
    Q_PROPERTY(double currentPowerStorage READ currentPowerStorage NOTIFY powerBalanceChanged)
    Q_PROPERTY(double totalConsumption READ totalConsumption NOTIFY powerBalanceChanged)
    Q_PROPERTY(double totalProduction READ totalProduction NOTIFY powerBalanceChanged)
    Q_PROPERTY(double totalAcquisition READ totalAcquisition NOTIFY powerBalanceChanged)
    Q_PROPERTY(double totalReturn READ totalReturn NOTIFY powerBalanceChanged)

public:
    // The errors of the "Energy" experience, sent as key names under
    // "energyError"; -1 in a reply signal for a request lost with the link
    // or a reply that names none of them.
    enum EnergyError {
        EnergyErrorNoError = 0,
        EnergyErrorMissingParameter = 1,
        EnergyErrorInvalidParameter = 2
    };
    Q_ENUM(EnergyError)

    // The keys of the two lists in loadFailures and listStates.
    static QString rootMeterKey();
    static QString powerBalanceKey();

    explicit EnergyManager(QObject *parent = nullptr);
    ~EnergyManager() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    QUuid rootMeterId() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for what could not be loaded.
    Q_INVOKABLE void fetchAgain();
    double currentPowerConsumption() const { return m_balance[0]; }
    double currentPowerProduction() const { return m_balance[1]; }
    double currentPowerAcquisition() const { return m_balance[2]; }
    double currentPowerStorage() const { return m_balance[3]; }
    double totalConsumption() const { return m_balance[4]; }
    double totalProduction() const { return m_balance[5]; }
    double totalAcquisition() const { return m_balance[6]; }
    double totalReturn() const { return m_balance[7]; }

    // Asks the server to make that thing the root meter; rootMeterId follows
    // its "Energy.RootMeterChanged", and setRootMeterReply tells whether the
    // server took the request. -1 without an engine.
    Q_INVOKABLE int setRootMeterId(const QUuid &rootMeterId);

signals:
    void engineChanged();
    void rootMeterIdChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void powerBalanceChanged();
    // The server's answer to setRootMeterId: EnergyErrorNoError when it took
    // the request; -1 when the request was lost or the reply unreadable.
    void setRootMeterReply(int commandId, int energyError);

private slots:
    void notificationReceived(const QVariantMap &data);

private:
    static constexpr int balanceKeyCount = 8;

    void getRootMeterResponse(int commandId, const QVariantMap &params);
    void getPowerBalanceResponse(int commandId, const QVariantMap &params);
    void setRootMeterResponse(int commandId, const QVariantMap &params);
    void applyRootMeter(const QVariantMap &params);
    void applyPowerBalance(const QVariantMap &params);
    void reset();

    EngineBinding m_binding;
    QUuid m_rootMeterId;
    double m_balance[balanceKeyCount] = {};
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
};

#endif // ENERGYMANAGER_H
