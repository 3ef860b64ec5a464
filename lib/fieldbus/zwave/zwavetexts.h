#ifndef ZWAVETEXTS_H
#define ZWAVETEXTS_H

#include <QObject>
#include <QString>

// The words for what the Z-Wave manager reports: errors, network states,
// the kinds, roles and device types of nodes, and the ids as they are
// usually written.
class ZWaveTexts : public QObject
{
    Q_OBJECT

public:
    explicit ZWaveTexts(QObject *parent = nullptr);

    // error is a ZWaveManager::ZWaveError; -1 for a request that got no
    // answer. Empty for no error.
    Q_INVOKABLE QString errorText(int error) const;
    Q_INVOKABLE QString networkStateText(int state) const;
    Q_INVOKABLE QString nodeTypeText(int type) const;
    Q_INVOKABLE QString nodeRoleText(int role) const;
    Q_INVOKABLE QString deviceTypeText(int type) const;
    // The security a device was included with: the granted key classes as
    // the node reports them (S2 Unauthenticated 0x01, S2 Authenticated 0x02,
    // S2 Access Control 0x04, S0 0x80), each in words.
    Q_INVOKABLE QString securityModeText(int mode) const;
    // Home ids in hexadecimal with all eight digits.
    Q_INVOKABLE QString homeIdText(quint32 homeId) const;
    // Manufacturer and product ids with four hexadecimal digits.
    Q_INVOKABLE QString hex16(int value) const;
    // What kind of controller the network's own controller is. The flags
    // come as values, so that a binding follows their changes.
    Q_INVOKABLE QString controllerText(bool primary, bool bridge, bool staticUpdate) const;
    // One line about a device of the list: its type, whether it answers,
    // sleeps, and its link quality in percent.
    Q_INVOKABLE QString nodeSummary(int deviceType, bool failed, bool reachable, bool sleeping, int linkQuality) const;
    Q_INVOKABLE QString yesNo(bool value) const;
};

#endif // ZWAVETEXTS_H
