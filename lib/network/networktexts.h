#ifndef NETWORKTEXTS_H
#define NETWORKTEXTS_H

#include <QObject>
#include <QString>
#include <QVariantList>

// The words for what the server's network reports: interface kinds and link
// states (as the server writes them), the manager's and a device's state,
// errors, addresses and bands. A value the program does not know is shown
// as it comes where it is the server's own word, and as "Unknown" where it
// would be an enum key.
class NetworkTexts : public QObject
{
    Q_OBJECT

public:
    explicit NetworkTexts(QObject *parent = nullptr);

    Q_INVOKABLE QString kindText(const QString &kind) const;
    Q_INVOKABLE QString linkStateText(const QString &state) const;
    Q_INVOKABLE QString backendText(const QString &backend) const;
    // How far the back-end has got in setting an interface up, as it writes
    // it ("unmanaged", "configured"…).
    Q_INVOKABLE QString managementText(const QString &status) const;
    Q_INVOKABLE QString managerStateText(int state) const;
    Q_INVOKABLE QString deviceStateText(int state) const;
    Q_INVOKABLE QString wirelessModeText(int mode) const;
    // status is the server's error key; empty for a request that got no
    // answer. No words for no error.
    Q_INVOKABLE QString errorText(const QString &status) const;
    // Each entry a map with "address" and "prefixLength", one per line, in
    // the server's order; "None" for no address.
    Q_INVOKABLE QString addressesText(const QVariantList &addresses) const;
    // The addresses of both families in one list, IPv4 first.
    Q_INVOKABLE QStringList addressList(const QVariantList &ipv4, const QVariantList &ipv6) const;
    // How far a device being set up over Bluetooth has got in joining the
    // chosen Wi-Fi network, from the Wi-Fi status it reports.
    Q_INVOKABLE QString setupJoinText(int wirelessStatus) const;
    // The band rather than the channel's frequency, in GHz; empty when
    // unknown.
    Q_INVOKABLE QString frequencyText(double frequency) const;
    // What a manual address still lacks before it can be applied, in
    // words: the required entries left empty (the address and the gateway),
    // then each entry that is no IPv4 address; empty when nothing is
    // lacking. The name server may stay empty.
    Q_INVOKABLE QString manualAddressMissingText(const QString &address, const QString &gateway,
                                                 const QString &nameServer) const;
    // Four numbers of 0 to 255, dotted, without leading zeros or spaces.
    static bool isIpv4Address(const QString &text);
};

#endif // NETWORKTEXTS_H
