#ifndef SIGNALNAMED_H
#define SIGNALNAMED_H

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaObject>

// The signal of that name that T declares itself; invalid when there is
// none. For spies over a table of requests, each naming its reply signal.
template<typename T>
QMetaMethod signalNamed(const QByteArray &name)
{
    const QMetaObject &metaObject = T::staticMetaObject;
    for (int i = metaObject.methodOffset(); i < metaObject.methodCount(); ++i) {
        if (metaObject.method(i).methodType() == QMetaMethod::Signal && metaObject.method(i).name() == name)
            return metaObject.method(i);
    }
    return QMetaMethod();
}

#endif // SIGNALNAMED_H
