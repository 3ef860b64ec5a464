#include "startup/workatquit.h"

#include "startup/applicationloggingcategories.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// The application's filter that holds a quit back. It is installed only
// while some work is outstanding: every event of the program passes an
// application's filters, and most of the time there is nothing to hold.
class QuitHold : public QObject
{
public:
    // Null without an application object.
    static QuitHold *instance(bool create)
    {
        static QPointer<QuitHold> hold;
        QCoreApplication *application = QCoreApplication::instance();
        if (!hold && create && application)
            hold = new QuitHold(application);
        return hold;
    }

    void add(WorkAtQuit *work) { m_work.append(work); }

    void remove(WorkAtQuit *work)
    {
        m_work.removeAll(work);
        workChanged();
    }

    void workChanged()
    {
        const bool outstanding = anyOutstanding();
        filterWhileNeeded();
        // Settled once the events of the work's last reply are handled.
        if (m_holding && !outstanding)
            QMetaObject::invokeMethod(this, &QuitHold::releaseIfDone, Qt::QueuedConnection);
    }

    bool holding() const { return m_holding; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Quit || watched != parent() || m_released)
            return false;
        // One quit is on its way already.
        if (m_holding)
            return true;
        if (!anyOutstanding())
            return false;
        m_holding = true;
        m_waited.start();
        m_bound.start();
        qCInfo(dcApplication) << "Quitting once the work due at quit is done, within" << WorkAtQuit::Bound.count()
                              << "ms";
        // Finishing may add or take work.
        const QList<QPointer<WorkAtQuit>> work = m_work;
        for (const QPointer<WorkAtQuit> &piece : work) {
            if (piece && piece->outstanding())
                emit piece->finishRequested();
        }
        workChanged();
        return true;
    }

private:
    explicit QuitHold(QCoreApplication *application)
        : QObject(application)
    {
        m_bound.setSingleShot(true);
        m_bound.setInterval(WorkAtQuit::Bound);
        // A coarse timer may fire up to 5 % early.
        m_bound.setTimerType(Qt::PreciseTimer);
        connect(&m_bound, &QTimer::timeout, this, [this]() {
            qCWarning(dcApplication) << "Quitting with work due at quit not done after"
                                     << WorkAtQuit::Bound.count() << "ms";
            release();
        });
        // The next run of the event loop holds its quit again.
        connect(application, &QCoreApplication::aboutToQuit, this, [this]() {
            m_bound.stop();
            m_holding = false;
            m_released = false;
            workChanged();
        });
    }

    void filterWhileNeeded()
    {
        const bool needed = m_holding || anyOutstanding();
        if (needed == m_filtering)
            return;
        m_filtering = needed;
        if (needed)
            parent()->installEventFilter(this);
        else
            parent()->removeEventFilter(this);
    }

    bool anyOutstanding() const
    {
        return std::any_of(m_work.cbegin(), m_work.cend(),
                           [](const QPointer<WorkAtQuit> &piece) { return piece && piece->outstanding(); });
    }

    void releaseIfDone()
    {
        if (m_holding && !anyOutstanding()) {
            qCInfo(dcApplication) << "The work due at quit was done in" << m_waited.elapsed() << "ms";
            release();
        }
    }

    void release()
    {
        m_bound.stop();
        m_holding = false;
        // Until the loop has ended: a quit that comes meanwhile, or that
        // the platform delivers later, is not held again.
        m_released = true;
        QCoreApplication::quit();
        filterWhileNeeded();
    }

    QList<QPointer<WorkAtQuit>> m_work;
    QTimer m_bound;
    QElapsedTimer m_waited;
    bool m_filtering = false;
    bool m_holding = false;
    bool m_released = false;
};

} // namespace

WorkAtQuit::WorkAtQuit(QObject *parent)
    : QObject(parent)
{
    if (QuitHold *hold = QuitHold::instance(true))
        hold->add(this);
}

WorkAtQuit::~WorkAtQuit()
{
    m_outstanding = false;
    if (QuitHold *hold = QuitHold::instance(false))
        hold->remove(this);
}

bool WorkAtQuit::outstanding() const
{
    return m_outstanding;
}

void WorkAtQuit::setOutstanding(bool outstanding)
{
    if (m_outstanding == outstanding)
        return;
    m_outstanding = outstanding;
    if (QuitHold *hold = QuitHold::instance(false))
        hold->workChanged();
}

bool WorkAtQuit::quitHeld()
{
    const QuitHold *hold = QuitHold::instance(false);
    return hold && hold->holding();
}
