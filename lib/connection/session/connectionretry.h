#ifndef CONNECTIONRETRY_H
#define CONNECTIONRETRY_H

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class JsonRpcClient;

// The interface's hold on the retries of a client's connection manager
// after a drop: the countdown to the next attempt, "Try now", and whether
// the window is on screen (someone may be watching the wait, so the
// retries stay close together then).
class ConnectionRetry : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("connection/session/jsonrpcclient.h")
    Q_PROPERTY(JsonRpcClient *client READ client WRITE setClient NOTIFY clientChanged)
    // Whole seconds until the next attempt; -1 when none waits.
    Q_PROPERTY(int secondsUntilRetry READ secondsUntilRetry NOTIFY secondsUntilRetryChanged)
    Q_PROPERTY(bool windowVisible READ windowVisible WRITE setWindowVisible NOTIFY windowVisibleChanged)

public:
    explicit ConnectionRetry(QObject *parent = nullptr);

    JsonRpcClient *client() const;
    void setClient(JsonRpcClient *client);
    int secondsUntilRetry() const;
    bool windowVisible() const;
    // Kept here too, so that a client set later gets it.
    void setWindowVisible(bool visible);

    // The waiting attempt runs now.
    Q_INVOKABLE void tryNow();

signals:
    void clientChanged();
    void secondsUntilRetryChanged();
    void windowVisibleChanged();

private:
    QPointer<JsonRpcClient> m_client;
    QMetaObject::Connection m_countdownWatch;
    bool m_windowVisible = false;
};

#endif // CONNECTIONRETRY_H
