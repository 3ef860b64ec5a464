// Server text is shown as the server wrote it, never as styled text: a
// server whose every display text carries markup and an image on a local
// listener is walked page by page, every drop-down opened, and the listener
// must never be asked for the image while the program keeps running.

#include "everypagetest.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

QByteArray pngResponse()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(png.size())
            + "\r\nConnection: close\r\n\r\n" + png;
}

// Names a person reads: a thing's and a rule's name, every display name, the
// server's name and Wi-Fi names. Other "name" keys are the server's own
// identifiers, which the program matches and never shows.
bool isDisplayText(const QString &key, const QVariantMap &object)
{
    if (key == QLatin1String("displayName") || key == QLatin1String("ssid"))
        return true;
    return key == QLatin1String("name")
           && (object.contains(QStringLiteral("thingClassId")) || object.contains(QStringLiteral("actions"))
               || object.contains(QStringLiteral("protocol version")));
}

QVariant marked(const QVariant &value, const QString &image)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap object = value.toMap();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.value().typeId() == QMetaType::QString && isDisplayText(it.key(), object))
                it.value() = QStringLiteral("<img src=\"%1\"><b>%2</b>").arg(image, it.value().toString());
            else
                it.value() = marked(it.value(), image);
        }
        return object;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant &item : list)
            item = marked(item, image);
        return list;
    }
    return value;
}

QList<QQuickItem *> visibleItems(QQuickItem *item, const char *className)
{
    QList<QQuickItem *> found;
    if (!item || !item->isVisible())
        return found;
    if (item->inherits(className))
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        found += visibleItems(child, className);
    return found;
}

} // namespace

class TestServerTextWalk : public EveryPageTest
{
    Q_OBJECT

private:
    QTcpServer m_imageHost;
    // The paths asked of the image host, in the order they came, each with
    // the step of the walk that was shown when it came.
    QStringList m_imageRequests;
    QString m_step = QStringLiteral("start");

    QString imageUrl(const QString &name) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2.png").arg(m_imageHost.serverPort()).arg(name);
    }

    // Opens and closes every drop-down in the window, so that their rows
    // are made with the server's names in them.
    void openEveryDropDown()
    {
        const QList<QQuickItem *> boxes = visibleItems(window()->contentItem(), "QQuickComboBox");
        for (QQuickItem *box : boxes) {
            auto *popup = box->property("popup").value<QObject *>();
            QVERIFY(popup);
            QVERIFY(QMetaObject::invokeMethod(popup, "open"));
            QTRY_VERIFY(popup->property("opened").toBool());
            QVERIFY(QTest::qWaitForWindowExposed(window()));
            QQuickTest::qWaitForPolish(window());
            QVERIFY(QMetaObject::invokeMethod(popup, "close"));
            QTRY_VERIFY(!popup->property("visible").toBool());
        }
    }

    void showPage(const QString &name)
    {
        m_step = name;
        QQuickTest::qWaitForPolish(window());
        openEveryDropDown();
        shoot(QStringLiteral("servertext-") + name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_imageHost.listen(QHostAddress::LocalHost));
        connect(&m_imageHost, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = m_imageHost.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
                    if (!socket->canReadLine())
                        return;
                    // "GET /name.png HTTP/1.1"
                    const QString path = QString::fromLatin1(socket->readLine().split(' ').value(1));
                    m_imageRequests.append(path + QStringLiteral(" at ") + m_step);
                    // The control's image arrives whole, as an image the
                    // interface asks for does; any other is never served.
                    if (path == QLatin1String("/control.png"))
                        socket->write(pngResponse());
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        const QString image = imageUrl(QStringLiteral("server-text"));
        server().setOutgoingFilter([image](const QVariantMap &message) { return marked(message, image).toMap(); });
        startWithEveryPage();
    }

    // Each page of the walk is shown from the things, whatever the one
    // before it left open.
    void init() { returnHome(); }

    void theMainViewsShowServerNamesAsWritten()
    {
        const QStringList sections{QStringLiteral("things"), QStringLiteral("chargers"), QStringLiteral("favorites"),
                                   QStringLiteral("groups"), QStringLiteral("dashboard"), QStringLiteral("rules"),
                                   QStringLiteral("energy")};
        // Every view is shown by default: a tab missing is a fault, not a
        // page the walk may leave out.
        for (const QString &section : sections) {
            showSection(section + QStringLiteral("Tab"));
            if (QTest::currentTestFailed())
                return;
            showPage(section);
        }
        showSection(QStringLiteral("thingsTab"));
    }

    void everyThingPageShowsItsNameAsWritten()
    {
        visitThingPages([this](int row) { showPage(QStringLiteral("thing-%1").arg(row)); });
    }

    void everyServerSettingsPageShowsServerTextAsWritten_data()
    {
        QTest::addColumn<QString>("entry");
        const QStringList entries{QStringLiteral("network"),  QStringLiteral("zigbee"),  QStringLiteral("zwave"),
                                  QStringLiteral("modbus"),
                                  QStringLiteral("configuration"), QStringLiteral("mqtt"), QStringLiteral("logging"),
                                  QStringLiteral("plugins"), QStringLiteral("backups"), QStringLiteral("scripts"),
                                  QStringLiteral("system"),   QStringLiteral("updates"), QStringLiteral("users")};
        for (const QString &entry : entries)
            QTest::newRow(qPrintable(entry)) << entry;
    }

    void everyServerSettingsPageShowsServerTextAsWritten()
    {
        QFETCH(QString, entry);
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("serverSettingsPage"))));
        QQuickTest::qWaitForPolish(window());
        row = find(QStringLiteral("serverSettingsEntry_") + entry, topPage());
        QVERIFY2(row, qPrintable(QStringLiteral("No server settings entry ") + entry));
        QObject *stack = thingsStack();
        const int depth = stack->property("depth").toInt();
        click(row);
        QTRY_VERIFY(stack->property("depth").toInt() > depth);
        QTRY_VERIFY(!stack->property("busy").toBool());
        showPage(QStringLiteral("settings-") + entry);
        backToThings();
    }

    // A rule names its things' events, states and actions with their
    // display names, as the server gave them.
    void everyRuleShowsServerTextAsWritten()
    {
        showSection(QStringLiteral("rulesTab"));
        // The rules view is made when it is first shown.
        QObject *stack = nullptr;
        QTRY_VERIFY((stack = find(QStringLiteral("rulesStack"))));
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = qobject_cast<QQuickItem *>(find(QStringLiteral("rulesList")))));
        QTRY_VERIFY(list->property("count").toInt() > 0);
        const int count = list->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0)));
            QQuickTest::qWaitForPolish(window());
            QQuickItem *item = nullptr;
            QVERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row)));
            if (!item)
                continue;
            tap(item);
            QTRY_VERIFY(stack->property("depth").toInt() > 1);
            QTRY_VERIFY(!stack->property("busy").toBool());
            showPage(QStringLiteral("rule-%1").arg(row));
            while (stack->property("depth").toInt() > 1) {
                const int depth = stack->property("depth").toInt();
                click(find(QStringLiteral("backButton")));
                // Leaving an unchanged rule asks nothing; a question would
                // be answered by staying put, which the loop would catch.
                QTRY_VERIFY(stack->property("depth").toInt() < depth);
            }
            QTRY_VERIFY(!stack->property("busy").toBool());
        }
        showSection(QStringLiteral("thingsTab"));
    }

    void theServerMenusPagesShowServerTextAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"serverLogItem", "airConditioningItem", "chargingReportsItem", "evDashItem", "rfidItem",
                                 "ngwItem"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void theServerMenusPagesShowServerTextAsWritten()
    {
        QFETCH(QString, name);
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = find(name);
        QVERIFY2(item && item->property("visible").toBool() && item->property("enabled").toBool(),
                 qPrintable(QStringLiteral("The server menu offers no ") + name));
        QObject *stack = thingsStack();
        const int depth = stack->property("depth").toInt();
        trigger(item);
        QTRY_VERIFY(stack->property("depth").toInt() > depth);
        QTRY_VERIFY(!stack->property("busy").toBool());
        showPage(name);
        backToThings();
    }

    // Images that the interface does load arrive at the listener: so the
    // walk's silence means that no server text was drawn as styled text.
    void noImageOfAServerTextWasFetched()
    {
        QQmlComponent control(engine());
        control.setData(QStringLiteral("import QtQuick\nImage { source: \"%1\" }")
                            .arg(imageUrl(QStringLiteral("control")))
                            .toUtf8(),
                        QUrl());
        m_step = QStringLiteral("control");
        std::unique_ptr<QObject> image(control.create());
        QVERIFY2(image, qPrintable(control.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QVERIFY(!m_imageRequests.isEmpty() && m_imageRequests.last().startsWith(QStringLiteral("/control.png")));
        const QStringList others = m_imageRequests.filter(QRegularExpression(QStringLiteral("^(?!/control\\.png at control$)")));
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestServerTextWalk)
#include "tst_servertextwalk.moc"
