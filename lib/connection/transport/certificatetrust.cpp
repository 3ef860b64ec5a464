/*
 * Sorts the faults of a TLS handshake into harmless, mendable and fatal ones and weighs them
 * against the pin. decide() passes each error through kindOf(), gives up at a fatal one and
 * gathers the mendable ones as findings; the pin counts only once the whole list has been read.
 * text() words such findings for the user. Nothing is kept between calls.
 */
#include "connection/transport/certificatetrust.h"

#include <QCoreApplication>
#include <QSslCertificate>

namespace {

enum class Kind { Harmless, Problem, Fatal };

// Harmless: what every home server's certificate shows, decided by the
// pinning after the handshake as ever. Problem: what a pin or the user's
// answer can vouch for.
Kind kindOf(QSslError::SslError error, CertificateTrust::Problem *problem)
{
    switch (error) {
    case QSslError::NoError:
    case QSslError::HostNameMismatch:
    case QSslError::SelfSignedCertificate:
    case QSslError::CertificateUntrusted:
        return Kind::Harmless;
    case QSslError::CertificateExpired:
        *problem = CertificateTrust::Problem::Expired;
        return Kind::Problem;
    case QSslError::CertificateNotYetValid:
        *problem = CertificateTrust::Problem::NotYetValid;
        return Kind::Problem;
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::SelfSignedCertificateInChain:
        *problem = CertificateTrust::Problem::UnknownAuthority;
        return Kind::Problem;
    // Any error not named above is fatal, so one that is new to this list refuses the server until
    // it is sorted in here.
    default:
        return Kind::Fatal;
    }
}

QString dateText(const QDateTime &date, const QLocale &locale)
{
    // Local time comes before the cut to a date: an expiry at 23:30 UTC reads as the next day for
    // a user two hours ahead.
    return locale.toString(date.toLocalTime().date(), QLocale::LongFormat);
}

} // namespace

CertificateTrust::Decision CertificateTrust::decide(const QList<QSslError> &errors, Pin pin)
{
    Decision decision;
    for (const QSslError &error : errors) {
        Problem problem = Problem::UnknownAuthority;
        switch (kindOf(error.error(), &problem)) {
        case Kind::Harmless:
            break;
        case Kind::Fatal:
            // One fatal fault outweighs even Pin::Same and drops the findings gathered so far.
            return Decision{Verdict::Refuse, {}};
        case Kind::Problem: {
            QDateTime date;
            if (problem == Problem::Expired)
                date = error.certificate().expiryDate();
            else if (problem == Problem::NotYetValid)
                date = error.certificate().effectiveDate();
            const Finding finding{problem, date};
            // A chain may show one fault on several of its certificates.
            bool known = false;
            for (const Finding &earlier : std::as_const(decision.findings))
                known = known || earlier.problem == problem;
            // The first certificate to show a problem gives its date: of two expired ones, only
            // the earlier in the list is named.
            if (!known)
                decision.findings.append(finding);
            break;
        }
        }
    }

    // Harmless errors alone go on even with Pin::Other, since the pinning after the handshake
    // still compares. An expired certificate goes on with Same, gives ChangedPin with Other and
    // Ask with None.
    if (decision.findings.isEmpty() || pin == Pin::Same) {
        decision.verdict = Verdict::GoOn;
        decision.findings.clear();
    } else {
        decision.verdict = pin == Pin::Other ? Verdict::ChangedPin : Verdict::Ask;
    }
    return decision;
}

QString CertificateTrust::text(const QList<Finding> &findings, const QLocale &locale, const QDateTime &now)
{
    QStringList sentences;
    bool aboutDates = false;
    for (const Finding &finding : findings) {
        switch (finding.problem) {
        case Problem::Expired:
            sentences.append(QCoreApplication::translate("CertificateTrust", "It expired on %1.")
                                     .arg(dateText(finding.date, locale)));
            aboutDates = true;
            break;
        case Problem::NotYetValid:
            sentences.append(QCoreApplication::translate("CertificateTrust", "It is not valid before %1.")
                                     .arg(dateText(finding.date, locale)));
            aboutDates = true;
            break;
        case Problem::UnknownAuthority:
            sentences.append(QCoreApplication::translate(
                    "CertificateTrust", "It was issued by a certificate authority this device does not know."));
            break;
        }
    }
    // Said once, after all the findings, however many of them are about dates.
    if (aboutDates) {
        sentences.append(QCoreApplication::translate("CertificateTrust", "This device's clock says it is %1.")
                                 .arg(dateText(now, locale)));
    }
    return sentences.join(QLatin1Char(' '));
}
