#ifndef REPORTPROFILEFORM_H
#define REPORTPROFILEFORM_H

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class ReportProfile;

// What the report-profile editor and the profiles list send: the things
// chosen for a profile, the recipients typed as one text, and a profile's
// values as the server takes them with some changed.
class ReportProfileForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList selectedThingIds READ selectedThingIds NOTIFY selectedThingIdsChanged)

public:
    explicit ReportProfileForm(QObject *parent = nullptr);

    QStringList selectedThingIds() const;

    // Starts from the things the profile names (none without a profile).
    Q_INVOKABLE void load(ReportProfile *profile);
    Q_INVOKABLE void choose(const QString &thingId, bool chosen);
    Q_INVOKABLE bool isChosen(const QString &thingId) const;

    // The addresses of a text that separates them by commas, semicolons or
    // white space.
    Q_INVOKABLE static QStringList recipients(const QString &text);
    // The profile's values as the server takes them, with changes (keys of
    // the wire object) put over them; empty without a profile.
    Q_INVOKABLE static QVariantMap profileMap(ReportProfile *profile, const QVariantMap &changes = {});

signals:
    void selectedThingIdsChanged();

private:
    QStringList m_selectedThingIds;
};

#endif // REPORTPROFILEFORM_H
