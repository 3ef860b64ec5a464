#include "core/apartintake.h"

#include "core/workstop.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

ApartIntake::ApartIntake(QObject *parent)
    : QObject(parent)
{
    // Whatever outlives the event loop, nothing of it is taken in any more;
    // a thread still running at the application's end would find Qt gone.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &ApartIntake::abandonAndWait);
}

ApartIntake::~ApartIntake()
{
    abandonAndWait();
}

void ApartIntake::start(QByteArray text, const ReplyExpectations &expectations, qsizetype maximumValues, Taken taken)
{
    const quint64 number = ++m_started;
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    m_intakes.push_back({number, abandoned, std::move(taken), std::thread()});
    m_intakes.back().thread = std::thread([this, number, abandoned, text = std::move(text),
                                           expectations = ReplyExpectations(expectations), maximumValues]() mutable {
        WorkStop stop(abandoned.get());
        TakenMessage message = MessageIntake::takeIn(std::move(text), expectations, maximumValues, stop);
        expectations = ReplyExpectations();
        // What an abandoned intake made is freed here, not on the thread
        // that waits for this one to end.
        if (abandoned->load())
            message = TakenMessage();
        // The last this thread does: the object waits for it before it goes.
        QMetaObject::invokeMethod(
                this,
                [this, number, message = std::move(message)]() mutable { finish(number, std::move(message)); },
                Qt::QueuedConnection);
    });
}

void ApartIntake::abandon()
{
    for (Intake &intake : m_intakes) {
        intake.abandoned->store(true);
        intake.taken = nullptr;
    }
}

void ApartIntake::abandonAndWait()
{
    abandon();
    for (Intake &intake : m_intakes)
        intake.thread.join();
    m_intakes.clear();
}

void ApartIntake::finish(quint64 number, TakenMessage message)
{
    const auto it = std::find_if(m_intakes.begin(), m_intakes.end(),
                                 [number](const Intake &intake) { return intake.number == number; });
    if (it == m_intakes.end())
        return;
    it->thread.join();
    const Taken taken = std::move(it->taken);
    m_intakes.erase(it);
    if (taken)
        taken(std::move(message));
}
