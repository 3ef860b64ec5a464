/*
 * Finds the highest numbered policy folder under a root, reads its text in the user's language and
 * keeps the accepted version in QSettings. The folders are scanned once, in the constructor;
 * text(), due() and accept() all work from the version found there.
 */
#include "utils/privacypolicyhelper.h"

#include "startup/applicationloggingcategories.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQmlEngine>
#include <QSettings>

namespace {
const QString acceptedKey = QStringLiteral("privacyPolicy/acceptedVersion");
}

PrivacyPolicyHelper::PrivacyPolicyHelper(const QString &root, QObject *parent)
    : QObject(parent),
      m_root(root)
{
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders) {
        bool ok = false;
        const int version = folder.toInt(&ok, 10);
        // Compared as numbers, so folder 10 wins over 9; a name like "2a" fails the conversion and
        // is skipped.
        if (ok && version > m_version)
            m_version = version;
    }
    if (m_version < 0)
        qCWarning(dcApplication).noquote() << "Privacy policy directory not found." << root + "<version>/ expected.";
    else
        qCDebug(dcApplication) << "Using privacy policy version" << m_version;
}

PrivacyPolicyHelper *PrivacyPolicyHelper::instance()
{
    static PrivacyPolicyHelper *helper = new PrivacyPolicyHelper();
    return helper;
}

QObject *PrivacyPolicyHelper::qmlProvider(QQmlEngine *, QJSEngine *)
{
    // Process-wide: an engine must not delete it when it goes.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

int PrivacyPolicyHelper::version() const
{
    return m_version;
}

QString PrivacyPolicyHelper::text() const
{
    const QString locale = QLocale().name();
    // The root must end with a slash, as none is added here.
    const QString pattern = m_root + QStringLiteral("%1/privacypolicy-%2.md");
    QString fileName;
    // For de_AT this tries de_AT, then de, then en_US; the first existing file wins.
    for (const QString &language : {locale, locale.section(QLatin1Char('_'), 0, 0), QStringLiteral("en_US")}) {
        const QString candidate = pattern.arg(m_version).arg(language);
        qCDebug(dcApplication) << "Trying Privacy policy at" << candidate;
        if (QFile::exists(candidate)) {
            fileName = candidate;
            break;
        }
    }
    QFile file(fileName);
    // With no candidate found the name is empty, the open fails and the caller gets an empty text.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(dcApplication) << "Cannot open privacy policy file for reading:" << fileName;
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

int PrivacyPolicyHelper::acceptedVersion() const
{
    // Nothing stored reads as 0, so a policy is due from version 1 on.
    return QSettings().value(acceptedKey, 0).toInt();
}

bool PrivacyPolicyHelper::due() const
{
    return m_version > acceptedVersion();
}

void PrivacyPolicyHelper::accept()
{
    if (acceptedVersion() == m_version)
        return;
    QSettings().setValue(acceptedKey, m_version);
    emit acceptedVersionChanged();
}
