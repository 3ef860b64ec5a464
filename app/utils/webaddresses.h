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
    // The host a page comes from, as the network knows it: a name of other
    // than plain ASCII letters in its ACE form ("xn--..."), so that letters
    // that look alike in two scripts never pass for one another. Empty for
    // an address that is no web page.
    Q_INVOKABLE static QString hostOf(const QUrl &address);
    // The address to show beside its host: whole, but without user info,
    // which can hold a password or a name that reads like the host.
    Q_INVOKABLE static QString shownAddress(const QUrl &address);
    // Whether what is typed on the page travels encrypted: https only.
    Q_INVOKABLE static bool isEncrypted(const QUrl &address);
};

#endif // WEBADDRESSES_H
