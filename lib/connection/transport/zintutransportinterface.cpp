/*
 * Gives a transport its fallback behaviour: settings are dropped, and queries report no
 * encryption, proxy, pending stage or error text. No state is kept here, so a transport with such
 * a feature must override the matching method.
 */
#include "zintutransportinterface.h"

ZintuTransportInterface::ZintuTransportInterface(QObject *parent)
    : QObject(parent)
{
}

ZintuTransportInterface::~ZintuTransportInterface() = default;

// Without an override the caller's acceptance of these errors goes nowhere.
void ZintuTransportInterface::ignoreSslErrors(const QList<QSslError> &errors)
{
    Q_UNUSED(errors)
}

bool ZintuTransportInterface::isEncrypted() const
{
    return false;
}

QSslCertificate ZintuTransportInterface::serverCertificate() const
{
    return QSslCertificate(QByteArray());
}

bool ZintuTransportInterface::awaitingTlsHandshake() const
{
    return false;
}

bool ZintuTransportInterface::choosingRoute() const
{
    return false;
}

bool ZintuTransportInterface::awaitingProxy() const
{
    return false;
}

void ZintuTransportInterface::setMaximumMessageSize(qint64 size)
{
    Q_UNUSED(size)
}

void ZintuTransportInterface::setWriteLimit(qint64 bytes)
{
    Q_UNUSED(bytes)
}

// Resuming also returns false: the result tells whether pausing is supported, not whether reading
// is paused.
bool ZintuTransportInterface::setReadingPaused(bool paused)
{
    Q_UNUSED(paused)
    return false;
}

// No peerAnswered() follows from here.
bool ZintuTransportInterface::probePeer()
{
    return false;
}

QString ZintuTransportInterface::proxyName() const
{
    return QString();
}

QString ZintuTransportInterface::errorText() const
{
    return QString();
}

QString ZintuTransportInterface::refusedUpgrade() const
{
    return QString();
}
