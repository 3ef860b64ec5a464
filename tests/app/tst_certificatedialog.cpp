// The certificate question for the faults home servers really show (an
// expired or not yet valid certificate, one from the household's own
// authority), over TLS and secure WebSocket, with real clicks: the dialog
// names the fault, declining connects nothing, trusting connects and pins;
// the fingerprint wraps only between its byte pairs on a narrow screen.
//
// With ZINTU_SCREENSHOT_DIR set, the dialog is saved there for each fault.

#include "interfacetest.h"

#include "connection/session/certificatestore.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/tokenstore.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

class TestCertificateDialog : public InterfaceTest
{
    Q_OBJECT

private:
    JsonRpcClient *client() const
    {
        return qobject_cast<JsonRpcClient *>(hostView()->property("client").value<QObject *>());
    }

    static TestCertificates::Identity identityNamed(const QString &name)
    {
        if (name == QLatin1String("expired"))
            return TestCertificates::expired();
        if (name == QLatin1String("not-yet-valid"))
            return TestCertificates::notYetValid();
        return TestCertificates::fromPrivateAuthority(name == QLatin1String("intermediate"));
    }

    void connectTo(const QString &scheme)
    {
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        set(QStringLiteral("addressField"), "text",
            QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(server().port(scheme)));
        click(find(QStringLiteral("connectButton")));
    }

    // The pieces of the fingerprint in the order shown.
    static QList<QQuickItem *> fingerprintPieces(QObject *fingerprint)
    {
        QList<QQuickItem *> pieces;
        const QList<QQuickItem *> children = qobject_cast<QQuickItem *>(fingerprint)->childItems();
        for (QQuickItem *child : children) {
            if (child->objectName() == QLatin1String("fingerprintPiece"))
                pieces.append(child);
        }
        return pieces;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start());
        // A phone held upright: the fingerprint needs three lines.
        resize(400, 760);
    }

    void init()
    {
        QVERIFY(CertificateStore().remove(server().serverUuid()));
    }

    void theFaultIsNamedDecliningConnectsNothingTrustingConnects_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("problem");

        QTest::newRow("tls, expired") << "zintus" << "expired" << "It expired on";
        QTest::newRow("tls, not yet valid") << "zintus" << "not-yet-valid" << "It is not valid before";
        QTest::newRow("tls, private authority") << "zintus" << "authority"
                                                << "issued by a certificate authority this device does not know";
        QTest::newRow("websocket, private authority through an intermediate")
                << "wss" << "intermediate" << "issued by a certificate authority this device does not know";
        QTest::newRow("websocket, expired") << "wss" << "expired" << "It expired on";
    }

    void theFaultIsNamedDecliningConnectsNothingTrustingConnects()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, certificate);
        QFETCH(QString, problem);
        const TestCertificates::Identity identity = identityNamed(certificate);
        QVERIFY(identity.isValid());
        server().setIdentity(identity);

        connectTo(scheme);
        QObject *dialog = find(QStringLiteral("certificateDialog"), hostView());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(page(), QStringLiteral("problem"));
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Trust this server's certificate?"));
        QObject *problemLabel = find(QStringLiteral("certificateProblem"), dialog);
        QVERIFY(problemLabel);
        QVERIFY2(problemLabel->property("text").toString().contains(problem),
                 qPrintable(problemLabel->property("text").toString()));
        QCOMPARE(dialog->property("fingerprint").toString(),
                 QString::fromLatin1(identity.certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper()));
        shoot(QStringLiteral("certificate-") + certificate);

        // Declining connects nothing and says why, next to the way back.
        tap(find(QStringLiteral("rejectCertificateButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(page(), QStringLiteral("problem"));
        QVERIFY(find(QStringLiteral("problemText"))->property("text").toString().contains(problem));
        QVERIFY(client()->connection()->waitingForUser());
        QVERIFY(!client()->connected());
        QVERIFY(server().waitForNoConnections());
        QVERIFY(CertificateStore().load(server().serverUuid()).isEmpty());
        shoot(QStringLiteral("certificate-declined"));

        // Asked again, trusting it connects and pins it.
        tap(find(QStringLiteral("problemBackButton")));
        connectTo(scheme);
        QTRY_VERIFY(dialog->property("opened").toBool());
        tap(find(QStringLiteral("acceptCertificateButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QCOMPARE(CertificateStore().load(server().serverUuid()), identity.certificate.toPem());

        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void theFingerprintWrapsOnlyBetweenBytePairs()
    {
        server().setIdentity(TestCertificates::expired());
        connectTo(QStringLiteral("zintus"));
        QObject *dialog = find(QStringLiteral("certificateDialog"), hostView());
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto *fingerprint = qobject_cast<QQuickItem *>(find(QStringLiteral("certificateFingerprint"), dialog));
        QVERIFY(fingerprint);
        QQuickTest::qWaitForPolish(window());

        const QList<QQuickItem *> pieces = fingerprintPieces(fingerprint);
        QCOMPARE(pieces.count(), 32);
        QString shown;
        QList<qreal> lines;
        const QRegularExpression pair(QStringLiteral("^[0-9A-F]{2}:?$"));
        for (QQuickItem *piece : pieces) {
            const QString text = piece->property("text").toString();
            QVERIFY2(pair.match(text).hasMatch(), qPrintable(text));
            shown += text;
            // Each pair stays whole and inside the dialog.
            QVERIFY(piece->x() + piece->width() <= fingerprint->width() + 0.5);
            if (!lines.contains(piece->y()))
                lines.append(piece->y());
        }
        QCOMPARE(shown, dialog->property("fingerprint").toString());
        QVERIFY2(lines.count() > 1, "the fingerprint should need more than one line at this width");
        shoot(QStringLiteral("certificate-narrow"));

        tap(find(QStringLiteral("rejectCertificateButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        tap(find(QStringLiteral("problemBackButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    // Upright on a phone, both buttons show their whole words: the action
    // takes the width it needs rather than an equal share of the row.
    void theButtonsKeepTheirWordsOnAPhone()
    {
        server().setIdentity(TestCertificates::expired());
        connectTo(QStringLiteral("zintus"));
        QObject *dialog = find(QStringLiteral("certificateDialog"), hostView());
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickTest::qWaitForPolish(window());
        auto *reject = qobject_cast<QQuickItem *>(find(QStringLiteral("rejectCertificateButton"), dialog));
        auto *accept = qobject_cast<QQuickItem *>(find(QStringLiteral("acceptCertificateButton"), dialog));
        QVERIFY(reject && accept);
        for (QQuickItem *button : {reject, accept}) {
            QVERIFY2(button->width() >= button->implicitWidth() - 0.5,
                     qPrintable(QStringLiteral("%1 is %2 wide of its %3")
                                        .arg(button->property("text").toString())
                                        .arg(button->width())
                                        .arg(button->implicitWidth())));
        }
        // The safe button still at the left end, the action at the right.
        QVERIFY(reject->mapToScene(QPointF(0, 0)).x() < accept->mapToScene(QPointF(0, 0)).x());
        shoot(QStringLiteral("certificate-buttons-narrow"));

        tap(reject);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        tap(find(QStringLiteral("problemBackButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    // A typed address whose certificate the user trusts, answering as a
    // server that this device has signed in to: trusting the certificate
    // for the address is not trusting it as that server's, so a second
    // question names the server, and the sign-in goes only once it is
    // answered. The issuer's names are labelled as the issuer's.
    void theServerIsNamedBeforeItsSignInGoes()
    {
        const QString key = server().serverUuid().toString();
        TokenStore().addToken(key, "stored-token");
        server().setIdentity(TestCertificates::fromPrivateAuthority(false));
        server().clearRequests();
        connectTo(QStringLiteral("zintus"));
        QObject *dialog = find(QStringLiteral("certificateDialog"), hostView());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QObject *issuer = find(QStringLiteral("certificateIssuerHeading"), dialog);
        QVERIFY(issuer);
        QVERIFY(issuer->property("visible").toBool());
        QCOMPARE(issuer->property("text").toString(),
                 QStringLiteral("Issued by (the authority that signed this certificate):"));
        QVERIFY(find(QStringLiteral("certificateServer"), dialog)
                        ->property("text")
                        .toString()
                        .contains(server().url(QStringLiteral("zintus")).host()));
        tap(find(QStringLiteral("acceptCertificateButton")));

        const QString named = server().serverUuid().toString(QUuid::WithBraces);
        QTRY_VERIFY(dialog->property("opened").toBool() && dialog->property("serverUuid").toString() == named);
        const QString serverName = server().helloParams().value(QStringLiteral("name")).toString();
        QVERIFY2(find(QStringLiteral("certificateServer"), dialog)->property("text").toString().contains(serverName),
                 qPrintable(find(QStringLiteral("certificateServer"), dialog)->property("text").toString()));
        QVERIFY(server().waitForNoConnections());
        for (const TestServerRequest &hello : server().requests(QStringLiteral("JSONRPC.Hello")))
            QCOMPARE(hello.token, QString());
        shoot(QStringLiteral("certificate-server-named"));

        tap(find(QStringLiteral("acceptCertificateButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QCOMPARE(server().lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus")).token,
                 QStringLiteral("stored-token"));
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        TokenStore().removeToken(key);
    }
};

QTEST_MAIN(TestCertificateDialog)
#include "tst_certificatedialog.moc"
