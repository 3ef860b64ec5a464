#ifndef REPORTPROFILE_H
#define REPORTPROFILE_H

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QUuid>
#include <QVariantMap>

// One scheduled charging-session report of the server's "ChargingSessions"
// experience: who reports to whom, which cars or chargers it covers, how
// often and at what time of day it goes out, and when it went and goes out
// on its own. It only mirrors what the server reports: update() is the one
// writer, and each field announces itself only when it really changed.
class ReportProfile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid reportProfileId READ reportProfileId NOTIFY reportProfileIdChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(QString reporterName READ reporterName NOTIFY reporterNameChanged)
    Q_PROPERTY(QStringList recipientEmails READ recipientEmails NOTIFY recipientEmailsChanged)
    Q_PROPERTY(ReportSelectionType selectionType READ selectionType NOTIFY selectionTypeChanged)
    Q_PROPERTY(QList<QUuid> selectedThingIds READ selectedThingIds NOTIFY selectedThingIdsChanged)
    Q_PROPERTY(ReportPeriod reportPeriod READ reportPeriod NOTIFY reportPeriodChanged)
    Q_PROPERTY(int customDayCount READ customDayCount NOTIFY customDayCountChanged)
    Q_PROPERTY(QDate customAnchorDate READ customAnchorDate NOTIFY customAnchorDateChanged)
    Q_PROPERTY(QTime sendTime READ sendTime NOTIFY sendTimeChanged)
    Q_PROPERTY(QDateTime lastAutomaticSentTimestamp READ lastAutomaticSentTimestamp
                       NOTIFY lastAutomaticSentTimestampChanged)
    Q_PROPERTY(QDateTime nextAutomaticSendTimestamp READ nextAutomaticSendTimestamp
                       NOTIFY nextAutomaticSendTimestampChanged)

public:
    // Fixed underlying types: an integer from the server is kept as it came,
    // also when it names no value below.
    enum ReportPeriod : int {
        ReportPeriodWeekly = 0,
        ReportPeriodMonthly = 1,
        ReportPeriodQuarterly = 2,
        ReportPeriodCustomDays = 3
    };
    Q_ENUM(ReportPeriod)

    enum ReportSelectionType : int {
        ReportSelectionTypeAll = 0,
        ReportSelectionTypeChargers = 1,
        ReportSelectionTypeCars = 2
    };
    Q_ENUM(ReportSelectionType)

    explicit ReportProfile(QObject *parent = nullptr);

    QUuid reportProfileId() const;
    QString name() const;
    bool enabled() const;
    QString reporterName() const;
    QStringList recipientEmails() const;
    ReportSelectionType selectionType() const;
    QList<QUuid> selectedThingIds() const;
    ReportPeriod reportPeriod() const;
    int customDayCount() const;
    QDate customAnchorDate() const;
    QTime sendTime() const;
    QDateTime lastAutomaticSentTimestamp() const;
    QDateTime nextAutomaticSendTimestamp() const;

    // Reads a report-profile object of the server, leniently: a key that is
    // missing or cannot be read gives the field's fallback, so a partial map
    // resets the fields it lacks. The fields are read and announced one by
    // one, in the order of the wire object.
    void update(const QVariantMap &reportProfile);

signals:
    void reportProfileIdChanged();
    void nameChanged();
    void enabledChanged();
    void reporterNameChanged();
    void recipientEmailsChanged();
    void selectionTypeChanged();
    void selectedThingIdsChanged();
    void reportPeriodChanged();
    void customDayCountChanged();
    void customAnchorDateChanged();
    void sendTimeChanged();
    void lastAutomaticSentTimestampChanged();
    void nextAutomaticSendTimestampChanged();

private:
    QUuid m_reportProfileId;
    QString m_name;
    bool m_enabled = false;
    QString m_reporterName;
    QStringList m_recipientEmails;
    ReportSelectionType m_selectionType = ReportSelectionTypeAll;
    QList<QUuid> m_selectedThingIds;
    ReportPeriod m_reportPeriod = ReportPeriodMonthly;
    int m_customDayCount = 30;
    QDate m_customAnchorDate;
    QTime m_sendTime;
    QDateTime m_lastAutomaticSentTimestamp;
    QDateTime m_nextAutomaticSendTimestamp;
};

#endif // REPORTPROFILE_H
