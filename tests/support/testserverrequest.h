#ifndef TESTSERVERREQUEST_H
#define TESTSERVERREQUEST_H

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// One request as the test server received it.
struct TestServerRequest
{
    // The client writes most requests as compact JSON (one line) and the three
    // login requests in the indented multi-line form.
    enum class Framing { Compact, Indented };

    int connectionId = -1;  // the TestServer connection it came on
    int sequence = -1;      // position in TestServer::requests(), from 0
    int call = 0;           // this is the call-th request of its method, from 1

    QVariant id;            // "id" as it came; invalid when absent
    QString method;
    QVariantMap params;
    bool hasParams = false; // "params" was present (possibly empty)
    QString token;
    bool hasToken = false;  // "token" was present (possibly empty)
    Framing framing = Framing::Compact;
    QByteArray text;        // the message text as cut from the stream

    bool isValid() const { return sequence >= 0; }
    int commandId() const { return id.toInt(); }
    bool isIndented() const { return framing == Framing::Indented; }
};

Q_DECLARE_METATYPE(TestServerRequest)

#endif // TESTSERVERREQUEST_H
