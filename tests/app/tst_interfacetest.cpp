// The harness of the interface tests itself: a warning of the QML engine
// fails the test function that caused it, whatever qmllint let through.

#include "interfacetest.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestInterfaceTest : public InterfaceTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start());
    }

    void aQmlWarningFailsTheTest_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("a misspelt handler of a connection")
                << QByteArray("import QtQuick\n"
                              "Item {\n"
                              "    id: root\n"
                              "    signal fired()\n"
                              "    Connections { target: root; function onFird() {} }\n"
                              "}\n");
        QTest::newRow("a call through a property typed Item")
                << QByteArray("import QtQuick\n"
                              "Item {\n"
                              "    property Item other: Item {}\n"
                              "    Component.onCompleted: other.refresh()\n"
                              "}\n");
        QTest::newRow("a binding that throws")
                << QByteArray("import QtQuick\n"
                              "Item { width: missingItem.width }\n");
    }

    void aQmlWarningFailsTheTest()
    {
        QFETCH(QByteArray, document);
        QSignalSpy warned(engine(), &QQmlEngine::warnings);
        QQmlComponent component(engine());
        component.setData(document, QUrl(QStringLiteral("qrc:/harness/Warning.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The harness fails the function at the warning: the failure expected
        // here. Without it, the checks below would pass unexpectedly.
        QEXPECT_FAIL("", "A QML warning fails the test function", Continue);
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        QCOMPARE(warned.count(), 1);
    }
};

QTEST_MAIN(TestInterfaceTest)
#include "tst_interfacetest.moc"
