/*
 * Registers the program's options with Qt's command-line parser and answers questions about the
 * arguments it read last. process() or parse() must run before the getters, which look their
 * option up in the parser's result instead of keeping values of their own. process() may end the
 * program, while parse() leaves the reaction to its caller.
 */
#include "startup/startupoptions.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>


StartupOptions::StartupOptions()
    : m_connect({QStringLiteral("c"), QStringLiteral("connect")},
                QStringLiteral("Connect to zintu:core without discovery."), QStringLiteral("host")),
      m_style({QStringLiteral("s"), QStringLiteral("style")},
              QStringLiteral("Override the style. Style in settings will be disabled."), QStringLiteral("style")),
      m_defaultStyle({QStringLiteral("d"), QStringLiteral("default-style")},
                     QStringLiteral("The default style to be used if there is no style explicitly selected by "
                                    "the user yet."),
                     QStringLiteral("style")),
      m_defaultViews({QStringLiteral("v"), QStringLiteral("default-views")},
                     QStringLiteral("The main views enabled by default if there is no configuration done by the "
                                    "user and the style doesn't dictate them, comma separated."),
                     QStringLiteral("mainviews")),
      m_kiosk({QStringLiteral("k"), QStringLiteral("kiosk")}, QStringLiteral("Start the application in kiosk mode.")),
      m_splash({QStringLiteral("p"), QStringLiteral("splash")}, QStringLiteral("Show a splash screen on startup."))
{
    // Help takes "h" and "help", and Qt refuses a name already registered, so a new option needs
    // unused ones. After a single dash Qt reads letters: "-kp" sets kiosk and splash, but "-style"
    // is "-s" with the value "tyle".
    m_parser.addHelpOption();
    m_parser.addOption(m_connect);
    m_parser.addOption(m_style);
    m_parser.addOption(m_defaultStyle);
    m_parser.addOption(m_defaultViews);
    m_parser.addOption(m_kiosk);
    m_parser.addOption(m_splash);
}

void StartupOptions::process(const QStringList &arguments)
{
    // The options are read before the application object exists (so that
    // they work without a display), and Qt's help text names the program
    // only through that object.
    if (m_parser.parse(arguments) && m_parser.isSet(QStringLiteral("help")) && !QCoreApplication::instance()) {
        QString text = m_parser.helpText();
        // With "/opt/bin/app" as first argument the usage line names "app".
        text.replace(QStringLiteral("<executable_name>"), QFileInfo(arguments.value(0)).fileName());
        fputs(qPrintable(text), stdout);
        fflush(stdout);
        ::exit(0);
    }
    // Also reached when the parse above failed: an unknown option beside "--help" ends the process
    // with the error, not the help text.
    m_parser.process(arguments);
}

bool StartupOptions::parse(const QStringList &arguments)
{
    return m_parser.parse(arguments);
}

QString StartupOptions::errorText() const
{
    return m_parser.errorText();
}

QString StartupOptions::connectHost() const
{
    return m_parser.value(m_connect);
}

QString StartupOptions::style() const
{
    // The last one given counts: "-s a -s b" reads as "b".
    return m_parser.value(m_style);
}

bool StartupOptions::styleGiven() const
{
    // Tells an empty value from a missing option: for "--style=" this is true, though style() is
    // "" in both cases.
    return m_parser.isSet(m_style);
}

QString StartupOptions::defaultStyle() const
{
    return m_parser.value(m_defaultStyle);
}

bool StartupOptions::defaultStyleGiven() const
{
    return m_parser.isSet(m_defaultStyle);
}

QString StartupOptions::defaultViews() const
{
    return m_parser.value(m_defaultViews);
}

bool StartupOptions::kiosk() const
{
    return m_parser.isSet(m_kiosk);
}

bool StartupOptions::splash() const
{
    return m_parser.isSet(m_splash);
}
