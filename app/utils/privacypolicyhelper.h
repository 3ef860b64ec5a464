#ifndef PRIVACYPOLICYHELPER_H
#define PRIVACYPOLICYHELPER_H

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// The newest privacy policy carried in the resources, one folder per version
// holding one Markdown file per language, and its text in the user's
// language (else in US English). The interface compares version with the
// version the user accepted.
class PrivacyPolicyHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int version READ version CONSTANT)
    Q_PROPERTY(QString text READ text)

public:
    // The folders are looked for under root, ":/privacypolicy/" in the
    // program.
    explicit PrivacyPolicyHelper(const QString &root = QStringLiteral(":/privacypolicy/"), QObject *parent = nullptr);

    static PrivacyPolicyHelper *instance();
    static QObject *qmlProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    // -1 when the resources hold none.
    int version() const;
    // Read anew on every call; empty when there is no file.
    QString text() const;

private:
    QString m_root;
    int m_version = -1;
};

#endif // PRIVACYPOLICYHELPER_H
