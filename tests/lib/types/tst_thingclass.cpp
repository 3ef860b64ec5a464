/*
 * Checks how ThingClass and the state, action, event and parameter types beneath it derive values,
 * announce changes and own their lists. Qt Test runs the private slots in turn; a slot with a twin
 * ending in _data runs once per row that the twin declares, picking the values up with QFETCH.
 * Every test builds its own objects, so no state passes from one to the next. The ownership tests
 * combine parent pointers, QPointer guards and a manual flush of deferred deletions, since no
 * event loop runs inside a test slot.
 */
#include "types/thingclass.h"

#include <QSignalSpy>
#include <QtTest>

class TestThingClass : public QObject
{
    Q_OBJECT

private slots:
    // The order of the list decides, not a ranking of categories: "light" before "powerswitch"
    // gives "light", the reverse gives "button". Entries without a category are skipped, so
    // {"temperaturesensor", "sensor"} yields "sensor" while "temperaturesensor" alone falls
    // through to "uncategorized".
    void baseInterfaceIsTheFirstInterfaceThatNamesACategory_data()
    {
        QTest::addColumn<QStringList>("interfaces");
        QTest::addColumn<QString>("category");

        QTest::newRow("dimmable light, light") << QStringList{"dimmablelight", "light"} << "light";
        QTest::newRow("light before power switch") << QStringList{"dimmablelight", "light", "powerswitch"} << "light";
        QTest::newRow("power switch before light") << QStringList{"powerswitch", "light"} << "button";
        QTest::newRow("power switch alone") << QStringList{"powerswitch"} << "button";
        QTest::newRow("ev charger ac") << QStringList{"evchargerac"} << "chargers";
        QTest::newRow("ev charger") << QStringList{"evcharger"} << "chargers";
        QTest::newRow("chargers") << QStringList{"chargers"} << "chargers";
        QTest::newRow("sensor after temperature sensor") << QStringList{"temperaturesensor", "sensor"} << "sensor";
        QTest::newRow("fingerprint reader") << QStringList{"fingerprintreader"} << "fingerprintreader";
        // Matching is case-sensitive, so "Light" does not count as "light".
        QTest::newRow("capitalised") << QStringList{"Light"} << "uncategorized";
        QTest::newRow("only uncategorised interfaces") << QStringList{"temperaturesensor"} << "uncategorized";
        QTest::newRow("none") << QStringList() << "uncategorized";
    }

    void baseInterfaceIsTheFirstInterfaceThatNamesACategory()
    {
        QFETCH(QStringList, interfaces);
        QFETCH(QString, category);

        ThingClass thingClass;
        thingClass.setInterfaces(interfaces);
        QCOMPARE(thingClass.baseInterface(), category);
        // property() goes through the meta-object, as QML bindings do, so this also catches a
        // property wired to the wrong getter.
        QCOMPARE(thingClass.property("baseInterface").toString(), category);
    }

    void autoCreatedOnlyWithTheExactCreateMethod_data()
    {
        QTest::addColumn<QStringList>("createMethods");
        QTest::addColumn<bool>("autoCreated");

        QTest::newRow("discovery and auto") << QStringList{"CreateMethodDiscovery", "CreateMethodAuto"} << true;
        QTest::newRow("none") << QStringList() << false;
        // A near miss: one letter in another case must not mark the class as auto-created.
        QTest::newRow("other case") << QStringList{"CreateMethodauto"} << false;
        QTest::newRow("user") << QStringList{"CreateMethodUser"} << false;
    }

    void autoCreatedOnlyWithTheExactCreateMethod()
    {
        QFETCH(QStringList, createMethods);
        QFETCH(bool, autoCreated);

        ThingClass thingClass;
        thingClass.setCreateMethods(createMethods);
        QCOMPARE(thingClass.isAutoCreated(), autoCreated);
    }

    void aNewClassHasItsDefaults()
    {
        ThingClass thingClass;
        QCOMPARE(thingClass.discoveryType(), ThingClass::DiscoveryTypePrecise);
        QCOMPARE(thingClass.setupMethod(), ThingClass::SetupMethodJustAdd);
        // A new class has no lists at all, and the action lookup must answer false instead of
        // reaching through a null pointer.
        QVERIFY(!thingClass.stateTypes());
        QVERIFY(!thingClass.hasActionType(QUuid::createUuid()));
        // The interface documents read the property under its historic spelling.
        QCOMPARE(thingClass.property("discoveryTye").toInt(), int(ThingClass::DiscoveryTypePrecise));
        // indexOfProperty() returns -1 for an unknown name, so this fails as soon as the property
        // is renamed or a second spelling is registered.
        QCOMPARE(thingClass.metaObject()->indexOfProperty("discoveryType"), -1);
    }

    void replacingAnOwnedListDeletesItLater()
    {
        ThingClass thingClass;
        QSignalSpy changed(&thingClass, &ThingClass::stateTypesChanged);
        // The parent passed here is what makes the list owned by the class; the next test passes a
        // list without it and expects the opposite outcome.
        auto *old = new StateTypes(&thingClass);
        auto *oldEntry = new StateType();
        old->addStateType(oldEntry);
        thingClass.setStateTypes(old);
        // Setting the same list again must be a no-op. Besides the extra signal, treating it as a
        // replacement would schedule the current list for deletion.
        thingClass.setStateTypes(old);
        QCOMPARE(changed.count(), 1);

        QPointer<StateTypes> oldList(old);
        QPointer<StateType> oldType(oldEntry);
        auto *replacement = new StateTypes(&thingClass);
        thingClass.setStateTypes(replacement);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(thingClass.stateTypes(), replacement);
        // The old list must survive the setter itself, so code further up the call stack that
        // still holds the pointer can finish with it.
        QVERIFY(oldList);
        // deleteLater() only posts a DeferredDelete event. Asking for that event type delivers it
        // here, without an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(oldList.isNull());
        // The entry was created without a parent, so its end shows that addStateType() made it
        // part of the list's lifetime.
        QVERIFY(oldType.isNull());
    }

    void replacingAListOfSomeoneElseLeavesItAlive()
    {
        StateTypes shared;
        ThingClass thingClass;
        thingClass.setStateTypes(&shared);
        // The setter must not adopt the list. thingClass is declared later and destroyed first, so
        // as a parent it would delete an object that lives on the stack.
        QCOMPARE(shared.parent(), nullptr);
        thingClass.setStateTypes(new StateTypes(&thingClass));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(shared.rowCount(), 0); // still alive; ASan would object otherwise
    }

    void aListThatDiesElsewhereReadsAsNull()
    {
        ThingClass thingClass;
        // No parent, so the class does not own this list and has to notice when it is deleted from
        // outside.
        auto *foreign = new ActionTypes();
        thingClass.setActionTypes(foreign);
        delete foreign;
        QVERIFY(!thingClass.actionTypes());
        QVERIFY(!thingClass.hasActionType(QUuid()));
    }

    // The lookup compares ids of the entries: the id given to the action is found, a fresh one is
    // not, even though the list is filled.
    void hasActionTypeLooksAtTheActionTypes()
    {
        ThingClass thingClass;
        auto *actionTypes = new ActionTypes(&thingClass);
        auto *actionType = new ActionType();
        const QUuid id = QUuid::createUuid();
        actionType->setId(id);
        actionTypes->addActionType(actionType);
        thingClass.setActionTypes(actionTypes);
        QVERIFY(thingClass.hasActionType(id));
        QVERIFY(!thingClass.hasActionType(QUuid::createUuid()));
    }

    void anEventAndAnActionShareOneParameterList()
    {
        EventType eventType;
        ActionType actionType;
        QSignalSpy actionParamsChanged(&actionType, &ActionType::paramTypesChanged);
        auto *shared = new ParamTypes();
        eventType.setParamTypes(shared);
        actionType.setParamTypes(shared);
        // Unlike the list setters of ThingClass above, this one takes ownership: the type that
        // received the list last is its parent, while the event keeps only a pointer to it.
        QCOMPARE(shared->parent(), &actionType);
        QCOMPARE(eventType.paramTypes(), shared);
        QCOMPARE(actionParamsChanged.count(), 1);

        // The event does not own the list, so replacing it there keeps it.
        QPointer<ParamTypes> guard(shared);
        eventType.setParamTypes(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QVERIFY(!eventType.paramTypes());

        // Now the owner lets go, so the shared list is deleted once the deferred event is
        // delivered.
        actionType.setParamTypes(new ParamTypes());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(actionParamsChanged.count(), 2);
    }

    void paramTypeFromAMetaType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");

        QTest::newRow("bool") << int(QMetaType::Bool) << "bool";
        QTest::newRow("int") << int(QMetaType::Int) << "int";
        QTest::newRow("uint") << int(QMetaType::UInt) << "uint";
        QTest::newRow("double") << int(QMetaType::Double) << "double";
        QTest::newRow("string") << int(QMetaType::QString) << "QString";
        QTest::newRow("string list") << int(QMetaType::QStringList) << "QStringList";
        QTest::newRow("colour") << int(QMetaType::QColor) << "QColor";
        // An unknown type has to come out as empty text.
        QTest::newRow("no type") << int(QMetaType::UnknownType) << "";
    }

    void paramTypeFromAMetaType()
    {
        QFETCH(int, type);
        QFETCH(QString, text);

        // The default value is independent of the type: it stays the boolean true in every row,
        // even for "int" or "QColor".
        ParamType paramType(QStringLiteral("power"), QMetaType::Type(type), true);
        QCOMPARE(paramType.type(), text);
        QCOMPARE(paramType.name(), QStringLiteral("power"));
        QCOMPARE(paramType.defaultValue(), QVariant(true));
        QCOMPARE(paramType.index(), 0);
        QCOMPARE(paramType.unit(), Types::UnitNone);
        QCOMPARE(paramType.inputType(), Types::InputTypeNone);
        QVERIFY(paramType.id().isNull());

        StateType stateType;
        // A text is set first so that the overload taking a meta type has something to overwrite.
        // In the "no type" row, "Bool" must give way to an empty string.
        stateType.setType(QStringLiteral("Bool"));
        stateType.setType(QMetaType::Type(type));
        QCOMPARE(stateType.type(), text);
    }

    void localizedValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");

        QTest::newRow("third value") << QVariant("heat") << "Heating";
        QTest::newRow("first value") << QVariant("off") << "Off";
        QTest::newRow("value without display name") << QVariant("eco") << "eco";
        QTest::newRow("not a possible value") << QVariant("boost") << "boost";
        // 3 is also the position of "eco" in the list, so this row would show "eco" if the number
        // were taken for an index.
        QTest::newRow("number not among them") << QVariant(3) << "3";
    }

    void localizedValue()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);

        StateType stateType;
        // The server may send fewer display names than values.
        stateType.setPossibleValues({"off", "cool", "heat", "eco"}, {"Off", "Cooling", "Heating"});
        // Values and names are paired by position: "heat" is at index 2 and gives "Heating". "eco"
        // is at index 3, past the three names, so the value itself is shown, as for values outside
        // the list.
        QCOMPARE(stateType.localizedValue(value), shown);
        // "allowedValues" is a second name for the same list and must stay in step with it.
        QCOMPARE(stateType.property("allowedValues"), QVariant(stateType.possibleValues()));
    }

    void stateTypesByIOKind()
    {
        StateTypes stateTypes;
        QList<StateType *> added;
        // The entry of another kind sits between the two matches, so the result proves both the
        // filtering and that list order is kept: entries 0 and 2.
        for (Types::IOType ioType : {Types::IOTypeDigitalInput, Types::IOTypeNone, Types::IOTypeDigitalInput}) {
            added.append(new StateType());
            added.last()->setIOType(ioType);
            stateTypes.addStateType(added.last());
        }
        QCOMPARE(stateTypes.ioStateTypes(Types::IOTypeDigitalInput), (QList<StateType *>{added.at(0), added.at(2)}));
        QVERIFY(stateTypes.ioStateTypes(Types::IOTypeAnalogOutput).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestThingClass)
#include "tst_thingclass.moc"
