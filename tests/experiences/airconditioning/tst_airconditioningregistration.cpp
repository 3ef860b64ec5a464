/*
 * Checks the air-conditioning types from the side of QML, without a server or any pages. Both the
 * library's types and the experience's are registered once, and each test then builds a small
 * document in an engine of its own through create(). The outcome is read from the object's
 * properties or from the component's error text. A separate test covers the logging category, for
 * which the quiet rules of the test setup have to be lifted for a while.
 */
#include "experiences/airconditioning/airconditioningloggingcategories.h"
#include "experiences/airconditioning/airconditioningregistration.h"
#include "testlogrules.h"

#include "registration/coreregistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The experience's types as the interface documents see them: in their own
// module, not in the library's.
class TestAirConditioningRegistration : public QObject
{
    Q_OBJECT

private:
    // Builds an object from a document that imports only QtQuick and the given module. On failure
    // the result is null and the error text says why. The engine has to outlive the object, so
    // callers declare it first.
    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &module, const QByteArray &body,
                                           QString *error)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport " + module + "\n" + body, QUrl());
        std::unique_ptr<QObject> object(component.create());
        *error = component.errorString();
        return object;
    }

private slots:
    void initTestCase()
    {
        // The library's module is registered as well, so that a failed lookup in it is about the
        // type and not about an unknown module.
        Zintu::Core::registerQmlTypes();
        Zintu::AirConditioning::registerQmlTypes();
    }

    void theCategoryIsListedAndLogsDebug()
    {
        // What the category itself enables, without the tests' rules.
        TestLogRules::none();
        // A failed check returns from the test early; the guard restores the quiet rules in that
        // case too.
        const auto quietAgain = qScopeGuard(&TestLogRules::restoreQuiet);
        QVERIFY(zintuLoggingCategories().contains(QStringLiteral("AirConditioningExperience")));
        QCOMPARE(QByteArray(dcAirConditioningExperience().categoryName()), QByteArray("AirConditioningExperience"));
        QVERIFY(dcAirConditioningExperience().isDebugEnabled());
    }

    void typesAreInTheirModuleOnly_data()
    {
        // An empty reason marks a type that documents may create themselves. The others must be
        // refused with the given text.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");

        const QString reason = QStringLiteral("Get it from AirConditioningManager");
        QTest::newRow("AirConditioningManager") << "AirConditioningManager" << QString();
        QTest::newRow("ZoneThingsProxy") << "ZoneThingsProxy" << QString();
        QTest::newRow("ZoneInfos") << "ZoneInfos" << reason;
        QTest::newRow("ZoneInfo") << "ZoneInfo" << reason;
        QTest::newRow("TemperatureSchedule") << "TemperatureSchedule" << reason;
        QTest::newRow("TemperatureDaySchedule") << "TemperatureDaySchedule" << reason;
        QTest::newRow("TemperatureWeekSchedule") << "TemperatureWeekSchedule" << reason;
    }

    void typesAreInTheirModuleOnly()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);

        QQmlEngine engine;
        QString error;
        const QByteArray body = type.toUtf8() + " {}\n";
        std::unique_ptr<QObject> object = create(engine, "Zintu.AirConditioning 1.0", body, &error);
        if (reason.isEmpty()) {
            QVERIFY2(object, qPrintable(error));
        } else {
            QVERIFY(!object);
            QVERIFY2(error.contains(reason), qPrintable(error));
        }

        // The same document with the library's module must fail for each type, including those
        // that can be created from their own module.
        QVERIFY(!create(engine, "Zintu 1.0", body, &error));
        QVERIFY2(error.contains(type + QStringLiteral(" is not a type")), qPrintable(error));
    }

    // The calls run as property bindings while the object is created, so the expected warnings
    // have to be announced beforehand. One id is written with braces and one without.
    void documentsPassModesByNameAndUuidsAsTexts()
    {
        QQmlEngine engine;
        QString error;
        // Without an engine nothing is sent; the warnings show that the calls
        // got through with their arguments.
        QTest::ignoreMessage(QtWarningMsg,
                             "Cannot send \"AirConditioning.SetZoneSetpointOverride\" without an engine");
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"AirConditioning.AddZone\" without an engine");
        std::unique_ptr<QObject> object = create(engine, "Zintu.AirConditioning 1.0",
                "AirConditioningManager {\n"
                "    property int overrideId: setZoneSetpointOverride(\"{6a1d2c3b-4e5f-4a7b-8c9d-0e1f2a3b4c01}\", 21.5,\n"
                "        ZoneInfo.SetpointOverrideModeTimed, 30)\n"
                "    property int addId: addZone(\"Office\", [\"6a1d2c3b-4e5f-4a7b-8c9d-0e1f2a3b4c01\"], [], [], [], [])\n"
                "    property int timed: ZoneInfo.SetpointOverrideModeTimed\n"
                "    property int badAir: ZoneInfo.ZoneStatusFlagBadAir\n"
                "    property int lost: AirConditioningManager.AirConditioningErrorZoneNotFound\n"
                "    property int zones: zoneInfos.count\n"
                "}\n", &error);
        QVERIFY2(object, qPrintable(error));
        // A call that could not be sent returns -1 instead of a request id.
        QCOMPARE(object->property("overrideId").toInt(), -1);
        QCOMPARE(object->property("addId").toInt(), -1);
        QCOMPARE(object->property("timed").toInt(), 1);
        // The status flags are single bits, and this one is bit 5: 1 shifted left by 5 is 32.
        QCOMPARE(object->property("badAir").toInt(), 32);
        QCOMPARE(object->property("lost").toInt(), 1);
        QCOMPARE(object->property("zones").toInt(), 0);
    }
};

QTEST_MAIN(TestAirConditioningRegistration)
#include "tst_airconditioningregistration.moc"
