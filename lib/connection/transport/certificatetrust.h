#ifndef CERTIFICATETRUST_H
#define CERTIFICATETRUST_H

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QSslError>
#include <QString>

// What a TLS handshake does with the faults it found in a server's
// certificate. A home server has no certificate that a public authority
// vouches for: its own, self-signed one, one from the household's own
// authority, or one whose dates a device without a real-time clock cannot
// judge. Such faults do not make a server untrustworthy; whether it is the
// server the user trusts is told by the certificate pinned for it. Faults
// that no pin can mend (a forged signature, a revoked certificate) refuse
// the server.
class CertificateTrust
{
public:
    // What is pinned for the server, measured against the certificate shown.
    enum class Pin {
        // Nothing, or the server is not known yet (an address typed in).
        None,
        // This very certificate: pinned before, or trusted by the user.
        Same,
        // Another certificate.
        Other,
    };

    enum class Verdict {
        // Go on with the handshake; the pinning after it decides.
        GoOn,
        // Stop and ask the user, naming the problems; nothing is retried
        // until the user answers.
        Ask,
        // Stop: another certificate is pinned for the server, which the
        // user answers as for any changed certificate.
        ChangedPin,
        // Stop for good: no pin or answer can mend these faults.
        Refuse,
    };

    enum class Problem {
        Expired,
        NotYetValid,
        UnknownAuthority,
    };

    struct Finding {
        Problem problem = Problem::UnknownAuthority;
        // The end of the validity for Expired, its start for NotYetValid.
        QDateTime date;
        bool operator==(const Finding &other) const { return problem == other.problem && date == other.date; }
    };

    struct Decision {
        Verdict verdict = Verdict::Refuse;
        // Each problem once, in the order of the errors; only for Ask and
        // ChangedPin.
        QList<Finding> findings;
    };

    static Decision decide(const QList<QSslError> &errors, Pin pin);

    // The problems as one sentence for a person, dates in the locale's long
    // form: "It expired on …", "It is not valid before …", "It was issued by
    // a certificate authority this device does not know."
    // A finding about dates adds what this device's clock says, now: a
    // device whose clock was never set is the usual cause.
    static QString text(const QList<Finding> &findings, const QLocale &locale = QLocale(),
                        const QDateTime &now = QDateTime::currentDateTime());
};

Q_DECLARE_METATYPE(CertificateTrust::Decision)

#endif // CERTIFICATETRUST_H
