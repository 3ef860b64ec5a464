#ifndef WORKATQUIT_H
#define WORKATQUIT_H

#include <QObject>

#include <chrono>

// Work that an object has due when the application quits: a change it has
// not sent to the server yet, or one sent and not confirmed. The owner says
// whether it has such work each time that changes.
//
// While any is outstanding, the application holds its quit back (the
// QEvent::Quit that quit(), the closed last window and the termination
// signals send): every outstanding work is asked to finish at once, and the
// quit goes on as soon as none is left, or once the bound has passed. Only
// then does aboutToQuit come, on which the links to the servers close. A
// quit with nothing outstanding goes on at once, and
// QCoreApplication::exit() is never held.
class WorkAtQuit : public QObject
{
    Q_OBJECT

public:
    // The longest a quit waits for the work.
    static constexpr std::chrono::milliseconds Bound{2000};

    // Without an application object, a quit is never held for it.
    explicit WorkAtQuit(QObject *parent = nullptr);
    ~WorkAtQuit() override;

    bool outstanding() const;
    void setOutstanding(bool outstanding);

    // Whether a quit is held back now; for the termination signals, which
    // end the program at once when one comes meanwhile.
    static bool quitHeld();

signals:
    // A quit waits for this work: do now what is due (send a change at
    // once instead of after its pause), then report whether some is still
    // outstanding.
    void finishRequested();

private:
    bool m_outstanding = false;
};

#endif // WORKATQUIT_H
