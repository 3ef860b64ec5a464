#ifndef LINKLOOKUP_H
#define LINKLOOKUP_H

#include "connection/transport/namelookup.h"

#include <QAbstractSocket>
#include <QNetworkProxy>

#include <functional>

// Looks up, before a link is opened, every name that Qt would otherwise
// look up itself on the way, and quitting would wait for (see NameLookup):
// the proxy's host where it is given by name, then the server's host unless
// it is an address or the proxy looks it up.
class LinkLookup : public QObject
{
    Q_OBJECT

public:
    struct Target {
        // Nothing found: HostNotFoundError or ProxyNotFoundError, said in
        // errorText; UnknownSocketError once both are known.
        QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
        QString errorText;
        // The proxy as given, with the address of its host for its name.
        QNetworkProxy proxy;
        // The server's addresses, in the order to try them; none where the
        // host is an address or a name for the proxy to look up.
        QList<QHostAddress> addresses;
    };
    using Done = std::function<void(const Target &target)>;

    explicit LinkLookup(QObject *parent = nullptr);

    // Answers at once when there is nothing to look up, else once the
    // lookups have ended. Replaces a lookup still running.
    void lookUp(const QString &host, const QNetworkProxy &proxy, const Done &done);
    // The running lookup never answers.
    void abort();
    bool isLookingUp() const { return m_lookup.isLookingUp(); }

private:
    void lookUpHost();
    void finish();

    NameLookup m_lookup;
    QString m_host;
    Target m_target;
    Done m_done;
};

#endif // LINKLOOKUP_H
