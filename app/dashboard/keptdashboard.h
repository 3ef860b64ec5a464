#ifndef KEPTDASHBOARD_H
#define KEPTDASHBOARD_H

#include <QByteArray>
#include <QUuid>

#include <optional>

// The tiles of one server's dashboard that this device holds and that
// server has not confirmed, kept in the program's settings so that they
// outlive the program: in the group named by the server's uuid, which goes
// when the server is removed from the configured ones. Beside them is what
// decides, once the server's dashboard is loaded again, whether they are
// stored over it or the person is asked which to keep.
//
// The settings file is the person's to edit and may be cut short; what is
// read from it is checked here, the one place that reads it, since tiles
// taken from it may be stored over the server's dashboard.
class KeptDashboard
{
public:
    // The dashboard's text as DashboardModel writes it.
    QByteArray tiles;
    // The text the server last said it keeps: the dashboard the tiles were
    // made over, or with conflict the one stored meanwhile; none while the
    // server had not said yet.
    std::optional<QByteArray> serverText;
    // Another dashboard was stored on the server meanwhile, and the person
    // has not chosen between the two yet.
    bool conflict = false;

    // None where nothing is kept for the server. Tiles that cannot be read
    // whole as a dashboard (see DashboardJson::notWhole) read as none and
    // are removed with all that is kept beside them, with a line in the
    // log: shown, they would be stored over the server's dashboard. A
    // serverText beyond the same bound reads as none and is removed, which
    // leaves the choice to the person once the server's text is in.
    static std::optional<KeptDashboard> read(const QUuid &server);
    // Leaves out a serverText beyond DashboardJson::MaxBytes. Where the
    // settings cannot be written, neither this nor remove, nor read's
    // dropping, changes them: a write that fails stays pending for every
    // later reader of the settings.
    void write(const QUuid &server) const;
    static void remove(const QUuid &server);

    // Reads what is kept for every server, so that what cannot be read is
    // gone before the start writes the settings: each write rewrites the
    // whole file, a large value in it included, on the interface thread.
    static void dropUnreadable();
};

#endif // KEPTDASHBOARD_H
