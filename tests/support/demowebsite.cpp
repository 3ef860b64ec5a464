/*
 * Starts a small web server, gives it two fixed HTML pages and one redirect, and builds the
 * addresses that lead through them. A visitor opens the address from signInPage(), follows the
 * page's link to signInPath(), and is redirected to signedIn(). That last address is built in one
 * place, so the redirect and the "redirect_uri" in the query agree up to the code.
 */
#include "demowebsite.h"

#include <QUrlQuery>

namespace {

// Plain pages that read well in a small tile and in a dialog, light or dark.
const QByteArray style = R"(<style>
  body { font-family: sans-serif; margin: 0; padding: 16px; color: #1c2b36; background: #eef5fb; }
  h1 { font-size: 20px; margin: 0 0 8px 0; }
  p { font-size: 14px; margin: 4px 0; }
  .big { font-size: 40px; font-weight: bold; color: #0d6aa8; }
</style>)";

// The page holds "°" and "·" as UTF-8 bytes, so the charset declaration has to stay for them to
// display correctly.
const QByteArray weather = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width\">"
                           "<title>Weather at home</title>" + style + "</head><body>"
                           "<h1>Weather at home</h1>"
                           "<p class=\"big\">14 °C</p>"
                           "<p>Light rain, clearing in the evening</p>"
                           "<p>Wind 12 km/h from the west · Humidity 81 %</p>"
                           "</body></html>";

// The whole middle of the page is the button, so that it is hit wherever
// the page is shown.
const QByteArray signIn = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width\">"
                          "<title>Weather service sign-in</title>" + style +
                          "<style>a#signin { position: fixed; left: 15%; right: 15%; top: 35%; bottom: 25%;"
                          " display: flex; align-items: center; justify-content: center; border-radius: 8px;"
                          " background: #0d6aa8; color: white; font-size: 22px; text-decoration: none; }</style>"
                          "</head><body>"
                          "<h1>Weather service</h1>"
                          "<p>Sign in to let your home read the weather where you live.</p>"
                          "<a id=\"signin\" href=\"/signin\">Sign in</a>"
                          "</body></html>";

} // namespace

DemoWebSite::DemoWebSite()
{
    // A failed listen only warns: construction goes on and the pages are still registered.
    if (!m_server.listen())
        qWarning("DemoWebSite: cannot listen on 127.0.0.1");
    m_server.setPage(QStringLiteral("/weather"), weather);
    m_server.setPage(QStringLiteral("/authorize"), signIn);
    // The target is worked out once, here, after listen(), whereas signInPage() works it out anew
    // on each call.
    m_server.setRedirect(signInPath(), signedIn());
}

QUrl DemoWebSite::signInPage() const
{
    QUrl page = m_server.url(QStringLiteral("/authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client"), QStringLiteral("zintu"));
    query.addQueryItem(QStringLiteral("redirect_uri"),
                       QString::fromLatin1(QUrl::toPercentEncoding(signedIn().toString(QUrl::RemoveQuery))));
    page.setQuery(query);
    return page;
}

QUrl DemoWebSite::signedIn() const
{
    QUrl done = m_server.url(QStringLiteral("/done?code=signed-in"));
    // Only the scheme changes; host, port and path stay those of the local server.
    done.setScheme(QStringLiteral("https"));
    return done;
}
