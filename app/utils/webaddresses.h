#ifndef WEBADDRESSES_H
#define WEBADDRESSES_H

#include <QObject>
#include <QUrl>

// Which addresses the program opens as web pages, in its own web views or in
// the system's browser: http and https with a host, nothing else. Addresses
// come from the server (a stored dashboard, a sign-in page) and from the
// pages themselves; a "file:" or "javascript:" address, or a scheme that the
// system would hand to another program, is never opened.
class WebAddresses : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static bool isWebPage(const QUrl &address);
    // The host a page comes from; empty for an address that is no web page.
    Q_INVOKABLE static QString hostOf(const QUrl &address);
    // Whether what is typed on the page travels encrypted: https only.
    Q_INVOKABLE static bool isEncrypted(const QUrl &address);
};

#endif // WEBADDRESSES_H
