#ifndef STYLECONTROLLER_H
#define STYLECONTROLLER_H

#include <QFont>
#include <QObject>
#include <QStringList>

// Knows the visual styles the program carries (one folder each under the
// styles root), which one the user chose (the setting "style"), and can be
// locked to one style from the command line. A chosen style takes effect at
// the next start, since the interface's controls take their style only before
// the first document loads.
class StyleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentStyle READ currentStyle WRITE setCurrentStyle NOTIFY currentStyleChanged)
    // Neither changes while the interface runs: the styles are resources, and
    // start-up locks the controller before the first document loads.
    Q_PROPERTY(QStringList allStyles READ allStyles CONSTANT)
    Q_PROPERTY(bool locked READ locked CONSTANT)
    // Whether the settings hold a style the user chose. Without one the
    // default style applies, which follows the platform's dark mode unless
    // the "default-style" option names one: the interface offers this as
    // following the system.
    Q_PROPERTY(bool styleChosen READ styleChosen NOTIFY currentStyleChanged)

public:
    explicit StyleController(const QString &defaultStyle, QObject *parent = nullptr);
    // stylesRoot: the folder holding one folder per style.
    StyleController(const QString &defaultStyle, const QString &stylesRoot, QObject *parent = nullptr);

    static QString defaultStylesRoot();

    QString currentStyle() const;
    void setCurrentStyle(const QString &style);

    // Sorted by name.
    QStringList allStyles() const;

    void lockToStyle(const QString &style);
    bool locked() const;

    bool styleChosen() const;
    // Forgets the chosen style, so that the default one applies from the
    // next start; refused while locked.
    Q_INVOKABLE void followDefaultStyle();

    Q_INVOKABLE void setSystemFont(const QFont &font);

signals:
    void currentStyleChanged();

private:
    QString m_defaultStyle;
    QString m_stylesRoot;
    bool m_locked = false;
};

#endif // STYLECONTROLLER_H
