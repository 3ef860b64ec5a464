#ifndef APARTINTAKE_H
#define APARTINTAKE_H

#include "core/messageintake.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

// Takes in messages too large to be read in a moment, each on a thread of
// its own, so that the thread that reads the link (the program's one event
// loop: the interface, the termination signals) goes on meanwhile. What was
// taken in is handed to the starter's function on this object's thread.
//
// Abandoning an intake makes its thread stop within a few thousand values
// and drops whatever it made; its function never runs. Destroying the
// object, or the application's quitting, abandons every intake and waits for
// its thread, which takes milliseconds (a parse under way is finished
// first, some ten a megabyte): no thread outlives either.
//
// A thread of its own for each, not a pool: the allocator gives it a heap of
// its own, so the many small blocks of a message's text, document and
// variants do not end up between the objects built from them, and once they
// are freed the pages are whole and can be given back (FreedMemory).
class ApartIntake : public QObject
{
    Q_OBJECT

public:
    using Taken = std::function<void(TakenMessage message)>;

    explicit ApartIntake(QObject *parent = nullptr);
    ~ApartIntake() override;

    // Takes text in as MessageIntake::takeIn() does, on a thread of its own;
    // taken then runs on this object's thread, unless the intake was
    // abandoned first.
    void start(QByteArray text, const ReplyExpectations &expectations, qsizetype maximumValues, Taken taken);
    // Every intake under way ends without handing anything on.
    void abandon();

private:
    struct Intake
    {
        quint64 number;
        std::shared_ptr<std::atomic<bool>> abandoned;
        Taken taken;
        std::thread thread;
    };

    void finish(quint64 number, TakenMessage message);
    void abandonAndWait();

    std::list<Intake> m_intakes;
    quint64 m_started = 0;
};

#endif // APARTINTAKE_H
