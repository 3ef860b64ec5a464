#ifndef DEMOWEBSITE_H
#define DEMOWEBSITE_H

#include "testwebserver.h"

#include <QUrl>

// The web pages of the demo home, served over HTTP on loopback: the weather
// page that the dashboard's web tile shows, and the weather service's
// sign-in, whose "Sign in" leads to the address an OAuth pairing ends on
// (a secure address on 127.0.0.1 that carries the sign-in's code), which
// the sign-in's address names as its "redirect_uri".
class DemoWebSite
{
public:
    DemoWebSite();

    TestWebServer &server() { return m_server; }
    QUrl weatherPage() const { return m_server.url(QStringLiteral("/weather")); }
    QUrl signInPage() const;
    // Where "Sign in" goes, and where that leads.
    static QString signInPath() { return QStringLiteral("/signin"); }
    QUrl signedIn() const;

private:
    TestWebServer m_server;
};

#endif // DEMOWEBSITE_H
