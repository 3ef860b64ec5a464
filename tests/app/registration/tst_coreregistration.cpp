/*
 * Checks from the QML side what registering the core library makes available: which types refuse
 * to be created and with what message, which can be made, and which enum values and singletons
 * answer by name. The registration runs once in initTestCase, and each test then compiles a tiny
 * document in an engine of its own. A document sees just the registration in effect, so where a
 * name is registered twice the later reason is the one expected.
 */
#include "registration/coreregistration.h"
#include "types/interfaces.h"
#include "types/types.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

class TestCoreRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Zintu::Core::registerQmlTypes();
    }

    void uncreatableTypesGiveTheirReason_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");

        // The reasons of the earlier registrations do not contain the word Uncreatable, so these
        // two rows fail if the earlier and later registrations are exchanged.
        QTest::newRow("the later ParamType registration wins") << "ParamType" << "Uncreatable";
        QTest::newRow("ParamTypes too") << "ParamTypes" << "Uncreatable";
        QTest::newRow("ThingManager") << "ThingManager" << "Can't create this in QML. Get it from the Engine.";
        QTest::newRow("JsonRpcClient") << "JsonRpcClient" << "Can't create this in QML. Get it from the Engine.";
        QTest::newRow("ZintuConnection") << "ZintuConnection" << "Can't create this in QML. Get it from the Engine.";
        QTest::newRow("Things") << "Things" << "Can't create this in QML. Get it from the ThingManager.";
        QTest::newRow("ThingClasses") << "ThingClasses" << "Can't create this in QML. Get it from the ThingManager.";
        QTest::newRow("StateTypes") << "StateTypes" << "Can't create this in QML. Get it from the ThingClass.";
        QTest::newRow("BrowserItems") << "BrowserItems" << "Can't create this in QML. Get it from ThingManager.";
        QTest::newRow("IOConnection") << "IOConnection" << "Get it from IOConnections";
        QTest::newRow("Interface") << "Interface" << "Uncreatable";
        QTest::newRow("RuleManager") << "RuleManager" << "Get it from the Engine";
        QTest::newRow("Rules") << "Rules" << "Get it from RuleManager";
        QTest::newRow("Rule") << "Rule" << "Get it from Rules";
        QTest::newRow("RuleActions") << "RuleActions" << "Get them from the rule";
        QTest::newRow("RuleAction") << "RuleAction" << "Get it from RuleActions";
        QTest::newRow("RuleActionParams") << "RuleActionParams" << "Get it from RuleActions";
        QTest::newRow("RuleActionParam") << "RuleActionParam" << "Get it from RuleActionParams";
        QTest::newRow("EventDescriptors") << "EventDescriptors" << "Get them from rules";
        QTest::newRow("EventDescriptor") << "EventDescriptor" << "Get them from rules";
        for (const char *type : {"ParamDescriptor", "ParamDescriptors", "StateDescriptor", "StateEvaluator",
                                 "StateEvaluators", "TimeDescriptor", "TimeEventItems", "TimeEventItem",
                                 "RepeatingOption", "CalendarItems", "CalendarItem"})
            QTest::newRow(type) << QString::fromLatin1(type) << "Uncreatable";
        QTest::newRow("LogEntry") << "LogEntry" << "Get them from LogsModel";
        QTest::newRow("NewLogEntry") << "NewLogEntry" << "Get them from NewLogsModel";
    }

    void uncreatableTypesGiveTheirReason()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import Zintu 1.0\n%1 {}\n").arg(type).toUtf8(), QUrl());
        // Compiling is enough to raise the error, so create() is not called. For the Rule row the
        // document is the import line followed by Rule {}. errorString() puts the position in
        // front of the message, which is why the reason is searched for and not compared whole.
        QVERIFY(component.isError());
        QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
    }

    void creatableTypesAreMade_data()
    {
        QTest::addColumn<QString>("type");
        for (const char *type : {"Engine", "ThingModel", "StateTypesProxy", "Param", "IOInputConnectionWatcher",
                                 "IOOutputConnectionWatcher", "NewLogsModel"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }

    void creatableTypesAreMade()
    {
        QFETCH(QString, type);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import Zintu 1.0\n%1 {}\n").arg(type).toUtf8(), QUrl());
        // Made with no property set, so each type has to cope with its defaults. The object is
        // declared last and so goes before the component and the engine.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    void ruleErrorsAreReadableByName()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Param serves as a root object that can be created, while RuleManager itself cannot and
        // is used just for its enum. An int property that gets no value stays 0, so it is the 18
        // that proves a name was resolved.
        component.setData("import Zintu 1.0\n"
                          "Param { property int noError: RuleManager.RuleErrorNoError;"
                          " property int bases: RuleManager.RuleErrorContainsEventBasesAction }\n", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("noError").toInt(), 0);
        QCOMPARE(object->property("bases").toInt(), 18);
    }

    void singletons()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Zintu 1.0\n"
                          "Param { property var types: Types; property var interfaces: Interfaces;"
                          " property int count: Interfaces.count }\n", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // QML must hand out the very object that C++ code gets from instance(), not one made for
        // this engine.
        QCOMPARE(object->property("types").value<QObject *>(), Types::instance());
        auto *interfaces = qobject_cast<Interfaces *>(object->property("interfaces").value<QObject *>());
        QVERIFY(interfaces);
        // When the whole program runs, creatableTypesAreMade has already made and destroyed an
        // Engine; no version source may be left behind.
        QVERIFY(!interfaces->versionSource());
        // Read through a QML binding, so it also shows that documents can see the property. A
        // change in the number of interfaces has to be repeated here.
        QCOMPARE(object->property("count").toInt(), 78);
        object.reset();
    }
};

QTEST_GUILESS_MAIN(TestCoreRegistration)
#include "tst_coreregistration.moc"
