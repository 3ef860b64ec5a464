/*
 * Joins the default platform helper to a ScreenHelper that does the actual backlight work. The
 * constructor creates that helper as a child, so it exists for every later call and goes with this
 * object. The setters compare the value before and after, and signal only a real change.
 */
#include "platform/platformhelpergeneric.h"

#include "platform/screenhelper.h"

#ifdef ZINTU_HAVE_WEBVIEW
#include <QtWebView/QtWebView>
#endif

// For normal use: the system's backlight directory, with the web view initialised where the build
// has it.
PlatformHelperGeneric::PlatformHelperGeneric(QObject *parent)
    : PlatformHelperGeneric(ScreenHelper::defaultBacklightRoot(), WebView::Initialize, parent)
{
}

PlatformHelperGeneric::PlatformHelperGeneric(const QString &backlightRoot, WebView webView, QObject *parent)
    : PlatformHelper(parent)
{
#ifdef ZINTU_HAVE_WEBVIEW
    // The web-view tiles and the sign-in step of the thing set-up need it.
    if (webView == WebView::Initialize)
        QtWebView::initialize();
#else
    Q_UNUSED(webView)
#endif
    m_screenHelper = new ScreenHelper(backlightRoot, this);
}

bool PlatformHelperGeneric::canControlScreen() const
{
    return m_screenHelper->active();
}

int PlatformHelperGeneric::screenTimeout() const
{
    return m_screenHelper->screenTimeout();
}

// With 30000 in effect, -5 gives a timeout of 0 and a signal; another -5 is passed on again but
// leaves 0, so none follows.
void PlatformHelperGeneric::setScreenTimeout(int ms)
{
    const int before = m_screenHelper->screenTimeout();
    if (ms == before)
        return;
    m_screenHelper->setScreenTimeout(ms);
    // Out-of-range values are clamped by the screen helper.
    if (m_screenHelper->screenTimeout() != before)
        emit screenTimeoutChanged();
}

int PlatformHelperGeneric::screenBrightness() const
{
    return m_screenHelper->screenBrightness();
}

void PlatformHelperGeneric::setScreenBrightness(int percent)
{
    const int before = m_screenHelper->screenBrightness();
    if (percent == before)
        return;
    m_screenHelper->setScreenBrightness(percent);
    if (m_screenHelper->screenBrightness() != before)
        emit screenBrightnessChanged();
}

ScreenHelper *PlatformHelperGeneric::screenHelper() const
{
    return m_screenHelper;
}
