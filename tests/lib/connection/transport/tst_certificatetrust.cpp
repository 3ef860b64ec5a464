// Which certificate faults go on to the pinning, which wait for the user's
// word, and which refuse the server; and how the faults read in words.

#include "connection/transport/certificatetrust.h"

#include "testcertificates.h"

#include <QtTest>

using Errors = QList<QSslError::SslError>;
using Pin = CertificateTrust::Pin;
using Verdict = CertificateTrust::Verdict;
using Problem = CertificateTrust::Problem;
using Problems = QList<CertificateTrust::Problem>;

// Test data columns store their values as variants, which need the enum known to the meta-type
// system. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(CertificateTrust::Pin)
Q_DECLARE_METATYPE(CertificateTrust::Verdict)

class TestCertificateTrust : public QObject
{
    Q_OBJECT

private slots:
    // Rows give the TLS errors, how the shown certificate relates to the pinned one, and the
    // expected outcome. Problems are listed only where the verdict is Ask or ChangedPin; GoOn and
    // Refuse come with an empty list.
    void faultsAndPinDecide_data()
    {
        QTest::addColumn<Errors>("errors");
        QTest::addColumn<Pin>("pin");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<Problems>("problems");

        const Errors selfSigned{QSslError::SelfSignedCertificate};
        // The self-signed error adds no problem of its own: with nothing pinned, this pair is
        // expected to yield Expired alone.
        const Errors expired{QSslError::SelfSignedCertificate, QSslError::CertificateExpired};
        // The self-signed error comes second here and first in the list above, so its position
        // must not matter.
        const Errors notYetValid{QSslError::CertificateNotYetValid, QSslError::SelfSignedCertificate};
        // Two errors with one meaning: the rows below expect a single UnknownAuthority from the
        // pair, not one for each error.
        const Errors privateAuthority{QSslError::UnableToGetLocalIssuerCertificate,
                                      QSslError::UnableToVerifyFirstCertificate};
        const Errors fullChain{QSslError::SelfSignedCertificateInChain};

        // What every home server shows: the pinning after the handshake
        // decides, whatever is pinned (a changed one included).
        for (Pin pin : {Pin::None, Pin::Same, Pin::Other}) {
            // Names the pin state in the row's title, so that the three passes of the loop give
            // distinct rows.
            const QByteArray suffix = pin == Pin::None ? "nothing pinned" : pin == Pin::Same ? "pinned" : "another pinned";
            QTest::newRow("self-signed, " + suffix) << selfSigned << pin << Verdict::GoOn << Problems();
            QTest::newRow("untrusted for another host, " + suffix)
                    << Errors{QSslError::CertificateUntrusted, QSslError::HostNameMismatch} << pin << Verdict::GoOn << Problems();
        }
        // An empty error list goes on even with nothing pinned; a missing pin alone is no reason
        // to ask.
        QTest::newRow("no errors") << Errors() << Pin::None << Verdict::GoOn << Problems();

        // Faults a pin vouches for: asked without one, passed with it, and
        // another pinned is a changed certificate.
        QTest::newRow("expired, nothing pinned") << expired << Pin::None << Verdict::Ask << Problems{Problem::Expired};
        QTest::newRow("expired, pinned") << expired << Pin::Same << Verdict::GoOn << Problems();
        // The problem is still listed beside ChangedPin, so the reason survives the stronger
        // verdict.
        QTest::newRow("expired, another pinned") << expired << Pin::Other << Verdict::ChangedPin << Problems{Problem::Expired};
        QTest::newRow("not yet valid, nothing pinned") << notYetValid << Pin::None << Verdict::Ask << Problems{Problem::NotYetValid};
        QTest::newRow("not yet valid, pinned") << notYetValid << Pin::Same << Verdict::GoOn << Problems();
        QTest::newRow("private authority, nothing pinned")
                << privateAuthority << Pin::None << Verdict::Ask << Problems{Problem::UnknownAuthority};
        QTest::newRow("private authority, pinned") << privateAuthority << Pin::Same << Verdict::GoOn << Problems();
        QTest::newRow("private authority, another pinned")
                << privateAuthority << Pin::Other << Verdict::ChangedPin << Problems{Problem::UnknownAuthority};
        // One issuer error by itself is enough for UnknownAuthority; it does not take the pair
        // used above.
        QTest::newRow("issuer missing") << Errors{QSslError::UnableToGetIssuerCertificate} << Pin::None << Verdict::Ask
                                        << Problems{Problem::UnknownAuthority};
        // Unlike a self-signed server certificate, a self-signed authority further up the chain
        // does not go straight on to the pinning but has to be asked about.
        QTest::newRow("self-signed authority in the chain")
                << fullChain << Pin::None << Verdict::Ask << Problems{Problem::UnknownAuthority};
        // Three errors give two problems: the host name mismatch adds none, and the others keep
        // the order in which the errors came.
        QTest::newRow("expired from a private authority, for another host")
                << Errors{QSslError::HostNameMismatch, QSslError::UnableToGetLocalIssuerCertificate, QSslError::CertificateExpired}
                << Pin::None << Verdict::Ask << Problems{Problem::UnknownAuthority, Problem::Expired};

        // Faults nothing mends, even with the certificate pinned.
        QTest::newRow("revoked") << Errors{QSslError::CertificateRevoked} << Pin::Same << Verdict::Refuse << Problems();
        QTest::newRow("bad signature") << Errors{QSslError::CertificateSignatureFailed} << Pin::None << Verdict::Refuse
                                       << Problems();
        // One fault beyond mending outweighs one the user could accept: the verdict is Refuse, not
        // Ask, and the expiry is not listed either.
        QTest::newRow("expired with a bad signature")
                << Errors{QSslError::CertificateExpired, QSslError::CertificateSignatureFailed} << Pin::None
                << Verdict::Refuse << Problems();
        QTest::newRow("not for a server") << Errors{QSslError::InvalidPurpose} << Pin::None << Verdict::Refuse << Problems();
        QTest::newRow("no certificate") << Errors{QSslError::NoPeerCertificate} << Pin::None << Verdict::Refuse << Problems();
    }

    void faultsAndPinDecide()
    {
        QFETCH(Errors, errors);
        QFETCH(Pin, pin);
        QFETCH(Verdict, verdict);
        QFETCH(Problems, problems);

        // These errors carry a code but no certificate, so the verdict has to follow from codes
        // and pin alone.
        QList<QSslError> sslErrors;
        for (QSslError::SslError error : errors)
            sslErrors.append(QSslError(error));
        const CertificateTrust::Decision decision = CertificateTrust::decide(sslErrors, pin);
        QCOMPARE(decision.verdict, verdict);
        // Only the kinds of problem are compared here, in order and number; the dates need real
        // certificates and have their own test.
        Problems found;
        for (const CertificateTrust::Finding &finding : decision.findings)
            found.append(finding.problem);
        QCOMPARE(found, problems);
    }

    // The dates come from the certificate the fault is about.
    void datesComeFromTheCertificate()
    {
        const TestCertificates::Identity expired = TestCertificates::expired();
        const TestCertificates::Identity early = TestCertificates::notYetValid();
        // Checked first, so that a certificate that could not be made fails here and not as a
        // puzzling wrong date below.
        QVERIFY(expired.isValid());
        QVERIFY(early.isValid());
        // The expiry is passed twice, around the other fault. Three errors must give two findings,
        // with the repeated one kept at its first place.
        const CertificateTrust::Decision decision = CertificateTrust::decide(
                {QSslError(QSslError::CertificateExpired, expired.certificate),
                 QSslError(QSslError::CertificateNotYetValid, early.certificate),
                 QSslError(QSslError::CertificateExpired, expired.certificate)},
                Pin::None);
        QCOMPARE(decision.verdict, Verdict::Ask);
        // Also guards the lines below, since at() must not be called with an index outside the
        // list.
        QCOMPARE(decision.findings.count(), 2);
        // For an expired certificate the date is the end of its validity, for one not yet valid
        // the start: 2 January 2020 and 1 January 2090, both at midnight UTC.
        QCOMPARE(decision.findings.at(0).date, QDateTime(QDate(2020, 1, 2), QTime(0, 0), Qt::UTC));
        QCOMPARE(decision.findings.at(1).date, QDateTime(QDate(2090, 1, 1), QTime(0, 0), Qt::UTC));
    }

    void theProblemsReadAsSentences_data()
    {
        QTest::addColumn<QList<CertificateTrust::Finding>>("findings");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");

        // Noon: the local date is the same in every time zone of the tests.
        const QDateTime expiry(QDate(2020, 1, 2), QTime(12, 0), Qt::UTC);
        const QDateTime start(QDate(2090, 1, 1), QTime(12, 0), Qt::UTC);
        // Closes the text wherever a finding has a date. The leading space separates it from the
        // sentence before.
        const QString clock = QStringLiteral(" This device's clock says it is Thursday, 1 January 1970.");
        using Findings = QList<CertificateTrust::Finding>;
        QTest::newRow("expired") << Findings{{Problem::Expired, expiry}} << "en_GB"
                                 << QStringLiteral("It expired on Thursday, 2 January 2020.") + clock;
        QTest::newRow("not yet valid") << Findings{{Problem::NotYetValid, start}} << "en_GB"
                                       << QStringLiteral("It is not valid before Sunday, 1 January 2090.") + clock;
        // No date is involved, so the device's clock is not mentioned.
        QTest::newRow("unknown authority") << Findings{{Problem::UnknownAuthority, QDateTime()}} << "en_GB"
                                           << "It was issued by a certificate authority this device does not know.";
        // Findings become sentences in list order, and the clock is named once at the end, after
        // both.
        QTest::newRow("both, in the order found")
                << Findings{{Problem::UnknownAuthority, QDateTime()}, {Problem::Expired, expiry}} << "en_GB"
                << QStringLiteral("It was issued by a certificate authority this device does not know. "
                                  "It expired on Thursday, 2 January 2020.") + clock;
        // The locale shapes only the weekday and date; the words around them stay English in this
        // test, also under de_DE.
        QTest::newRow("the user's locale") << Findings{{Problem::Expired, expiry}} << "de_DE"
                                           << "It expired on Donnerstag, 2. Januar 2020. "
                                              "This device's clock says it is Donnerstag, 1. Januar 1970.";
        // With no findings the text is empty, without even the sentence about the clock.
        QTest::newRow("nothing") << Findings() << "en_GB" << QString();
    }

    void theProblemsReadAsSentences()
    {
        QFETCH(QList<CertificateTrust::Finding>, findings);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The current time is passed in, so the expected clock sentence does not depend on the day
        // the test runs. It is noon for the same reason as the dates in the rows.
        const QDateTime now(QDate(1970, 1, 1), QTime(12, 0), Qt::UTC);
        QCOMPARE(CertificateTrust::text(findings, QLocale(locale), now), text);
    }
};

// A core application is enough, as the decision and its wording need no window system.
QTEST_GUILESS_MAIN(TestCertificateTrust)
#include "tst_certificatetrust.moc"
