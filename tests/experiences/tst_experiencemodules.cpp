// The EV-dash, RFID and gateway types as the interface documents see them:
// each in its experience's own module, not in the library's, with the
// reasons of the uncreatable ones; and each experience's log category.

#include "experiences/evdash/evdashloggingcategories.h"
#include "experiences/evdash/evdashregistration.h"
#include "experiences/ngw/ngwloggingcategories.h"
#include "experiences/ngw/ngwregistration.h"
#include "experiences/rfid/rfidloggingcategories.h"
#include "experiences/rfid/rfidregistration.h"
#include "testlogrules.h"

#include "registration/coreregistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using CategoryAccessor = const QLoggingCategory &(*)();
// Lets a function pointer travel through a QVariant, which the test table needs to hold it as a
// column.
Q_DECLARE_METATYPE(CategoryAccessor)

class TestExperienceModules : public QObject
{
    Q_OBJECT

private:
    // Builds a document from the two imports and the body, and instantiates it. The result is null
    // if the document does not compile or the type cannot be created, and error then says why. The
    // engine must outlive the returned object.
    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &module, const QByteArray &body,
                                           QString *error)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport " + module + "\n" + body, QUrl());
        // The caller of create() owns the object, hence the unique_ptr; it outlives the component,
        // which goes at the end of this function.
        std::unique_ptr<QObject> object(component.create());
        *error = component.errorString();
        return object;
    }

private slots:
    // The types must be registered before any engine compiles a document that imports their
    // modules, so this runs once ahead of all tests.
    void initTestCase()
    {
        Zintu::Core::registerQmlTypes();
        Zintu::EvDash::registerQmlTypes();
        Zintu::Rfid::registerQmlTypes();
        Zintu::Ngw::registerQmlTypes();
    }

    void categoriesAreListedAndLogDebug_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<CategoryAccessor>("category");

        // The explicit conversion gives the cell exactly the column's type.
        QTest::newRow("EV dash") << "EvDashExperience" << CategoryAccessor(&dcEvDashExperience);
        QTest::newRow("RFID") << "RfidExperience" << CategoryAccessor(&dcRfidExperience);
        QTest::newRow("gateway") << "NgwExperience" << CategoryAccessor(&dcNgwExperience);
    }

    void categoriesAreListedAndLogDebug()
    {
        // What the category itself enables, without the tests' rules.
        TestLogRules::none();
        // Puts the quiet rules back on every way out, also when a failed check returns early. The
        // guard needs its name: an unnamed one would be destroyed at once.
        const auto quietAgain = qScopeGuard(&TestLogRules::restoreQuiet);
        QFETCH(QString, name);
        QFETCH(CategoryAccessor, category);

        QVERIFY(zintuLoggingCategories().contains(name));
        // The listed name and the category's own name are separate strings, so both are checked
        // against the same expectation.
        QCOMPARE(QString::fromLatin1(category().categoryName()), name);
        QVERIFY(category().isDebugEnabled());
    }

    // An empty reason marks a type that documents may create. Otherwise it is text that must occur
    // in the engine's error, so it has to match the registered message letter for letter.
    void typesAreInTheirModuleOnly_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");

        QTest::newRow("EvDashManager") << QByteArray("Zintu.EvDash 1.0") << "EvDashManager" << QString();
        QTest::newRow("EvDashUsers") << QByteArray("Zintu.EvDash 1.0") << "EvDashUsers"
                                     << "Get if from the EvDash Manager";
        QTest::newRow("EvDashAddress") << QByteArray("Zintu.EvDash 1.0") << "EvDashAddress" << QString();
        QTest::newRow("RfidManager") << QByteArray("Zintu.Rfid 1.0") << "RfidManager" << QString();
        QTest::newRow("RfidTags") << QByteArray("Zintu.Rfid 1.0") << "RfidTags" << "Get it from RfidManager";
        QTest::newRow("RfidTagInfo") << QByteArray("Zintu.Rfid 1.0") << "RfidTagInfo" << "Get it from RfidTags";
        QTest::newRow("RfidTagsProxy") << QByteArray("Zintu.Rfid 1.0") << "RfidTagsProxy" << QString();
        QTest::newRow("RfidChargersProxy") << QByteArray("Zintu.Rfid 1.0") << "RfidChargersProxy" << QString();
        QTest::newRow("NgwManager") << QByteArray("Zintu.Ngw 1.0") << "NgwManager" << QString();
    }

    void typesAreInTheirModuleOnly()
    {
        QFETCH(QByteArray, module);
        QFETCH(QString, type);
        QFETCH(QString, reason);

        // A fresh engine for each row, declared before the object so that it is destroyed after
        // it.
        QQmlEngine engine;
        QString error;
        const QByteArray body = type.toUtf8() + " {}\n";
        std::unique_ptr<QObject> object = create(engine, module, body, &error);
        if (reason.isEmpty()) {
            QVERIFY2(object, qPrintable(error));
        } else {
            // The type is known to the module, but creating it must fail with the registered
            // reason.
            QVERIFY(!object);
            QVERIFY2(error.contains(reason), qPrintable(error));
        }

        // The same body with the library's module instead. The error must be that the type is
        // unknown; a failed import of the module itself would not satisfy the check below.
        QVERIFY(!create(engine, "Zintu 1.0", body, &error));
        QVERIFY2(error.contains(type + QStringLiteral(" is not a type")), qPrintable(error));
    }

    void documentsPassEnumsAndUuids()
    {
        QQmlEngine engine;
        QString error;
        // Without an engine nothing is sent; the warnings show that the calls
        // got through with their arguments.
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"Ngw.SetLanConfiguration\" without an engine");
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"Rfid.UpdateTag\" without an engine");
        std::unique_ptr<QObject> ngw = create(engine, "Zintu.Ngw 1.0",
                "NgwManager {\n"
                "    property int sent: setLanConfiguration(true, NgwManager.GatewayServicesAccessAllPorts, false)\n"
                "    property int all: NgwManager.GatewayServicesAccessAllPorts\n"
                "    property bool busy: loading\n"
                "}\n", &error);
        QVERIFY2(ngw, qPrintable(error));
        // -1 is what a call returns when nothing could be sent.
        QCOMPARE(ngw->property("sent").toInt(), -1);
        // The enum value is read from the type's name inside the document, which shows that the
        // enum is exposed with its numbers intact.
        QCOMPARE(ngw->property("all").toInt(), 2);
        // The gateway manager already counts as loading before it has an engine.
        QVERIFY(ngw->property("busy").toBool());

        // The id is passed as a plain string and the profile as a script object; both must convert
        // to the parameter types of updateTag() for the call to go through.
        std::unique_ptr<QObject> rfid = create(engine, "Zintu.Rfid 1.0",
                "RfidManager {\n"
                "    property int sent: updateTag(\"{1d2e3f40-5a6b-4c7d-8e9f-0a1b2c3d4e5f}\", \"Card\", true, {\"mode\": \"Eco\"})\n"
                "    property int duplicate: RfidManager.RfidErrorDuplicateTag\n"
                "    property int tagCount: tags.count\n"
                "}\n", &error);
        QVERIFY2(rfid, qPrintable(error));
        QCOMPARE(rfid->property("sent").toInt(), -1);
        QCOMPARE(rfid->property("duplicate").toInt(), 5);
        // The tag list cannot be created in a document, yet it is readable through its manager,
        // and empty before anything is fetched.
        QCOMPARE(rfid->property("tagCount").toInt(), 0);
    }
};

// These documents import QtQuick, so unlike the tests that compare plain values this one does not
// use the GUI-less main.
QTEST_MAIN(TestExperienceModules)
#include "tst_experiencemodules.moc"
