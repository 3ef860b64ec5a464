#ifndef THINGWIZARDTEST_H
#define THINGWIZARDTEST_H

#include "interfacetest.h"
#include "testserverreply.h"

#include <QUuid>
#include <QtTest>

// The base of the tests that set up things through the wizard of the things
// page: opening it, choosing a type, entering a thing by hand and waiting
// for the pairing dialog, as a person would.
class ThingWizardTest : public InterfaceTest
{
protected:
    // The thing of that name in the server's home; empty when there is none.
    QVariantMap homeThing(const QString &name) { return server().home().thing(name); }

    void openWizard()
    {
        backToThings();
        QObject *button = nullptr;
        QTRY_VERIFY((button = find(QStringLiteral("addThingButton"))));
        QTRY_VERIFY(button->property("enabled").toBool());
        click(button);
        QTRY_VERIFY(topPageIs(QStringLiteral("addThingWizard")));
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
    }

    // Picks the type of that class name after searching for the text.
    void chooseType(const QString &search, const QString &className)
    {
        set(QStringLiteral("thingClassSearch"), "text", search);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingClassRow_") + className)));
        click(row);
    }

    QString step() const { return topPage()->property("step").toString(); }

    void typeInto(const QString &editorName, const QString &text)
    {
        QObject *editor = find(editorName);
        QVERIFY(editor);
        QObject *field = find(QStringLiteral("textEditor"), editor);
        QVERIFY(field);
        tap(field);
        QTRY_VERIFY(field->property("activeFocus").toBool());
        type(text);
    }

    // A new thing of that class entered by hand, named and sent.
    void sendByHand(const QString &search, const QString &className, const QString &name)
    {
        openWizard();
        chooseType(search, className);
        QTRY_VERIFY(step() == QStringLiteral("discovery") || step() == QStringLiteral("params"));
        // The search's own param names its unit.
        if (className == QStringLiteral("samplePinSocket")) {
            QObject *searchTime = find(QStringLiteral("paramEditor_timeout"));
            QVERIFY(searchTime);
            QCOMPARE(find(QStringLiteral("editorValue"), searchTime)->property("text").toString(), QStringLiteral("5 s"));
        }
        if (step() == QStringLiteral("discovery"))
            click(find(QStringLiteral("enterByHandButton")));
        QTRY_COMPARE(step(), QStringLiteral("params"));
        set(QStringLiteral("thingNameField"), "text", name);
        click(find(QStringLiteral("sendThingButton")));
    }

    // The next pairing asks for a sign-in at that address; the later ones
    // pair as the home does.
    void signInNextAt(const QString &address)
    {
        const int nextPairing = server().requestCount(QStringLiteral("Integrations.PairThing")) + 1;
        server().setReply(QStringLiteral("Integrations.PairThing"), nextPairing,
                          TestServerReply::success({{"thingError", "ThingErrorNoError"},
                                                    {"pairingTransactionId", QUuid::createUuid().toString()},
                                                    {"setupMethod", "SetupMethodOAuth"},
                                                    {"displayMessage", "Sign in"},
                                                    {"oAuthUrl", address}}));
    }

    // Waits for the pairing dialog.
    void waitForPairing()
    {
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("pairingDialog"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
    }
};

#endif // THINGWIZARDTEST_H
