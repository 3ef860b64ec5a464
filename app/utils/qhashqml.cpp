/*
 * Keeps the values in one hash: inserting a key again replaces its value, and asking for an absent
 * key adds nothing.
 */
#include "utils/qhashqml.h"

QHashQml::QHashQml(QObject *parent)
    : QObject(parent)
{
}

void QHashQml::insert(int key, const QVariant &value)
{
    m_values.insert(key, value);
}

bool QHashQml::contains(int key) const
{
    return m_values.contains(key);
}

QVariant QHashQml::value(int key) const
{
    return m_values.value(key);
}
