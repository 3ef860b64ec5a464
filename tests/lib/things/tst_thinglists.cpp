/*
 * Tests the Things and ThingClasses list models on their own, without a server or a ThingManager.
 * Before a test runs, init() builds a class list with two entries and an empty thing list;
 * newThing() then unpacks a map into a Thing against that class list, so the classes have to be in
 * place first. The tests change a model and compare its rows, roles and signals with what a view
 * would need. Model testers attached to both lists check the row bookkeeping of the changes made
 * meanwhile.
 */
#include "things/thingclasses.h"
#include "things/thingclassreader.h"
#include "things/thingreader.h"
#include "things/things.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fixed ids, because Qt Test calls a _data function before init() and the tables need them as
// expected values.
const QUuid lampClassId("{aaaaaaaa-0000-0000-0000-000000000001}");
const QUuid bareClassId("{aaaaaaaa-0000-0000-0000-000000000002}");
const QUuid powerId("{cccccccc-0000-0000-0000-000000000001}");

// The order of the interfaces matters to the role tests: "dimmablelight" stands first and is
// expected as the main interface, while "light" is expected as the base interface. The vendor id
// merely borrows another constant.
QVariantMap lampClass()
{
    return {{"id", lampClassId.toString()}, {"name", "lamp"}, {"displayName", "Lamp"},
            {"vendorId", bareClassId.toString()}, {"interfaces", QStringList{"dimmablelight", "light", "power"}},
            {"stateTypes", QVariantList{QVariantMap{{"id", powerId.toString()}, {"name", "power"}}}}};
}

// The id is random, so two things made with the same name are still different entries for
// getThing().
QVariantMap thingMap(const QString &name, const QUuid &classId = lampClassId)
{
    return {{"id", QUuid::createUuid().toString()}, {"thingClassId", classId.toString()}, {"name", name},
            {"states", QVariantList{QVariantMap{{"stateTypeId", powerId.toString()}, {"value", false}}}}};
}

} // namespace

class TestThingLists : public QObject
{
    Q_OBJECT

private:
    ThingClasses *m_classes = nullptr;
    Things *m_things = nullptr;

    // The result belongs to the caller until a model takes it; a thing that is added to no model
    // has to be deleted by the test.
    Thing *newThing(const QString &name, const QUuid &classId = lampClassId)
    {
        return ThingReader::unpackThing(nullptr, thingMap(name, classId), m_classes, nullptr);
    }

private slots:
    void init()
    {
        m_classes = new ThingClasses(this);
        // Attached while the list is still empty, so the insertions below are checked too. As a
        // child of the model it goes when the model is deleted.
        new QAbstractItemModelTester(m_classes, QAbstractItemModelTester::FailureReportingMode::QtTest, m_classes);
        // The lamp class has to come first: the class role tests read row 0, and
        // thingClassLookups() expects the bare class in row 1.
        m_classes->addThingClass(ThingClassReader::unpackThingClass(lampClass()));
        m_classes->addThingClass(ThingClassReader::unpackThingClass({{"id", bareClassId.toString()}}));
        m_things = new Things(this);
        new QAbstractItemModelTester(m_things, QAbstractItemModelTester::FailureReportingMode::QtTest, m_things);
    }

    void cleanup()
    {
        // The things go before the classes they were unpacked against.
        delete m_things;
        delete m_classes;
    }

    void thingRolesAreNumberedFromTheUserRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("expected");

        // Written as Qt::UserRole rather than by its own name, which pins the name role to the
        // first number of the user range.
        QTest::newRow("name") << int(Qt::UserRole) << QByteArray("name") << QVariant("Desk");
        QTest::newRow("parent id of no parent")
                << int(Things::RoleParentId) << QByteArray("parentId") << QVariant(QUuid().toString());
        QTest::newRow("class id in braces")
                << int(Things::RoleThingClass) << QByteArray("thingClassId") << QVariant(lampClassId.toString());
        QTest::newRow("setup status") << int(Things::RoleSetupStatus) << QByteArray("setupStatus") << QVariant(0);
        QTest::newRow("interfaces") << int(Things::RoleInterfaces) << QByteArray("interfaces")
                                    << QVariant(QStringList{"dimmablelight", "light", "power"});
        QTest::newRow("main interface")
                << int(Things::RoleMainInterface) << QByteArray("mainInterface") << QVariant("dimmablelight");
        // One past RoleStates must be free: it has no role name and yields an invalid value. A
        // role added behind RoleStates makes this row fail.
        QTest::newRow("unknown role") << int(Things::RoleStates + 1) << QByteArray() << QVariant();
        QTest::newRow("the display role is Qt's") << int(Qt::DisplayRole) << QByteArray() << QVariant();
    }

    void thingRolesAreNumberedFromTheUserRole()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, expected);
        Thing *thing = newThing("Desk");
        m_things->addThing(thing);
        // QHash::value() gives an empty byte array for a missing role, which is what the rows
        // without a name compare with.
        QCOMPARE(m_things->roleNames().value(role), name);
        QCOMPARE(m_things->data(m_things->index(0), role), expected);
        QCOMPARE(m_things->data(m_things->index(0), Things::RoleId).toString(), thing->id().toString());
    }

    void aClassWithoutInterfacesHasAnEmptyMainInterface()
    {
        m_things->addThing(newThing("Plain", bareClassId));
        // An empty string is expected here, not an invalid QVariant; the two do not compare equal.
        QCOMPARE(m_things->data(m_things->index(0), Things::RoleMainInterface), QVariant(QString()));
    }

    void lookupsFindNothingOutsideTheList()
    {
        Thing *thing = newThing("Desk");
        m_things->addThing(thing);
        QVERIFY(!m_things->get(-1));
        // With one thing in the list, row 1 is the first one past the end.
        QVERIFY(!m_things->get(1));
        QCOMPARE(m_things->get(0), thing);
        QCOMPARE(m_things->getThing(thing->id()), thing);
        QVERIFY(!m_things->getThing(QUuid::createUuid()));
        std::unique_ptr<Thing> stranger(newThing("Stranger"));
        QCOMPARE(m_things->indexOf(stranger.get()), -1);
        // Row 5 does not exist in a list of one, so data() must answer with an invalid value
        // instead of reading past the end.
        QVERIFY(!m_things->data(m_things->index(0).sibling(5, 0), Things::RoleName).isValid());
    }

    void addingThingsIsOneInsertionAndAnnouncesEachOnceItsRowExists()
    {
        QSignalSpy inserted(m_things, &QAbstractItemModel::rowsInserted);
        QSignalSpy count(m_things, &Things::countChanged);
        QList<Thing *> seenInModel;
        // A thing is noted only if it can be found and the list already has its three rows. The
        // comparison with the batch below therefore fails if thingAdded comes before the insertion
        // is complete, or in another order.
        connect(m_things, &Things::thingAdded, this, [this, &seenInModel](Thing *thing) {
            if (m_things->indexOf(thing) >= 0 && m_things->rowCount() == 3)
                seenInModel.append(thing);
        });
        const QList<Thing *> batch{newThing("A"), newThing("B"), newThing("C")};
        m_things->addThings(batch);
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row: three things in an
        // empty list give 0 and 2.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QCOMPARE(count.count(), 1);
        QCOMPARE(seenInModel, batch);
        // Adding hands the ownership to the model.
        QCOMPARE(batch.at(1)->parent(), m_things);

        // An empty batch has no valid row range to announce, so it must emit neither signal.
        m_things->addThings({});
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(count.count(), 1);
    }

    void changesOfAThingAreDataChangesOfItsRow()
    {
        m_things->addThings({newThing("A"), newThing("B")});
        Thing *b = m_things->get(1);
        QSignalSpy changed(m_things, &QAbstractItemModel::dataChanged);

        // The order of these three calls decides which signal is found at index 0, 1 and 2 below.
        b->setName("Bee");
        b->setSetupStatus(Thing::ThingSetupStatusFailed, "oops");
        b->setStateValue(powerId, true);

        // The setup status call changes two roles but counts as one signal, hence three and not
        // four.
        QCOMPARE(changed.count(), 3);
        for (const QList<QVariant> &signal : changed)
            QCOMPARE(signal.at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{Things::RoleName});
        QCOMPARE(changed.at(1).at(2).value<QList<int>>(),
                 (QList<int>{Things::RoleSetupStatus, Things::RoleSetupDisplayMessage}));
        // A state's change touches no role that names, groups or sorts the
        // thing, so views that show no state have nothing to bind again.
        QCOMPARE(changed.at(2).at(2).value<QList<int>>(), QList<int>{Things::RoleStates});
        QCOMPARE(m_things->roleNames().value(Things::RoleStates), QByteArray("states"));
        QCOMPARE(m_things->data(m_things->index(1), Things::RoleStates).value<States *>(), b->states());
    }

    void removingAThingDropsItsRowAndDeletesItLater()
    {
        m_things->addThings({newThing("A"), newThing("B")});
        // QPointer turns null when the thing is destroyed, which lets the test tell removed from
        // deleted.
        QPointer<Thing> a = m_things->get(0);
        QSignalSpy removed(m_things, &Things::thingRemoved);
        QSignalSpy count(m_things, &Things::countChanged);
        m_things->removeThing(a);
        QCOMPARE(m_things->rowCount(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(count.count(), 1);
        QVERIFY(!m_things->getThing(a->id()));
        // A receiver of thingRemoved may still hold the thing, so it must survive the call; the
        // deletion comes once QTRY_VERIFY runs the event loop.
        a->setName("still usable");
        QTRY_VERIFY(!a);
    }

    void clearingEmptiesBothListsAndAnnouncesTheCountOnce()
    {
        m_things->addThings({newThing("A"), newThing("B")});
        // Taken before clearing, as the thing may not be there to ask afterwards.
        const QUuid id = m_things->get(0)->id();
        QSignalSpy thingCount(m_things, &Things::countChanged);
        QSignalSpy classCount(m_classes, &ThingClasses::countChanged);
        m_things->clearModel();
        m_classes->clearModel();
        QCOMPARE(m_things->rowCount(), 0);
        // Two things went, but the count is announced once for the whole clearing.
        QCOMPARE(thingCount.count(), 1);
        QCOMPARE(classCount.count(), 1);
        QVERIFY(!m_things->getThing(id));
        QVERIFY(!m_classes->getThingClass(lampClassId));
    }

    void thingClassRolesPutTheIdFirst_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("expected");

        // The first user role is the id here, whereas in Things it is the name.
        QTest::newRow("id") << int(Qt::UserRole) << QByteArray("id") << QVariant(lampClassId.toString());
        QTest::newRow("name") << int(ThingClasses::RoleName) << QByteArray("name") << QVariant("lamp");
        QTest::newRow("display name")
                << int(ThingClasses::RoleDisplayName) << QByteArray("displayName") << QVariant("Lamp");
        // lampClass() sets no plugin id, so the role gives the text of a null id and not an empty
        // string.
        QTest::newRow("plugin id stays null")
                << int(ThingClasses::RolePluginId) << QByteArray("pluginId") << QVariant(QUuid().toString());
        QTest::newRow("vendor id")
                << int(ThingClasses::RoleVendorId) << QByteArray("vendorId") << QVariant(bareClassId.toString());
        QTest::newRow("base interface")
                << int(ThingClasses::RoleBaseInterface) << QByteArray("baseInterface") << QVariant("light");
    }

    void thingClassRolesPutTheIdFirst()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, expected);
        QCOMPARE(m_classes->roleNames().value(role), name);
        QCOMPARE(m_classes->data(m_classes->index(0), role), expected);
    }

    void thingClassLookups()
    {
        QCOMPARE(m_classes->count(), 2);
        QCOMPARE(m_classes->getThingClass(bareClassId), m_classes->get(1));
        QVERIFY(!m_classes->get(2));
        QVERIFY(!m_classes->getThingClass(QUuid::createUuid()));
        QCOMPARE(m_classes->thingClasses().count(), 2);
    }
};

// No GUI is needed: a QCoreApplication gives the event loop that the delayed deletion waits for.
QTEST_GUILESS_MAIN(TestThingLists)
#include "tst_thinglists.moc"
