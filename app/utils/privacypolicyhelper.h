#ifndef PRIVACYPOLICYHELPER_H
#define PRIVACYPOLICYHELPER_H

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// The newest privacy policy carried in the resources, one folder per version
// holding one Markdown file per language, and its text in the user's
// language (else in US English), and the version the user accepted, kept
// in the settings: the interface asks while the newest is not accepted.
class PrivacyPolicyHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int version READ version CONSTANT)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(int acceptedVersion READ acceptedVersion NOTIFY acceptedVersionChanged)
    Q_PROPERTY(bool due READ due NOTIFY acceptedVersionChanged)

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

    // Read from the settings on every call, 0 when none was accepted. Read
    // here rather than by the interface's own settings type, which reads
    // its defaults once any write of the program's settings has failed.
    int acceptedVersion() const;
    bool due() const;
    // The user accepted the newest version.
    Q_INVOKABLE void accept();

signals:
    void acceptedVersionChanged();

private:
    QString m_root;
    int m_version = -1;
};

#endif // PRIVACYPOLICYHELPER_H
