#ifndef NAMELOOKUP_H
#define NAMELOOKUP_H

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Looks a host name up as Qt would (every address family the system has
// configured), on a thread of its own that nobody waits for. Qt's lookups
// cannot be cancelled, and the application waits for those still running
// when it ends: one that hangs on a silent name server would hold up
// quitting by as long as the resolver's own time-outs (20 s and more).
// Every name that a link would have Qt look up is looked up here instead.
//
// A name found is answered from memory for most of a minute after, as long
// as Qt's own host cache keeps it: also when the answer came after its asker
// gave up.
//
// One lookup runs per name: an ask for a name still being looked up joins
// that lookup, even one whose asker has given up, so that a link tried
// again and again while the name server stays silent adds no thread. The
// answer comes after lookUp() has returned, always, and only to an object
// that still waits for it: abort() and the destructor drop it, and so does
// the end of the application.
class NameLookup : public QObject
{
    Q_OBJECT

public:
    // No address: the name is unknown, or could not be looked up.
    using Done = std::function<void(const QList<QHostAddress> &addresses)>;

    explicit NameLookup(QObject *parent = nullptr);
    ~NameLookup() override;

    // Replaces a lookup still running: only the last one answers.
    void lookUp(const QString &name, const Done &done);
    // The running lookup never answers.
    void abort();
    bool isLookingUp() const { return m_ask != nullptr; }

    // A host given as an address needs no lookup.
    static bool isAddress(const QString &host);

private:
    struct Ask;
    struct Flights;

    static Flights &flights();
    static void closeDelivery();
    // To every ask for the name still waiting, after the lookup's end.
    static void deliver(const QByteArray &aceName, const QList<QHostAddress> &addresses);
    void lookedUp(const std::shared_ptr<Ask> &ask, const QList<QHostAddress> &addresses);

    std::shared_ptr<Ask> m_ask;
    Done m_done;
};

#endif // NAMELOOKUP_H
