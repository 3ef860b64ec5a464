#ifndef PLATFORMHELPERGENERIC_H
#define PLATFORMHELPERGENERIC_H

#include "platform/platformhelper.h"

class ScreenHelper;

// The platform helper of desktop systems and of Linux devices with their own
// screen: the defaults of PlatformHelper, with screen control through the
// kernel backlight.
class PlatformHelperGeneric : public PlatformHelper
{
    Q_OBJECT

public:
    enum class WebView {
        Initialize,
        // For tests: leaves the web-view module alone.
        Skip
    };

    explicit PlatformHelperGeneric(QObject *parent = nullptr);
    PlatformHelperGeneric(const QString &backlightRoot, WebView webView, QObject *parent = nullptr);

    bool canControlScreen() const override;
    int screenTimeout() const override;
    void setScreenTimeout(int ms) override;
    int screenBrightness() const override;
    void setScreenBrightness(int percent) override;

    ScreenHelper *screenHelper() const;

private:
    ScreenHelper *m_screenHelper = nullptr;
};

#endif // PLATFORMHELPERGENERIC_H
