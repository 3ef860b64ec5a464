#include "zintuconnection.h"

#include "connection/transport/transportloggingcategories.h"
#include "connection/transport/networkreachabilitymonitor.h"
#include "connection/hosts/zintuhost.h"
#include "connection/transport/zintutransportinterface.h"
#include "connection/transport/zintutransportinterfacefactory.h"

#include <QGuiApplication>
#include <QSet>

ZintuConnection::ZintuConnection(QObject *parent)
    : QObject(parent),
      m_reachabilityMonitor(new NetworkReachabilityMonitor(this))
{
    initialize();
}

ZintuConnection::ZintuConnection(NetworkInformationSource *source, QObject *parent)
    : QObject(parent),
      m_reachabilityMonitor(new NetworkReachabilityMonitor(source, this))
{
    initialize();
}

void ZintuConnection::initialize()
{
    connect(m_reachabilityMonitor, &NetworkReachabilityMonitor::availableBearerTypesChanged,
            this, &ZintuConnection::availableBearerTypesChanged);
    connect(m_reachabilityMonitor, &NetworkReachabilityMonitor::availableBearerTypesUpdated,
            this, &ZintuConnection::onAvailableBearerTypesUpdated);

    connect(m_reachabilityMonitor, &NetworkReachabilityMonitor::availableBearerTypesChanged,
            this, &ZintuConnection::resetReconnectDelay);

    // Without a GUI (a test, a tool) there is no application state.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_applicationState = application->applicationState();
        connect(application, &QGuiApplication::applicationStateChanged,
                this, &ZintuConnection::onApplicationStateChanged);
    }

    // The watch follows the current transport, whichever way it changes.
    connect(this, &ZintuConnection::currentConnectionChanged, this,
            [this]() { m_livenessWatch.watch(m_currentTransport); });
    connect(&m_livenessWatch, &LinkLivenessWatch::probeWanted, this, &ZintuConnection::livenessProbeWanted);
    connect(&m_livenessWatch, &LinkLivenessWatch::probed, this, &ZintuConnection::livenessProbeSent);
    connect(&m_livenessWatch, &LinkLivenessWatch::linkLost, this, &ZintuConnection::onLinkLost);

    m_reconnectTimer.setInterval(m_reconnectDelay);
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &ZintuConnection::onReconnectTimeout);
    m_countdownTimer.setSingleShot(true);
    connect(&m_countdownTimer, &QTimer::timeout, this, &ZintuConnection::followCountdown);
    m_attemptTimer.setSingleShot(true);
    connect(&m_attemptTimer, &QTimer::timeout, this, &ZintuConnection::expireAttempts);

    // Nothing of a session is destroyed when the program quits (the
    // interface's engine lives until the process ends), so the links are
    // closed here: the server sees a close, not a broken link.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &ZintuConnection::closeLinksAtQuit);
}

ZintuConnection::~ZintuConnection()
{
    // The transports die with this object as its children; their links end
    // politely first, and nothing they signal on the way reaches a
    // half-destroyed manager.
    closeLinksQuietly();
    // One factory may serve several schemes.
    const QList<ZintuTransportInterfaceFactory *> factories = m_transportFactories.values();
    qDeleteAll(QSet<ZintuTransportInterfaceFactory *>(factories.cbegin(), factories.cend()));
}

ZintuTransportInterfaceFactory *ZintuConnection::transportFactory(const QString &scheme) const
{
    return m_transportFactories.value(scheme);
}

void ZintuConnection::registerTransport(ZintuTransportInterfaceFactory *factory)
{
    const QStringList schemes = factory->supportedSchemes();
    for (const QString &scheme : schemes) {
        ZintuTransportInterfaceFactory *previous = m_transportFactories.value(scheme);
        m_transportFactories.insert(scheme, factory);
        // A replaced factory that serves no scheme any more is ours to delete.
        const QList<ZintuTransportInterfaceFactory *> remaining = m_transportFactories.values();
        if (previous && previous != factory && !remaining.contains(previous))
            delete previous;
    }
}

void ZintuConnection::connectToHost(ZintuHost *host, Connection *connection)
{
    if (!host)
        return;
    setPreferredConnection(connection);
    if (host == m_currentHost) {
        // The user chose this server again: no more waiting, neither for
        // the user nor for the next retry.
        m_waitingForUser = false;
        resetReconnectDelay();
        if (!m_currentTransport && m_candidates.isEmpty()) {
            stopReconnectTimer();
            setConnectionStatus(ConnectionStatusConnecting);
            connectInternal(host);
        }
        return;
    }
    setCurrentHost(host);
}

void ZintuConnection::disconnectFromHost()
{
    setCurrentHost(nullptr);
}

void ZintuConnection::closeLink(AfterClose after)
{
    if (!m_currentHost)
        return;
    stopReconnectTimer();
    m_waitingForUser = after == AfterClose::WaitForUser;
    discardAllTransports();
    // The receivers of the signals above may have chosen another host.
    if (!m_waitingForUser && m_currentHost && !m_currentTransport)
        startReconnectTimer();
}

void ZintuConnection::resetReconnectDelay()
{
    m_reconnectDelay = m_firstReconnectDelay;
    m_failuresInARow = 0;
}

void ZintuConnection::attemptSucceeded(bool keepPace)
{
    if (!keepPace)
        resetReconnectDelay();
    setLastFailure(ConnectionStatusUnconnected);
}

int ZintuConnection::reconnectDelay() const
{
    return m_reconnectDelay;
}

void ZintuConnection::setReconnectDelays(int firstMs, int maximumMs, int visibleMaximumMs)
{
    m_firstReconnectDelay = firstMs;
    m_maximumReconnectDelay = maximumMs;
    m_visibleMaximumReconnectDelay = visibleMaximumMs;
    m_reconnectDelay = firstMs;
}

int ZintuConnection::reconnectDelayCap() const
{
    return m_windowVisible ? std::min(m_visibleMaximumReconnectDelay, m_maximumReconnectDelay)
                           : m_maximumReconnectDelay;
}

bool ZintuConnection::windowVisible() const
{
    return m_windowVisible;
}

void ZintuConnection::setWindowVisible(bool visible)
{
    if (m_windowVisible == visible)
        return;
    m_windowVisible = visible;
    emit windowVisibleChanged();
    // The back-off goes on from the shorter cap; a wait already longer than
    // it is cut short, as if it had been started now.
    m_reconnectDelay = std::min(m_reconnectDelay, reconnectDelayCap());
    if (m_reconnectTimer.isActive() && m_reconnectTimer.remainingTime() > reconnectDelayCap()) {
        m_reconnectTimer.start(reconnectDelayCap());
        followCountdown();
    }
}

int ZintuConnection::secondsUntilRetry() const
{
    if (!m_reconnectTimer.isActive())
        return -1;
    return (std::max(0, m_reconnectTimer.remainingTime()) + 999) / 1000;
}

void ZintuConnection::tryNow()
{
    if (!m_currentHost || m_currentTransport || !m_candidates.isEmpty() || m_waitingForUser)
        return;
    stopReconnectTimer();
    qCInfo(dcZintuConnection) << "Reconnecting at the user's request...";
    setConnectionStatus(ConnectionStatusConnecting);
    connectInternal(m_currentHost);
}

void ZintuConnection::followCountdown()
{
    if (!m_reconnectTimer.isActive()) {
        m_countdownTimer.stop();
    } else {
        // Wake up when the whole seconds shown go down by one.
        const int remaining = std::max(0, m_reconnectTimer.remainingTime());
        const int untilNextSecond = remaining % 1000;
        m_countdownTimer.start(untilNextSecond > 0 ? untilNextSecond : 1000);
    }
    emit secondsUntilRetryChanged();
}

bool ZintuConnection::setReadingPaused(bool paused)
{
    m_readingPaused = paused;
    return !m_currentTransport || m_currentTransport->setReadingPaused(paused);
}

void ZintuConnection::setMaximumMessageSize(qint64 size)
{
    m_maximumMessageSize = size;
    for (const Candidate &candidate : std::as_const(m_candidates))
        candidate.transport->setMaximumMessageSize(size);
}

bool ZintuConnection::connected() const
{
    return m_currentHost && m_currentTransport
            && m_currentTransport->connectionState() == ZintuTransportInterface::ConnectionStateConnected;
}

ZintuHost *ZintuConnection::currentHost() const
{
    return m_currentHost;
}

void ZintuConnection::setCurrentHost(ZintuHost *host)
{
    if (host == m_currentHost)
        return;

    if (host && m_preferredConnection) {
        if (host->connections()->find(m_preferredConnection->url())) {
            qCInfo(dcZintuConnection) << "Setting preferred connection to" << m_preferredConnection->url().toString();
        } else {
            qCWarning(dcZintuConnection) << "Connection" << m_preferredConnection.data() << "is not a candidate for"
                                         << host->name() << "Not setting preferred connection.";
            setPreferredConnection(nullptr);
        }
    }

    discardAllTransports();
    m_waitingForUser = false;
    stopReconnectTimer();
    resetReconnectDelay();

    if (m_currentHost)
        QObject::disconnect(m_currentHost, nullptr, this, nullptr);
    m_currentHost = host;
    m_trustedCertificates.clear();
    setLastFailure(ConnectionStatusUnconnected);
    emit currentHostChanged();

    if (!host) {
        qCInfo(dcZintuConnection) << "Current host cleared. Not connecting.";
        return;
    }

    qCInfo(dcZintuConnection) << "Zintu host set to:" << host->name() << host->uuid();
    connect(host, &ZintuHost::connectionChanged, this, &ZintuConnection::hostConnectionsUpdated);
    connect(host, &QObject::destroyed, this, &ZintuConnection::onCurrentHostDestroyed);
    setConnectionStatus(ConnectionStatusConnecting);
    connectInternal(host);
}

Connection *ZintuConnection::currentConnection() const
{
    if (!m_currentHost || !m_currentTransport)
        return nullptr;
    const int index = candidateIndex(m_currentTransport);
    return index < 0 ? nullptr : m_candidates.at(index).connection.data();
}

ZintuConnection::BearerTypes ZintuConnection::availableBearerTypes() const
{
    return m_reachabilityMonitor->availableBearerTypes();
}

ZintuConnection::ConnectionStatus ZintuConnection::connectionStatus() const
{
    return m_connectionStatus;
}

ZintuConnection::ConnectionStatus ZintuConnection::lastFailure() const
{
    return m_lastFailure;
}

QString ZintuConnection::failedProxy() const
{
    return m_failedProxy;
}

void ZintuConnection::setHandshakeTimeout(int milliseconds)
{
    m_handshakeTimeout = milliseconds;
    startAttemptTimer();
}

int ZintuConnection::handshakeTimeout() const
{
    return m_handshakeTimeout;
}

int ZintuConnection::remainingHandshakeTime() const
{
    const int index = candidateIndex(m_currentTransport);
    if (index < 0)
        return m_handshakeTimeout;
    return int(std::max<qint64>(0, m_handshakeTimeout - m_candidates.at(index).started.elapsed()));
}

void ZintuConnection::startAttemptTimer()
{
    qint64 next = -1;
    for (const Candidate &candidate : std::as_const(m_candidates)) {
        // A link not yet started has a bound of its own for that.
        if (candidate.transport == m_currentTransport || candidate.transport->choosingRoute())
            continue;
        const qint64 left = std::max<qint64>(0, m_handshakeTimeout - candidate.started.elapsed());
        if (next < 0 || left < next)
            next = left;
    }
    if (next < 0 || m_handshakeTimeout <= 0)
        m_attemptTimer.stop();
    else
        m_attemptTimer.start(int(next));
}

void ZintuConnection::expireAttempts()
{
    QList<ZintuTransportInterface *> late;
    for (const Candidate &candidate : std::as_const(m_candidates)) {
        if (candidate.transport != m_currentTransport && !candidate.transport->choosingRoute()
            && candidate.started.elapsed() >= m_handshakeTimeout)
            late.append(candidate.transport);
    }
    for (ZintuTransportInterface *transport : std::as_const(late)) {
        // The receivers of an earlier failure may have changed the race.
        if (candidateIndex(transport) < 0)
            continue;
        if (m_currentTransport) {
            discardCandidate(transport);
            continue;
        }
        // A port that took the connection and never completed TLS is the
        // one case where the page can say more than "no answer".
        if (transport->awaitingTlsHandshake()) {
            failCandidate(transport, ConnectionStatusNoTls, QStringLiteral("The TLS handshake got no answer"));
        } else if (transport->awaitingProxy()) {
            // The server never had a chance: the proxy that the system
            // names took the connection, or not even that, and kept silent.
            m_failedProxy = transport->proxyName();
            m_failedProxyReason = tr("The proxy did not answer in time");
            failCandidate(transport, ConnectionStatusProxyFailed,
                          QStringLiteral("The proxy %1 did not answer in time").arg(m_failedProxy));
        } else {
            failCandidate(transport, ConnectionStatusTimeout, QStringLiteral("The link did not come up in time"));
        }
    }
    startAttemptTimer();
}

QString ZintuConnection::failedProxyReason() const
{
    return m_failedProxyReason;
}

QString ZintuConnection::refusedUpgrade() const
{
    return m_refusedUpgrade;
}

void ZintuConnection::setLivenessTimes(int idleMs, int answerMs)
{
    m_livenessWatch.setTimes(idleMs, answerMs);
}

void ZintuConnection::sendData(const QByteArray &data)
{
    // What the quit's last turn sends has no link left to go by.
    if (m_quitting)
        return;
    if (!connected()) {
        qCWarning(dcZintuConnection) << "Connection: Not connected. Cannot send.";
        return;
    }
    m_currentTransport->sendData(data);
}

bool ZintuConnection::isEncrypted() const
{
    return m_currentTransport && m_currentTransport->isEncrypted();
}

QSslCertificate ZintuConnection::sslCertificate() const
{
    return m_currentTransport ? m_currentTransport->serverCertificate() : QSslCertificate(QByteArray());
}

void ZintuConnection::connectInternal(ZintuHost *host)
{
    if (m_preferredConnection) {
        if (isConnectionBearerAvailable(m_preferredConnection->bearerType())) {
            qCInfo(dcZintuConnection) << "Preferred connection is set. Using" << m_preferredConnection->url().toString();
            connectInternal(m_preferredConnection.data());
            return;
        }
        qCWarning(dcZintuConnection) << "Preferred connection set but no bearer available for it.";
    }

    Connections *connections = host->connections();
    const BearerTypes bearers = availableBearerTypes();
    if (Connection *loopback = connections->bestMatch(Connection::BearerTypeLoopback)) {
        qCDebug(dcZintuConnection) << "Best candidate Loopback connection:" << loopback->url().toString();
        connectInternal(loopback);
    } else if (bearers.testFlag(BearerTypeWiFi) || bearers.testFlag(BearerTypeEthernet)) {
        if (Connection *lanOrWan = connections->bestMatch(Connection::BearerTypeLan | Connection::BearerTypeWan)) {
            qCDebug(dcZintuConnection) << "Best candidate LAN/WAN connection:" << lanOrWan->url().toString();
            connectInternal(lanOrWan);
        } else {
            qCDebug(dcZintuConnection) << "No available LAN/WAN connection to" << host->name();
        }
    } else if (bearers.testFlag(BearerTypeMobileData)) {
        if (Connection *wan = connections->bestMatch(Connection::BearerTypeWan)) {
            qCDebug(dcZintuConnection) << "Best candidate WAN connection:" << wan->url().toString();
            connectInternal(wan);
        } else {
            qCDebug(dcZintuConnection) << "No available WAN connection to" << host->name();
        }
    }

    // The tunnel proxy is tried whatever the local bearers say.
    if (Connection *cloud = connections->bestMatch(Connection::BearerTypeCloud)) {
        qCDebug(dcZintuConnection) << "Best candidate Cloud connection:" << cloud->url().toString();
        connectInternal(cloud);
    } else {
        qCDebug(dcZintuConnection) << "No available Cloud connection to" << host->name();
    }

    if (m_candidates.isEmpty()) {
        logFailure(QStringLiteral("No available bearers available for host: %1 %2")
                           .arg(host->name(), host->uuid().toString()));
        setConnectionStatus(ConnectionStatusNoBearerAvailable);
        setLastFailure(ConnectionStatusNoBearerAvailable);
    } else {
        setConnectionStatus(ConnectionStatusConnecting);
    }
}

void ZintuConnection::connectInternal(Connection *connection)
{
    if (m_quitting)
        return;
    const QString scheme = connection->url().scheme();
    ZintuTransportInterfaceFactory *factory = m_transportFactories.value(scheme);
    if (!factory) {
        qCCritical(dcZintuConnection) << "Cannot connect to urls of scheme" << scheme
                                      << "Supported schemes are" << m_transportFactories.keys();
        return;
    }
    if (hasCandidateFor(connection)) {
        qCInfo(dcZintuConnection) << "Already have a connection (or connection attempt) for"
                                  << connection->url().toString();
        return;
    }

    ZintuTransportInterface *transport = factory->createTransport(this);
    // Direct: ignoreSslErrors() only works inside the sslErrors emission.
    connect(transport, &ZintuTransportInterface::sslErrors, this,
            [this, transport](const QList<QSslError> &errors) { onSslErrors(transport, errors); });
    connect(transport, &ZintuTransportInterface::error, this,
            [this, transport](QAbstractSocket::SocketError error) { onError(transport, error); });
    connect(transport, &ZintuTransportInterface::connected, this,
            [this, transport]() { onConnected(transport); });
    connect(transport, &ZintuTransportInterface::disconnected, this,
            [this, transport]() { onDisconnected(transport); });
    connect(transport, &ZintuTransportInterface::routeChosen, this, [this, transport]() { onRouteChosen(transport); });
    connect(transport, &ZintuTransportInterface::receiveLimitExceeded, this, [this, transport]() {
        if (transport == m_currentTransport)
            emit receiveLimitExceeded();
    });
    // Queued, with the transport as context: data never re-enters a
    // transport, and data still queued when it is deleted goes with it.
    connect(transport, &ZintuTransportInterface::dataReady, transport,
            [this, transport](const QByteArray &data) { onDataAvailable(transport, data); },
            Qt::QueuedConnection);
    // A connection removed from its host while in use leaves the current
    // connection empty; tell the readers.
    connect(connection, &QObject::destroyed, transport, [this, transport]() {
        if (transport == m_currentTransport)
            emit currentConnectionChanged();
    });

    if (m_maximumMessageSize > 0)
        transport->setMaximumMessageSize(m_maximumMessageSize);
    Candidate candidate{transport, connection, isInBackground(m_applicationState), {}};
    candidate.started.start();
    m_candidates.append(candidate);
    if (!m_attemptTimer.isActive())
        startAttemptTimer();
    qCInfo(dcZintuConnection) << "Connecting to:" << connection->url().toString() << transport << connection;
    transport->connect(connection->url());
}

bool ZintuConnection::isConnectionBearerAvailable(Connection::BearerType connectionBearerType) const
{
    return isConnectionBearerAvailable(connectionBearerType, availableBearerTypes());
}

bool ZintuConnection::isConnectionBearerAvailable(Connection::BearerType connectionBearerType, BearerTypes bearers)
{
    switch (connectionBearerType) {
    case Connection::BearerTypeLan:
        return bearers & (BearerTypeEthernet | BearerTypeWiFi);
    case Connection::BearerTypeWan:
    case Connection::BearerTypeCloud:
        return bearers & (BearerTypeEthernet | BearerTypeWiFi | BearerTypeMobileData);
    case Connection::BearerTypeBluetooth:
        return bearers.testFlag(BearerTypeBluetooth);
    case Connection::BearerTypeLoopback:
    case Connection::BearerTypeUnknown:
        return true;
    case Connection::BearerTypeNone:
        break;
    }
    return false;
}

int ZintuConnection::candidateIndex(const ZintuTransportInterface *transport) const
{
    for (int i = 0; i < m_candidates.count(); ++i) {
        if (m_candidates.at(i).transport == transport)
            return i;
    }
    return -1;
}

bool ZintuConnection::hasCandidateFor(const Connection *connection) const
{
    for (const Candidate &candidate : m_candidates) {
        if (candidate.connection == connection)
            return true;
    }
    return false;
}

void ZintuConnection::discardCandidate(ZintuTransportInterface *transport)
{
    const int index = candidateIndex(transport);
    if (index < 0)
        return;
    m_candidates.removeAt(index);
    retireTransport(transport);
}

void ZintuConnection::retireTransport(ZintuTransportInterface *transport)
{
    // Deleting an open socket would cut the link without a word: a server
    // behind a proxy would see an error, not a client that left. What the
    // closing signals is of no interest here. A link already down may still
    // report why (a socket reports some errors after its state changed).
    if (transport->connectionState() != ZintuTransportInterface::ConnectionStateDisconnected) {
        QObject::disconnect(transport, nullptr, this, nullptr);
        QObject::disconnect(transport, &ZintuTransportInterface::dataReady, transport, nullptr);
        transport->disconnect();
    }
    transport->deleteLater();
}

void ZintuConnection::closeLinksQuietly()
{
    for (const Candidate &candidate : std::as_const(m_candidates)) {
        QObject::disconnect(candidate.transport, nullptr, this, nullptr);
        if (candidate.transport->connectionState() != ZintuTransportInterface::ConnectionStateDisconnected)
            candidate.transport->disconnect();
    }
}

void ZintuConnection::closeLinksAtQuit()
{
    qCInfo(dcZintuConnection) << "Closing the links to" << (m_currentHost ? m_currentHost->name() : QString())
                              << "at quit";
    m_quitting = true;
    stopReconnectTimer();
    m_attemptTimer.stop();
    m_livenessWatch.watch(nullptr);
    closeLinksQuietly();
}

void ZintuConnection::onLinkLost(ZintuTransportInterface *transport)
{
    if (transport != m_currentTransport)
        return;
    setConnectionStatus(ConnectionStatusTimeout);
    // Taken down like a link that dropped: another live transport takes
    // over, or the reconnect follows.
    transport->disconnect();
    if (transport == m_currentTransport)
        onDisconnected(transport);
}

void ZintuConnection::discardAllTransports()
{
    if (m_currentTransport) {
        m_currentTransport = nullptr;
        emit currentConnectionChanged();
        emit connectedChanged(false);
    }
    const QList<Candidate> candidates = std::exchange(m_candidates, {});
    for (const Candidate &candidate : candidates)
        retireTransport(candidate.transport);
}

bool ZintuConnection::isFailure(ConnectionStatus status)
{
    return status != ConnectionStatusUnconnected && status != ConnectionStatusConnecting
            && status != ConnectionStatusConnected;
}

void ZintuConnection::setConnectionStatus(ConnectionStatus status)
{
    // Announced on every setting, also an unchanged one: a new attempt after
    // a failure reads as news to the user interface. The proxy goes with
    // the next failure, not with the attempt: while it runs, the failure
    // before it is still named.
    if (isFailure(status) && status != ConnectionStatusProxyFailed) {
        m_failedProxy.clear();
        m_failedProxyReason.clear();
    }
    if (isFailure(status) && status != ConnectionStatusUpgradeRefused)
        m_refusedUpgrade.clear();
    m_connectionStatus = status;
    emit connectionStatusChanged();
}

void ZintuConnection::setLastFailure(ConnectionStatus failure)
{
    if (failure == ConnectionStatusUnconnected) {
        m_failedProxy.clear();
        m_failedProxyReason.clear();
        m_refusedUpgrade.clear();
    }
    if (m_lastFailure == failure)
        return;
    m_lastFailure = failure;
    emit lastFailureChanged();
}

Connection *ZintuConnection::preferredConnection() const
{
    return m_preferredConnection;
}

void ZintuConnection::setPreferredConnection(Connection *connection)
{
    QObject::disconnect(m_preferredConnectionWatch);
    m_preferredConnection = connection;
    if (!connection)
        return;
    m_preferredConnectionWatch = connect(connection, &QObject::destroyed, this, [this]() {
        qCWarning(dcZintuConnection) << "Unsetting preferred connection as it was destroyed.";
        m_preferredConnection.clear();
    });
}

void ZintuConnection::startReconnectTimer()
{
    if (m_waitingForUser || m_reconnectTimer.isActive())
        return;
    m_reconnectTimer.start(std::min(m_reconnectDelay, reconnectDelayCap()));
    followCountdown();
}

void ZintuConnection::stopReconnectTimer()
{
    const bool wasActive = m_reconnectTimer.isActive();
    m_reconnectTimer.stop();
    if (wasActive)
        followCountdown();
}

void ZintuConnection::logFailure(const QString &text)
{
    // A server gone for good must not fill the log: the first failure is
    // worth a warning, the retries after it only a count.
    ++m_failuresInARow;
    if (m_failuresInARow == 1)
        qCWarning(dcZintuConnection).noquote() << text;
    else
        qCDebug(dcZintuConnection).noquote() << text << "(failure" << m_failuresInARow << "in a row)";
}

void ZintuConnection::onSslErrors(ZintuTransportInterface *transport, const QList<QSslError> &errors)
{
    qCDebug(dcZintuConnection) << "SSL errors for url:" << transport->url().toString();
    for (const QSslError &error : errors)
        qDebug() << error.errorString();

    QSslCertificate certificate = transport->serverCertificate();
    if (certificate.isNull() && !errors.isEmpty())
        certificate = errors.first().certificate();
    const CertificateTrust::Decision decision = CertificateTrust::decide(errors, pinFor(certificate));
    switch (decision.verdict) {
    case CertificateTrust::Verdict::GoOn:
        // The server's identity is checked afterwards by certificate pinning.
        qCInfo(dcZintuConnection) << "Accepting the certificate; the pinned one decides after the handshake.";
        transport->ignoreSslErrors(errors);
        return;
    case CertificateTrust::Verdict::Refuse:
        for (const QSslError &error : errors)
            qCCritical(dcZintuConnection) << "SSL Error:" << error.errorString() << error.certificate();
        return;
    case CertificateTrust::Verdict::Ask:
    case CertificateTrust::Verdict::ChangedPin:
        break;
    }

    // A losing candidate does not interrupt a link that is up.
    if (m_currentTransport || candidateIndex(transport) < 0)
        return;
    qCWarning(dcZintuConnection).noquote()
            << "The certificate of" << transport->url().toString() << "needs the user's word:"
            << CertificateTrust::text(decision.findings) << "Waiting for the user.";
    // Its failure that follows is no news, and retrying would only ask again.
    QObject::disconnect(transport, nullptr, this, nullptr);
    closeLink(AfterClose::WaitForUser);
    setConnectionStatus(ConnectionStatusSslUntrusted);
    setLastFailure(ConnectionStatusSslUntrusted);
    emit certificateQuestion(certificate, decision);
}

CertificateTrust::Pin ZintuConnection::pinFor(const QSslCertificate &certificate) const
{
    if (certificate.isNull())
        return CertificateTrust::Pin::None;
    if (isTrustedByUser(certificate))
        return CertificateTrust::Pin::Same;
    if (!m_currentHost)
        return CertificateTrust::Pin::None;
    if (m_currentHost->uuid().isNull()) {
        // An address given without its server (typed in, or the "connect"
        // option at every start): a certificate the user trusted before
        // needs no new word. The handshake then holds it against the pin of
        // the server that answers, which must be this very certificate.
        return m_pinnedForAnyServer && m_pinnedForAnyServer(certificate.toPem()) ? CertificateTrust::Pin::Same
                                                                                 : CertificateTrust::Pin::None;
    }
    if (!m_pinnedPem)
        return CertificateTrust::Pin::None;
    const QByteArray pinned = m_pinnedPem(m_currentHost->uuid());
    if (pinned.isEmpty())
        return CertificateTrust::Pin::None;
    return pinned == certificate.toPem() ? CertificateTrust::Pin::Same : CertificateTrust::Pin::Other;
}

void ZintuConnection::setPinnedCertificates(const std::function<QByteArray(const QUuid &)> &pinnedPem,
                                            const std::function<bool(const QByteArray &)> &pinnedForAnyServer)
{
    m_pinnedPem = pinnedPem;
    m_pinnedForAnyServer = pinnedForAnyServer;
}

void ZintuConnection::trustCertificate(const QSslCertificate &certificate)
{
    if (!certificate.isNull() && !m_trustedCertificates.contains(certificate))
        m_trustedCertificates.append(certificate);
}

bool ZintuConnection::isTrustedByUser(const QSslCertificate &certificate) const
{
    return !certificate.isNull() && m_trustedCertificates.contains(certificate);
}

bool ZintuConnection::waitingForUser() const
{
    return m_waitingForUser;
}

void ZintuConnection::onError(ZintuTransportInterface *transport, QAbstractSocket::SocketError error)
{
    // An HTTP status in place of the WebSocket upgrade is no refused
    // connection, at the server or at a proxy: the server's address took
    // the link, and answered as another site (a front that routes by the
    // name in the request, say).
    const QString refusal = transport->refusedUpgrade();
    if (!refusal.isEmpty() && transport != m_currentTransport) {
        if (m_currentTransport || candidateIndex(transport) < 0)
            return;
        m_refusedUpgrade = refusal;
        failCandidate(transport, ConnectionStatusUpgradeRefused, transport->errorText());
        return;
    }
    ConnectionStatus status = statusForSocketError(error);
    // Said of the proxy only when one was on the way: the tunnel transport
    // speaks of its own remote proxy with the same errors. Until the link
    // is up, every failure but the server's TLS comes from the proxy, which
    // refused the tunnel (a port it does not carry, say), could not find or
    // reach the server, or could not be found itself.
    const QString proxy = transport->proxyName();
    const bool atTheProxy = isProxyError(error) || (transport != m_currentTransport && !isTlsError(error));
    if (atTheProxy && !proxy.isEmpty() && (transport == m_currentTransport || !m_currentTransport)) {
        status = ConnectionStatusProxyFailed;
        m_failedProxy = proxy;
        m_failedProxyReason = transport->errorText();
        qCWarning(dcZintuConnection) << "The link to" << transport->url().toString() << "failed at the proxy"
                                     << proxy << m_failedProxyReason;
    }

    if (transport == m_currentTransport) {
        qCCritical(dcZintuConnection) << "Current transport failed:" << error;
        setConnectionStatus(status);
        return;
    }
    if (m_currentTransport)
        return;

    QString errorText;
    QDebug(&errorText) << error;
    failCandidate(transport, status, QStringLiteral("A transport error happened: ") + errorText.trimmed());
}

void ZintuConnection::failCandidate(ZintuTransportInterface *transport, ConnectionStatus status, const QString &reason)
{
    const ConnectionStatus previousStatus = m_connectionStatus;
    discardCandidate(transport);
    logFailure(QStringLiteral("%1 for %2 (Still trying on %3 connections)")
                       .arg(reason, transport->url().toString())
                       .arg(m_candidates.count()));
    for (const Candidate &candidate : std::as_const(m_candidates)) {
        qCDebug(dcZintuConnection) << "Connection candidate:"
                                   << (candidate.connection ? candidate.connection->url().toString() : QString());
    }
    if (previousStatus != ConnectionStatusSslUntrusted)
        startReconnectTimer();
    // While another candidate still runs, the attempt has not failed yet.
    if (m_candidates.isEmpty()) {
        setConnectionStatus(status);
        setLastFailure(status);
    }
}

void ZintuConnection::onRouteChosen(ZintuTransportInterface *transport)
{
    // The time of the attempt counts from the start of its link: finding
    // the route (a name server that is slow to answer) has its own bound.
    const int index = candidateIndex(transport);
    if (index < 0 || transport == m_currentTransport)
        return;
    m_candidates[index].started.start();
    startAttemptTimer();
}

void ZintuConnection::onConnected(ZintuTransportInterface *transport)
{
    // A transport already discarded (a new host was set, say) may still
    // report its link before it is deleted.
    if (candidateIndex(transport) < 0)
        return;

    if (m_currentTransport) {
        if (transport == m_currentTransport)
            return;
        qCInfo(dcZintuConnection) << "Dropping successfully established alternative connection to"
                                  << transport->url().toString() << "again...";
        discardCandidate(transport);
        return;
    }

    m_currentTransport = transport;
    if (m_readingPaused)
        transport->setReadingPaused(true);
    qCInfo(dcZintuConnection) << "Connected to" << (m_currentHost ? m_currentHost->name() : QString())
                              << "via" << transport->url().toString() << (transport->isEncrypted() ? "true" : "false");
    emit currentConnectionChanged();
    emit connectedChanged(true);
}

void ZintuConnection::onDisconnected(ZintuTransportInterface *transport)
{
    qCInfo(dcZintuConnection) << "Disconnected from" << transport->url().toString();

    if (transport != m_currentTransport) {
        qCDebug(dcZintuConnection) << "An inactive transport for url" << transport->url().toString()
                                   << "disconnected... Cleaning up...";
        discardCandidate(transport);
        qCDebug(dcZintuConnection) << "Current transport:" << m_currentTransport
                                   << "Remaining connections:" << m_candidates.count()
                                   << "Current host:" << m_currentHost.data();
        if (!m_currentTransport && m_candidates.isEmpty() && m_currentHost) {
            qCInfo(dcZintuConnection) << "Last connection dropped.";
            startReconnectTimer();
        }
        return;
    }

    discardCandidate(transport);
    m_currentTransport = nullptr;

    ZintuTransportInterface *alternative = nullptr;
    for (const Candidate &candidate : std::as_const(m_candidates)) {
        if (candidate.transport->connectionState() == ZintuTransportInterface::ConnectionStateConnected) {
            alternative = candidate.transport;
            break;
        }
    }

    // The link above goes down in every case: another transport is another
    // server session, which needs its own handshake and certificate check.
    emit currentConnectionChanged();
    emit connectedChanged(false);

    // The receivers above may have changed the host or the race.
    if (alternative && m_currentHost && !m_currentTransport && candidateIndex(alternative) >= 0) {
        qCInfo(dcZintuConnection) << "Alternative connection is still up. Roaming to:" << alternative->url().toString();
        m_currentTransport = alternative;
        // Its session starts now: the handshake gets its whole time.
        m_candidates[candidateIndex(alternative)].started.start();
        if (m_readingPaused)
            alternative->setReadingPaused(true);
        emit currentConnectionChanged();
        emit connectedChanged(true);
    } else {
        qCInfo(dcZintuConnection) << "Disconnected.";
    }

    if (!m_currentHost || m_connectionStatus == ConnectionStatusSslUntrusted || m_waitingForUser)
        return;
    if (!m_reconnectTimer.isActive()) {
        qCInfo(dcZintuConnection) << "Trying to reconnect after disconnect...";
        startReconnectTimer();
    }
}

void ZintuConnection::onDataAvailable(ZintuTransportInterface *transport, const QByteArray &data)
{
    if (transport != m_currentTransport) {
        qCDebug(dcZintuConnection) << "Received data from a transport that is not the current one:"
                                   << transport->url().toString();
        return;
    }
    emit dataAvailable(data);
}

bool ZintuConnection::isInBackground(Qt::ApplicationState state)
{
    return state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
}

void ZintuConnection::onApplicationStateChanged(Qt::ApplicationState state)
{
    qCDebug(dcZintuConnection) << "Application state changed to:" << state;
    const Qt::ApplicationState previous = std::exchange(m_applicationState, state);
    if (isInBackground(state)) {
        // What runs now may hang on a network that is gone by the return.
        for (Candidate &candidate : m_candidates)
            candidate.stale = true;
        return;
    }
    if (state != Qt::ApplicationActive || !isInBackground(previous))
        return;

    // Back from the background. Closing the stale attempts lets the race
    // start afresh; attempts started since (and the first ones at start-up,
    // when the window becomes active) go on.
    resetReconnectDelay();
    const QList<Candidate> candidates = m_candidates;
    for (const Candidate &candidate : candidates) {
        if (candidate.stale && candidate.transport != m_currentTransport && candidateIndex(candidate.transport) >= 0)
            candidate.transport->disconnect();
    }
}

void ZintuConnection::onReconnectTimeout()
{
    followCountdown();
    if (!m_currentHost || m_currentTransport || m_waitingForUser)
        return;
    // Each retry that fails makes the next one wait twice as long.
    m_reconnectDelay = std::min(m_reconnectDelay * 2, reconnectDelayCap());
    qCInfo(dcZintuConnection) << "Reconnecting...";
    connectInternal(m_currentHost);
}

void ZintuConnection::onAvailableBearerTypesUpdated()
{
    if (!m_currentHost) {
        qCInfo(dcZintuConnection) << "No current host... Nothing to do...";
        return;
    }
    if (m_currentTransport || m_waitingForUser)
        return;
    qCInfo(dcZintuConnection) << "There's a host but no connection. Trying to connect now...";
    connectInternal(m_currentHost);
}

void ZintuConnection::hostConnectionsUpdated()
{
    if (m_currentTransport || !m_currentHost || m_waitingForUser)
        return;
    qCInfo(dcZintuConnection) << "Possible connections for host" << m_currentHost->name() << "updated.";
    connectInternal(m_currentHost);
}

void ZintuConnection::onCurrentHostDestroyed()
{
    // The guarded pointer is already empty here; the host's connections go
    // with it, so nothing of the race may stay.
    discardAllTransports();
    m_trustedCertificates.clear();
    emit currentHostChanged();
    qCInfo(dcZintuConnection) << "Current host cleared. Not connecting.";
}

bool ZintuConnection::isTlsError(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::SslHandshakeFailedError || error == QAbstractSocket::SslInternalError
           || error == QAbstractSocket::SslInvalidUserDataError;
}

bool ZintuConnection::isProxyError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ProxyAuthenticationRequiredError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyProtocolError:
        return true;
    default:
        return false;
    }
}

ZintuConnection::ConnectionStatus ZintuConnection::statusForSocketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return ConnectionStatusConnectionRefused;
    case QAbstractSocket::RemoteHostClosedError:
        return ConnectionStatusRemoteHostClosed;
    case QAbstractSocket::HostNotFoundError:
        return ConnectionStatusHostNotFound;
    case QAbstractSocket::SocketTimeoutError:
        return ConnectionStatusTimeout;
    case QAbstractSocket::NetworkError:
        return ConnectionStatusBearerFailed;
    case QAbstractSocket::SslHandshakeFailedError:
        return ConnectionStatusSslUntrusted;
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return ConnectionStatusSslError;
    default:
        return ConnectionStatusUnknownError;
    }
}
