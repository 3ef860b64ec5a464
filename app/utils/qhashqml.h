#ifndef QHASHQML_H
#define QHASHQML_H

#include <QHash>
#include <QObject>
#include <QVariant>

// A map from whole numbers to values for the interface, where a script
// object would be copied on every read.
class QHashQml : public QObject
{
    Q_OBJECT

public:
    explicit QHashQml(QObject *parent = nullptr);

    Q_INVOKABLE void insert(int key, const QVariant &value);
    Q_INVOKABLE bool contains(int key) const;
    // Undefined for a key never inserted.
    Q_INVOKABLE QVariant value(int key) const;

private:
    QHash<int, QVariant> m_values;
};

#endif // QHASHQML_H
