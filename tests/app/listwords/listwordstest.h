#ifndef LISTWORDSTEST_H
#define LISTWORDSTEST_H

#include "everypagetest.h"

#include <QString>
#include <QStringList>

#include <functional>

class ListWordsTest;

// A page that says or draws something from a list a reply fills: the
// request whose answer fills the list, how a person opens the page, the
// placeholder that speaks of the list there, what it says of a list
// without entries, and the items that draw a figure, a state or a count
// from the list.
struct PageOfList
{
    const char *name = "";
    QString method;
    // Whether the session asks for the list, rather than the page.
    bool fetchedBySession = false;
    QString placeholder;
    QStringList saidOfNone;
    // Object names of the items that draw from the list (a number, a sum,
    // a state such as "Idle", a count): while the list is on its way or
    // failed, none of them shows a text; once it is in, one at least does.
    QStringList figures;
    // Opens the page as a person does, from the server's main page.
    std::function<void(ListWordsTest &)> open;
};

// The rows of the table, by the part of the program their pages belong to.
QList<PageOfList> serverListPages();
QList<PageOfList> energyListPages();
QList<PageOfList> fieldbusListPages();
QList<PageOfList> thingAndExperienceListPages();
// What the rows of a part add to the demo home before the program starts.
void addThingAndExperienceHome(ListWordsTest &test);

// What a row's open() may use of the interface test.
class ListWordsTest : public EveryPageTest
{
public:
    using InterfaceTest::click;
    using InterfaceTest::find;
    using InterfaceTest::home;
    using InterfaceTest::openServerSettingsEntry;
    using InterfaceTest::openThing;
    using InterfaceTest::server;
    using InterfaceTest::set;
    using InterfaceTest::showDashboard;
    using InterfaceTest::showSection;
    using InterfaceTest::tap;
    using InterfaceTest::thingsStack;
    using InterfaceTest::topPageIs;
    using InterfaceTest::trigger;
    using InterfaceTest::visibleNamed;
    using InterfaceTest::window;

    // Opens the server menu and picks its item of that name.
    void pickFromServerMenu(const QString &item);
    // Scrolls the list of that name to its end, where the later sections
    // of a page are made.
    void scrollToEnd(const QString &list);
};

#endif // LISTWORDSTEST_H
