#ifndef EVERYPAGETEST_H
#define EVERYPAGETEST_H

#include "interfacetest.h"

#include "experiences/airconditioning/airconditioningregistration.h"
#include "experiences/evdash/evdashregistration.h"
#include "experiences/ngw/ngwregistration.h"
#include "experiences/rfid/rfidregistration.h"

#include <QQmlApplicationEngine>
#include <QtTest>

// An interface test that walks every page the program can show: its server
// offers them all, and the experiences' pages are registered.
class EveryPageTest : public InterfaceTest
{
protected:
    // Starts the program against the test server and waits until the
    // things are listed; a failure fails the running test.
    void startWithEveryPage()
    {
        // The backups come with protocol 9.0.
        server().setHelloValue(QStringLiteral("protocol version"), QStringLiteral("9.0"));
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()},
                      [](QQmlApplicationEngine *) {
                          Zintu::AirConditioning::registerQmlTypes();
                          Zintu::EvDash::registerQmlTypes();
                          Zintu::Rfid::registerQmlTypes();
                          Zintu::Ngw::registerQmlTypes();
                      }));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("thingsList"))->property("count").toInt() > 0);
    }
};

#endif // EVERYPAGETEST_H
