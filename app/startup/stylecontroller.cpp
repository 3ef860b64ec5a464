#include "startup/stylecontroller.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QSettings>

namespace {
const QString styleKey = QStringLiteral("style");
}

// The controls' look comes from ":/qtquickcontrols2.conf" and the style's own
// "Style" singleton; Qt 6 refuses a folder path as a Quick Controls style, so
// the controller never hands one to QQuickStyle.

StyleController::StyleController(const QString &defaultStyle, QObject *parent)
    : StyleController(defaultStyle, defaultStylesRoot(), parent)
{
}

StyleController::StyleController(const QString &defaultStyle, const QString &stylesRoot, QObject *parent)
    : QObject(parent),
      m_defaultStyle(defaultStyle),
      m_stylesRoot(stylesRoot)
{
}

QString StyleController::defaultStylesRoot()
{
    return QStringLiteral(":/styles");
}

QString StyleController::currentStyle() const
{
    const QString stored = QSettings().value(styleKey, m_defaultStyle).toString();
    const QStringList styles = allStyles();
    if (styles.contains(stored))
        return stored;
    // Without any style folder there is nothing better than the default.
    return styles.isEmpty() ? m_defaultStyle : styles.first();
}

void StyleController::setCurrentStyle(const QString &style)
{
    if (m_locked) {
        qDebug() << "Ignoring style change request. Style is locked to" << currentStyle();
        return;
    }

    const QStringList styles = allStyles();
    if (!styles.contains(style)) {
        qWarning().nospace() << "No style named: " << style << ". Available styles are: "
                             << styles.join(QStringLiteral(", "));
        return;
    }

    QSettings settings;
    if (settings.value(styleKey) == style)
        return;
    settings.setValue(styleKey, style);
    emit currentStyleChanged();
}

QStringList StyleController::allStyles() const
{
    // Sorted: the resource system lists entries in no stable order.
    return QDir(m_stylesRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void StyleController::lockToStyle(const QString &style)
{
    setCurrentStyle(style);
    m_locked = true;
}

bool StyleController::locked() const
{
    return m_locked;
}

bool StyleController::styleChosen() const
{
    return QSettings().contains(styleKey);
}

void StyleController::followDefaultStyle()
{
    if (m_locked) {
        qDebug() << "Ignoring style change request. Style is locked to" << currentStyle();
        return;
    }
    QSettings settings;
    if (!settings.contains(styleKey))
        return;
    settings.remove(styleKey);
    emit currentStyleChanged();
}

void StyleController::setSystemFont(const QFont &font)
{
    QGuiApplication::setFont(font);
}
