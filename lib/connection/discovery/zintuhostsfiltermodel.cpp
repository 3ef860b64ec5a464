/*
 * Narrows the known hosts to those worth offering. The discovery object supplies the hosts, the
 * JSON-RPC client the bearers this device has, and two flags switch off one test each.
 * filterAcceptsRow() judges a host from these inputs, so the client and flag setters call
 * refilter(), as do later changes to a host or to the available bearers.
 */
#include "zintuhostsfiltermodel.h"

#include "connection/session/jsonrpcclient.h"
#include "connection/discovery/zintudiscovery.h"
#include "connection/hosts/zintuhosts.h"

ZintuHostsFilterModel::ZintuHostsFilterModel(QObject *parent)
    : ObjectListProxy(parent)
{
}

ZintuDiscovery *ZintuHostsFilterModel::discovery() const
{
    return m_discovery;
}

void ZintuHostsFilterModel::setDiscovery(ZintuDiscovery *discovery)
{
    if (m_discovery == discovery)
        return;
    // Without this the previous host list would go on triggering refilter(). On the first call the
    // handle is still empty and disconnecting it does nothing.
    disconnect(m_hostChangedConnection);
    m_discovery = discovery;
    // Needs m_discovery to be set already, since filterAcceptsRow() looks its hosts up there;
    // otherwise rows could be checked against the previous list.
    setSourceList(discovery ? discovery->zintuHosts() : nullptr);
    emit discoveryChanged();
    if (discovery)
        m_hostChangedConnection = connect(discovery->zintuHosts(), &ZintuHosts::hostChanged, this,
                                          &ZintuHostsFilterModel::refilter);
}

JsonRpcClient *ZintuHostsFilterModel::jsonRpcClient() const
{
    return m_jsonRpcClient;
}

void ZintuHostsFilterModel::setJsonRpcClient(JsonRpcClient *jsonRpcClient)
{
    if (m_jsonRpcClient == jsonRpcClient)
        return;
    disconnect(m_bearersChangedConnection);
    m_jsonRpcClient = jsonRpcClient;
    emit jsonRpcClientChanged();
    if (jsonRpcClient)
        m_bearersChangedConnection = connect(jsonRpcClient, &JsonRpcClient::availableBearerTypesChanged, this,
                                             &ZintuHostsFilterModel::refilter);
    refilter();
}

bool ZintuHostsFilterModel::showUnreachableBearers() const
{
    return m_showUnreachableBearers;
}

void ZintuHostsFilterModel::setShowUnreachableBearers(bool show)
{
    if (m_showUnreachableBearers == show)
        return;
    m_showUnreachableBearers = show;
    emit showUnreachableBearersChanged();
    refilter();
}

bool ZintuHostsFilterModel::showUnreachableHosts() const
{
    return m_showUnreachableHosts;
}

void ZintuHostsFilterModel::setShowUnreachableHosts(bool show)
{
    if (m_showUnreachableHosts == show)
        return;
    m_showUnreachableHosts = show;
    emit showUnreachableHostsChanged();
    refilter();
}

ZintuHost *ZintuHostsFilterModel::get(int index) const
{
    return ObjectListProxy::get(index);
}

// The bearer test and the online test look at the connections separately, so a host can pass one
// through its first connection and the other through its second. A host without connections fails
// either test.
bool ZintuHostsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (!m_discovery)
        return false;
    ZintuHost *host = m_discovery->zintuHosts()->get(sourceRow);
    if (!host)
        return false;
    Connections *connections = host->connections();

    if (m_jsonRpcClient && !m_showUnreachableBearers) {
        const ZintuConnection::BearerTypes available = m_jsonRpcClient->availableBearerTypes();
        bool reachable = false;
        for (int i = 0; i < connections->rowCount() && !reachable; ++i)
            reachable = ZintuConnection::isConnectionBearerAvailable(connections->get(i)->bearerType(), available);
        if (!reachable)
            return false;
    }

    if (m_showUnreachableHosts)
        return true;
    // A manual connection counts as online, so a host that has one passes here without any report
    // from discovery.
    for (int i = 0; i < connections->rowCount(); ++i) {
        if (connections->get(i)->online())
            return true;
    }
    return false;
}
