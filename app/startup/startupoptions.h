#ifndef STARTUPOPTIONS_H
#define STARTUPOPTIONS_H

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

// The program's command line: the help option and six options, in the order
// the help text lists them. A value option that is not given reads as "".
class StartupOptions
{
public:
    StartupOptions();

    // Qt's standard handling: the help text or a parse error ends the process.
    void process(const QStringList &arguments);
    // Without ending the process; false with errorText() on a parse error.
    bool parse(const QStringList &arguments);
    QString errorText() const;

    // "connect": the host to connect to without discovery.
    QString connectHost() const;
    // "style": locks the style for this run.
    QString style() const;
    bool styleGiven() const;
    // "default-style": the style to use while the user has chosen none.
    QString defaultStyle() const;
    bool defaultStyleGiven() const;
    // "default-views": comma-separated main views, as given.
    QString defaultViews() const;
    bool kiosk() const;
    bool splash() const;

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_connect;
    const QCommandLineOption m_style;
    const QCommandLineOption m_defaultStyle;
    const QCommandLineOption m_defaultViews;
    const QCommandLineOption m_kiosk;
    const QCommandLineOption m_splash;
};

#endif // STARTUPOPTIONS_H
