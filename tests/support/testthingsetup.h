#ifndef TESTTHINGSETUP_H
#define TESTTHINGSETUP_H

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class SampleHome;
class TestServer;

// Adding, pairing and discovering things over the test server's home:
//   - "Integrations.AddThing" (by class or by descriptor) lists a new thing
//     in the home and is followed by "Integrations.ThingAdded"; with
//     setThingInAddReply() the reply carries the "thing" too, and with
//     setNotifyBeforeReply() the notification goes out first;
//   - "Integrations.PairThing" (by class, descriptor or thing) opens a
//     transaction that answers with the class's "setupMethod", a display
//     message and, for OAuth, an "oAuthUrl";
//   - "Integrations.ConfirmPairing" checks the secret of the method (pin,
//     user name and password, OAuth address; a push button takes any),
//     refuses a wrong one with "ThingErrorAuthenticationFailure" and adds
//     the thing otherwise; an unknown transaction is refused;
//   - "Integrations.DiscoverThings" answers with the descriptors set for
//     the class: by default a new wallbox with "params" and the garage
//     wallbox (already added, with its "thingId") with "deviceParams", and
//     a PIN socket.
class TestThingSetup
{
public:
    static const QString pin;
    static const QString username;
    static const QString password;
    // The sign-in page that an OAuth pairing names, unless set otherwise.
    static const QString oAuthUrl;
    // The address the sign-in ends on, which completes an OAuth pairing.
    static const QString oAuthDoneUrl;

    explicit TestThingSetup(TestServer *server);

    // The thing classes of the set-up (read from samplehome/setuphome.json):
    // "samplePinSocket" (PIN, discovery with a "timeout" param),
    // "sampleButtonBridge" (push button), "sampleCloudAccount" (user and
    // password), "sampleWeatherService" (OAuth), "sampleMailNotifier" (just
    // add; a password, a choice, limits and the other input types),
    // "sampleAutoSensor" (created only by the server), "sampleAutoGateway"
    // (by the server or by hand), "sampleChargerGateway" (only provides
    // chargers), "sampleWeakPlug" (weak discovery); and a plugin without
    // params, "Sample cloud".
    static void addSetupHome(SampleHome &home);

    // The sign-in page that the OAuth pairings name from now on.
    void setSignInUrl(const QString &url) { m_signInUrl = url; }
    QString signInUrl() const { return m_signInUrl; }
    void setThingInAddReply(bool thingInAddReply) { m_thingInAddReply = thingInAddReply; }
    void setNotifyBeforeReply(bool notifyBeforeReply) { m_notifyBeforeReply = notifyBeforeReply; }
    // The descriptors that a discovery for the class finds, in the wire form.
    void setDescriptors(const QUuid &thingClassId, const QVariantList &descriptors);
    static QVariantMap descriptor(const QUuid &id, const QUuid &thingClassId, const QString &title,
                                  const QVariantList &params, const QUuid &thingId = QUuid());

private:
    struct Pairing
    {
        QVariantMap thingClass;
        QString name;
        QVariantList params;
    };

    void installAdding();
    void installPairing();
    void installDiscovery();
    // Those set for the class, else the defaults.
    QVariantList descriptorsOf(const QUuid &thingClassId) const;
    // Lists a new thing of that class in the home and returns it.
    QVariantMap addToHome(const QVariantMap &thingClass, const QString &name, const QVariantList &params);
    QVariantMap thingClassById(const QVariant &thingClassId) const;
    QVariantMap descriptorById(const QVariant &descriptorId) const;

    TestServer *m_server;
    QString m_signInUrl = oAuthUrl;
    bool m_thingInAddReply = false;
    bool m_notifyBeforeReply = false;
    QHash<QUuid, QVariantList> m_descriptors;
    QHash<QUuid, Pairing> m_pairings;
};

#endif // TESTTHINGSETUP_H
