#ifndef RESIDENTGUARD_H
#define RESIDENTGUARD_H

#include "residentsize.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// Ends the process, saying why, once its resident size grows more than a
// bound above what it was when the guard was made, while the guard lives.
// What it guards runs on the event loop's thread and may not return for
// minutes while it takes gigabytes (a page that makes a row for each of
// 50 000 entries): no check after it could fail the test in time, so a
// thread of its own reads the size every few milliseconds.
class ResidentGuard
{
public:
    ResidentGuard(double mostAddedMegabytes, const QString &what)
        : m_what(what.toUtf8()),
          m_thread([this, mostAddedMegabytes, start = ResidentSize::megabytes("VmRSS:")]() {
              while (!m_done.load()) {
                  const double now = ResidentSize::megabytes("VmRSS:");
                  if (now - start > mostAddedMegabytes) {
                      std::fprintf(stderr, "FAIL!  : %s: the resident size grew from %.0f MB to %.0f MB, by more than %.0f MB\n",
                                   m_what.constData(), start, now, mostAddedMegabytes);
                      std::fflush(stderr);
                      std::_Exit(EXIT_FAILURE);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }

    ~ResidentGuard()
    {
        m_done.store(true);
        m_thread.join();
    }

    ResidentGuard(const ResidentGuard &) = delete;
    ResidentGuard &operator=(const ResidentGuard &) = delete;

private:
    const QByteArray m_what;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

#endif // RESIDENTGUARD_H
