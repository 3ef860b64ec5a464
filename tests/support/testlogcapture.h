#ifndef TESTLOGCAPTURE_H
#define TESTLOGCAPTURE_H

#include "testlogrules.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// Everything logged while it lives, as "category: message" lines, with the
// given filter rules in force (for example "ZintuConfiguration.debug=true").
// The previous message handler still gets every message, so that Qt Test's
// expected-message checks keep working. Once it goes, the tests' own rules
// are in force again.
class TestLogCapture
{
public:
    explicit TestLogCapture(const QString &filterRules = QStringLiteral("*.debug=true"))
    {
        current() = this;
        m_previous = qInstallMessageHandler(&TestLogCapture::handle);
        QLoggingCategory::setFilterRules(filterRules);
    }

    ~TestLogCapture()
    {
        TestLogRules::restoreQuiet();
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }

    TestLogCapture(const TestLogCapture &) = delete;
    TestLogCapture &operator=(const TestLogCapture &) = delete;

    QStringList lines() const { return m_lines; }
    QStringList warnings() const { return m_warnings; }
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    // Lines of that category only.
    QStringList lines(const QString &category) const
    {
        QStringList result;
        const QString prefix = category + QStringLiteral(": ");
        for (const QString &line : m_lines) {
            if (line.startsWith(prefix))
                result.append(line.mid(prefix.size()));
        }
        return result;
    }
    void clear()
    {
        m_lines.clear();
        m_warnings.clear();
    }

private:
    static TestLogCapture *&current()
    {
        static TestLogCapture *capture = nullptr;
        return capture;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (TestLogCapture *capture = current()) {
            const QString line = QString::fromLatin1(context.category ? context.category : "default")
                    + QStringLiteral(": ") + message;
            capture->m_lines.append(line);
            if (type == QtWarningMsg || type == QtCriticalMsg)
                capture->m_warnings.append(line);
            if (capture->m_previous)
                capture->m_previous(type, context, message);
        }
    }

    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
    QStringList m_warnings;
};

#endif // TESTLOGCAPTURE_H
