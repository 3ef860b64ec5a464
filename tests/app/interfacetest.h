#ifndef INTERFACETEST_H
#define INTERFACETEST_H

#include "demohome.h"
#include "testserver.h"

#include "connection/discovery/zintudiscovery.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QQmlApplicationEngine;
class QQmlError;
class QQuickItem;
class StyleController;

// The base of the interface tests: the program's documents and types set up
// as main() does, the window shown offscreen, and helpers that fill in
// fields, press buttons and keys as a person would, against a test server
// that serves the demo home.
//
// A test derives from it, lets the server listen, then calls start() in its
// initTestCase(). The helpers that check something fail the running test
// through Qt Test; after them, a test stops when QTest::currentTestFailed().
//
// With ZINTU_SCREENSHOT_DIR set, shoot() saves the window there as PNG files
// named after the style (ZINTU_TEST_STYLE, "light" by default) and the given
// name; scripts/screenshots runs every interface test (those added with
// zintu_add_interface_test) under Xvfb for both styles.
//
// Every warning of the QML engine fails the running test (a few known ones
// excepted, see interfacetest.cpp): a misspelt handler, a call through a
// property of too wide a type or a binding that throws only warns at run
// time, and qmllint does not see them. One that comes while no test function
// runs ends the program once the tests are over. Started outside Qt Test (a
// benchmark), warnings are only printed.
class InterfaceTest : public QObject
{
    Q_OBJECT

public:
    explicit InterfaceTest(QObject *parent = nullptr);
    ~InterfaceTest() override;

    // "light" unless ZINTU_TEST_STYLE names another or the test chose one.
    QString style() const;

protected:
    // Called after the program's own types are registered and before the
    // root document loads: an experience's module, import paths, context
    // properties of a test.
    using Registration = std::function<void(QQmlApplicationEngine *engine)>;

    // Registers the types, creates the engine and loads the root document
    // with these program arguments (without the program's name); false, with
    // a warning, when the options or the document do not load. Call once.
    [[nodiscard]] bool start(const QStringList &arguments = {}, const Registration &registerExtra = {});
    // A test of one style's look chooses it before start().
    void setStyle(const QString &style) { m_style = style; }
    // The discovery's back-ends, set before start(); none unless a test
    // gives fakes: no test searches a real network.
    void setDiscoveryBackends(const ZintuDiscovery::Backends &backends) { m_discoveryBackends = backends; }
    // A new root document in the same engine, as at the next start of the
    // program with these arguments: it reads what the settings kept.
    [[nodiscard]] bool restart(const QStringList &arguments = {});

    TestServer &server() { return m_server; }
    DemoHome &home() { return *m_home; }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    QQuickWindow *window() const { return m_window; }
    // The view of the first configured server, and the name of its page
    // ("servers", "connecting", "login", "main", ...).
    QObject *hostView() const { return m_hostView; }
    QString page() const;
    // One round trip on the first server view's session: returns once the
    // server has seen every request sent before, and the client has handled
    // everything the server sent before its answer.
    [[nodiscard]] bool sync();

    // Brings the window to where a test function starts: no popup,
    // menu or dialog open; on a server's main page every section's stack
    // back at its first page and the things section shown; the window at
    // the size it had when the first function began (what initTestCase()
    // made it). On another page (the servers, a login) only the popups and
    // the size. A failure fails the running test. A test whose functions
    // each open what they need calls it from its init() slot, so that each
    // holds alone whatever the one before left open.
    void returnHome();

    // The privacy policy shows at a first start; the tests start as a user
    // who accepted it, unless they call this before start().
    void showPrivacyPolicyAtStart() { m_privacyPolicyAccepted = false; }

    // The demo home asks for a login with these; call before start().
    void requireLogin();
    static QString username() { return QStringLiteral("demo"); }
    static QString password() { return QStringLiteral("secret"); }

    // The things section: its stack of pages and the page on top.
    QObject *thingsStack() const;
    QObject *topPage() const;
    // Opens the thing's page from its row and waits until it is in place.
    void openThing(const QString &name);
    void waitForThingPage(const QString &name);
    // Back to the things list with the header's back button, one page at a
    // time.
    void backToThings();
    // Whether the page on top has that object name; pages that were left
    // may linger until their transition ends.
    bool topPageIs(const QString &name) const;
    // Opens the server settings' entry of that name from the server menu and
    // waits for the page it opens; that page, or null when it did not come.
    QObject *openServerSettingsEntry(const QString &entry, const QString &pageName);
    // The window's layer that holds the popups; null before the window.
    QQuickItem *popupOverlay() const;
    // Opens the server menu with a click on its button and picks "Leave
    // this server" in it. While the page waits for its server again the
    // button takes no click: this waits until it does.
    void leaveServer();
    // Shows the dashboard through its tab and waits until its page is in
    // view.
    void showDashboard();

    // The confirmation dialog of that name once it has opened; null, and
    // the test failed, when it does not open.
    QObject *openedConfirmation(const QString &name = QStringLiteral("confirmDialog"));
    // Answers the confirmation of that name with its action's button, once
    // it has opened, and waits until it has gone; its picture is taken first
    // when named.
    void acceptConfirmation(const QString &name = QStringLiteral("confirmDialog"), const QString &picture = {});
    // Answers the confirmation of that name with Cancel, and shows that the
    // method went out as often as before (a round trip carries every request
    // sent until then), before and after the answer.
    void cancelSendsNothing(const QString &method, int before, const QString &name = QStringLiteral("confirmDialog"));

    // Shows a section through its tab button of that name, once the bar
    // takes input: a tab is checked by the press of a pointer, not by its
    // clicked() signal.
    void showSection(const QString &tab);
    // Opens the combo box with a tap and taps its row, as a person picks
    // from a drop-down; waits until the list has closed.
    void pickRow(QQuickItem *comboBox, int row);

    // Opens the page of every thing in the things list from its row, one
    // after the other, and calls atPage with the row's number while it
    // shows; stops when the test failed.
    void visitThingPages(const std::function<void(int row)> &atPage);
    // The visible items of that name at or under the item.
    static QList<QQuickItem *> visibleNamed(QQuickItem *item, const QString &name);

    // Empties the search field of that name, gives it the focus and types
    // the text into it key by key.
    void typeSearch(const QString &field, const QString &text);
    // The texts of the role in the rows of the list model (a proxy) of that
    // name, in their order.
    QStringList shownValues(const QString &model, const QByteArray &role);

    // The shown object of that name (else a hidden one), searched through
    // objects and items, popups included; null when there is none.
    QObject *find(const QString &name, QObject *within = nullptr) const;
    // The answer shown by the Banner or Feedback of that name once the
    // request it follows has been answered (done, refused, lost, unreadable
    // or never sent): while the request is on its way it shows that it was
    // sent, which is no answer yet. Null, and the test failed, when no answer
    // comes; `error` and `text` then hold the answer's.
    QObject *answerShown(const QString &name, QObject *within = nullptr);
    // Sets a property of the shown object of that name, as typing would.
    void set(const QString &name, const char *property, const QVariant &value);
    static void click(QObject *button);
    // A real mouse click in the middle of the item, once the pages around it
    // have stopped sliding.
    void tap(QObject *item);
    // A menu item's choice.
    static void trigger(QObject *menuItem);

    // Key events go to the window's focused item, as from a keyboard.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    QQuickItem *focusedItem() const;
    // Whether the item with active focus is, or lies inside, the object of
    // that name.
    bool focusIsIn(const QString &name) const;

    void resize(int width, int height);
    // Saves the window as "<style>-<name>.png" when ZINTU_SCREENSHOT_DIR is
    // set; does nothing otherwise.
    void shoot(const QString &name);

private:
    bool loadRootDocument();
    void closePopups();
    void popSectionStacks();
    void failOnQmlWarning(const QQmlError &warning);

    QString m_style;
    bool m_privacyPolicyAccepted = true;
    ZintuDiscovery::Backends m_discoveryBackends;
    TestServer m_server;
    std::unique_ptr<DemoHome> m_home;
    std::unique_ptr<StyleController> m_styleController;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QObject> m_hostView;
    QSize m_homeSize;
    QStringList m_warningsOutsideTests;
};

#endif // INTERFACETEST_H
