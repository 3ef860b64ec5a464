#ifndef TAGSMANAGER_H
#define TAGSMANAGER_H

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class JsonRpcClient;

// The client of the server's "Tags" namespace.
class TagsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    TagsManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~TagsManager() override;

    bool busy() const;

    void clear();
    void init();

signals:
    void busyChanged();

private slots:
    void handleTagsNotification(const QVariantMap &message);
    void getTagsResponse(int commandId, const QVariantMap &params);

private:
    void setBusy(bool busy);

    QPointer<JsonRpcClient> m_client;
    bool m_busy = true;
};

#endif // TAGSMANAGER_H
