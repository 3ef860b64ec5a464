#ifndef FAKETRANSPORT_H
#define FAKETRANSPORT_H

#include "connection/transport/zintutransportinterface.h"
#include "connection/transport/zintutransportinterfacefactory.h"

#include <QPointer>

// A transport whose link a test scripts: for what loopback cannot produce
// (a roam between two live links, rare socket errors, certificate chains).
// It behaves towards its owner as the real transports do.
class FakeTransportLog;

class FakeTransport : public ZintuTransportInterface
{
    Q_OBJECT

public:
    FakeTransport(FakeTransportLog *log, QObject *parent)
        : ZintuTransportInterface(parent),
          m_log(log)
    {
    }

    bool connect(const QUrl &url) override;
    QUrl url() const override { return m_url; }
    void disconnect() override
    {
        ++disconnectCalls;
        drop();
    }
    ConnectionState connectionState() const override { return m_state; }
    void sendData(const QByteArray &data) override { sent.append(data); }
    void ignoreSslErrors(const QList<QSslError> &errors) override { ignoredErrors = errors; }
    bool isEncrypted() const override;
    QSslCertificate serverCertificate() const override;

    // The link comes up, as seen from outside.
    void succeed()
    {
        m_state = ConnectionStateConnected;
        emit connected();
    }
    // The link is up but has not said so yet (a handshake still running).
    void setConnectedQuietly() { m_state = ConnectionStateConnected; }
    void fail(QAbstractSocket::SocketError socketError)
    {
        emit error(socketError);
        drop();
    }
    void drop()
    {
        if (m_state == ConnectionStateDisconnected)
            return;
        m_state = ConnectionStateDisconnected;
        emit disconnected();
    }
    void receive(const QByteArray &data) { emit dataReady(data); }
    void reportSslErrors(const QList<QSslError> &errors) { emit sslErrors(errors); }
    // What the owner asked for last; only a pausable transport does it.
    bool setReadingPaused(bool paused) override
    {
        readingPaused = paused;
        return pausable;
    }

    QList<QByteArray> sent;
    QList<QSslError> ignoredErrors;
    int disconnectCalls = 0;
    bool pausable = false;
    bool readingPaused = false;

private:
    FakeTransportLog *m_log;
    QUrl m_url;
    ConnectionState m_state = ConnectionStateDisconnected;
};

// Every fake transport a factory made, for the test to script.
class FakeTransportLog : public QObject
{
    Q_OBJECT

public:
    // The latest transport still alive for that URL host.
    FakeTransport *latest(const QString &host) const
    {
        for (auto it = transports.crbegin(); it != transports.crend(); ++it) {
            if (*it && (*it)->url().host() == host)
                return *it;
        }
        return nullptr;
    }
    // The hosts of the URLs of every attempt, in order.
    QStringList startedHosts() const
    {
        QStringList hosts;
        for (const QUrl &url : startedUrls)
            hosts.append(url.host());
        return hosts;
    }

    QList<QPointer<FakeTransport>> transports;
    QList<QUrl> startedUrls;
    // connect() refuses every URL.
    bool refuseUrls = false;
    // The links count as encrypted also for other schemes than "fakes",
    // showing this certificate.
    bool encrypted = false;
    QSslCertificate certificate;

signals:
    void started();
};

inline bool FakeTransport::connect(const QUrl &url)
{
    if (m_log->refuseUrls)
        return false;
    m_url = url;
    m_state = ConnectionStateConnecting;
    m_log->startedUrls.append(url);
    emit m_log->started();
    return true;
}

inline bool FakeTransport::isEncrypted() const
{
    return m_log->encrypted || m_url.scheme() == QLatin1String("fakes");
}

inline QSslCertificate FakeTransport::serverCertificate() const
{
    return m_log->certificate;
}

class FakeTransportFactory : public ZintuTransportInterfaceFactory
{
public:
    explicit FakeTransportFactory(FakeTransportLog *log, QStringList schemes = {"fake", "fakes"})
        : m_log(log),
          m_schemes(std::move(schemes))
    {
    }

    ZintuTransportInterface *createTransport(QObject *parent) const override
    {
        auto *transport = new FakeTransport(m_log, parent);
        m_log->transports.append(transport);
        return transport;
    }
    QStringList supportedSchemes() const override { return m_schemes; }

private:
    FakeTransportLog *m_log;
    QStringList m_schemes;
};

#endif // FAKETRANSPORT_H
