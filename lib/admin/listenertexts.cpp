/*
 * Supplies the sentences around changing listeners and the starting choice for a new one's
 * encryption. The texts depend on the arguments alone; exposureText() leaves the reading of
 * addresses to ListenerAddress. encryptionOffered() is the one method that looks at the server's
 * configuration, and it takes an encrypted listener or session as evidence that the server can
 * encrypt.
 */
#include "admin/listenertexts.h"

#include "admin/listeneraddress.h"
#include "admin/serverconfiguration.h"
#include "admin/serverconfigurations.h"
#include "admin/webserverconfigurations.h"
#include "admin/zintuconfiguration.h"

#include <QHash>

ListenerTexts::ListenerTexts(QObject *parent)
    : QObject(parent)
{
}

QString ListenerTexts::refusalText(const QString &configurationError) const
{
    // Built once, at the first call. The table holds untranslated source texts, marked for the
    // translation tools, and tr() runs at each lookup, so a change of language still takes effect.
    static const QHash<QString, const char *> reasons = {
            {QStringLiteral("ConfigurationErrorInvalidId"), QT_TR_NOOP("the server does not have it (any more).")},
            {QStringLiteral("ConfigurationErrorInvalidPort"), QT_TR_NOOP("the port cannot be used.")},
            {QStringLiteral("ConfigurationErrorInvalidHostAddress"), QT_TR_NOOP("the address is not valid.")},
            {QStringLiteral("ConfigurationErrorInvalidParameter"), QT_TR_NOOP("one of the values is not valid.")},
            {QStringLiteral("ConfigurationErrorInvalidConfiguration"), QT_TR_NOOP("the settings are not valid.")},
            {QStringLiteral("ConfigurationErrorInvalidCertificate"),
             QT_TR_NOOP("the server has no certificate for encryption.")}};
    // No reason to give: no error, or a refusal without a key.
    if (configurationError.isEmpty() || configurationError == QLatin1String("ConfigurationErrorNoError")
        || configurationError == QLatin1String("ConfigurationErrorUnknown"))
        return QString();
    // An unlisted key gives a null pointer, which selects the general sentence.
    const char *reason = reasons.value(configurationError);
    return reason ? tr(reason) : tr("the server gave a reason this app does not know.");
}

QString ListenerTexts::inUseText(const QString &kind) const
{
    // The proxy's text speaks of switching off, the other of deleting; any other kind, even an
    // unknown one, gets the latter.
    if (kind == QLatin1String("tunnelProxy"))
        return tr("This app reaches the server through the remote proxy, so the remote connection stays on. "
                  "Connect to the server in its own network first, then switch it off.");
    return tr("This app is connected to the server through this listener, so it cannot be deleted or cut off "
              "from here. Connect through another listener first.");
}

QString ListenerTexts::exposureText(const QString &address, bool authenticationEnabled, bool sslEnabled) const
{
    // Tested first: where nobody outside can connect, a missing login or missing encryption is not
    // worth a warning.
    if (ListenerAddress::isLoopback(address))
        return QString();
    // A blank address counts as listening everywhere, so the second sentence is never left without
    // an address.
    QString text = ListenerAddress::listensEverywhere(address)
            ? tr("Open to every network the server is on.")
            : tr("Open to the network of %1.").arg(address.trimmed());
    if (!authenticationEnabled)
        text += QLatin1Char(' ') + tr("Anyone there can use the server without a login.");
    if (!sslEnabled)
        text += QLatin1Char(' ') + tr("What passes is not encrypted.");
    return text;
}

bool ListenerTexts::encryptionOffered(ZintuConfiguration *configuration, bool sessionEncrypted)
{
    // An encrypted session is proof enough, so this works even before a configuration is at hand.
    if (sessionEncrypted)
        return true;
    if (!configuration)
        return false;
    // All four are held as ServerConfigurations pointers, so one loop can walk them.
    const QList<const ServerConfigurations *> lists{
            configuration->tcpServerConfigurations(), configuration->webSocketServerConfigurations(),
            configuration->webServerConfigurations(), configuration->mqttServerConfigurations()};
    for (const ServerConfigurations *list : lists) {
        // A null list is skipped by the loop condition, a null entry by the test inside.
        for (int row = 0; list && row < list->rowCount(); ++row) {
            if (list->get(row) && list->get(row)->sslEnabled())
                return true;
        }
    }
    // Lack of evidence, not proof: a server that could encrypt but has only plain listeners ends
    // here too.
    return false;
}
