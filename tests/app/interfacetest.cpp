/*
 * Runs the application's QML interface inside a test program and offers the steps a test takes in
 * it: opening pages, answering dialogs, typing, taking pictures. start() has to succeed first,
 * since it builds the engine and loads the root document, which sets the window and host view the
 * other steps work on. Most steps look an object up by its object name through find(), act on it,
 * then wait for the resulting state within a limit from TestBounds. A failing step marks the
 * running Qt Test function as failed, and so does a QML warning. returnHome() undoes what one
 * function left behind, so that the next can reuse the window.
 */
#include "interfacetest.h"

#include "startup/applicationinfo.h"
#include "registration/applicationregistration.h"
#include "registration/coreregistration.h"
#include "charts/chartsregistration.h"
#include "overlay/energy/energyoverlayregistration.h"
#include "startup/startup.h"
#include "startup/startupoptions.h"
#include "startup/stylecontroller.h"
#include "startup/translationloader.h"
#include "hosts/hostcache.h"
#include "utils/privacypolicyhelper.h"

#include "enginefixture.h"
#include "testbounds.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <algorithm>

namespace {

// Walks the QObject children and the visual child items, because an item's visual parent need not
// be its QObject parent. The shared set keeps an object reachable both ways from being visited
// twice and ends the recursion on cycles. Matches are appended parent first; an empty name matches
// the nameless objects.
void collect(QObject *object, const QString &name, QList<QObject *> &found, QSet<QObject *> &seen)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (object->objectName() == name)
        found.append(object);
    const QObjectList children = object->children();
    for (QObject *child : children)
        collect(child, name, found, seen);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const QList<QQuickItem *> childItems = item->childItems();
        for (QQuickItem *child : childItems)
            collect(child, name, found, seen);
    }
}

// An object that is no item, such as a popup or a list model, counts as shown, because only items
// are asked for their visibility here.
bool shown(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    return !item || item->isVisible();
}

// QML warnings that are no fault of the documents (none at present). Keep
// this short: each entry says why it is allowed.
const QList<QRegularExpression> &allowedQmlWarnings()
{
    static const QList<QRegularExpression> allowed{
    };
    return allowed;
}

// The program name goes in front, so callers pass only the arguments that follow it. On failure
// the reason is printed, and the options are not to be used.
bool parseOptions(const QStringList &arguments, StartupOptions &options)
{
    if (options.parse(QStringList{QStringLiteral("qj-energy")} + arguments))
        return true;
    qWarning() << "The test's program arguments do not parse:" << options.errorText();
    return false;
}

} // namespace

InterfaceTest::InterfaceTest(QObject *parent)
    : QObject(parent)
    , m_home(std::make_unique<DemoHome>(m_server))
{
}

InterfaceTest::~InterfaceTest()
{
    // The window and its documents go before the engine and the objects
    // they read.
    delete m_window;
    // The engine goes before the check below, so that a warning it still reports on its way out is
    // already in the list when the list is read.
    m_engine.reset();
    // Qt Test has finished and cannot fail a function any more: a warning
    // of the tear-down, or of a moment between functions, fails the program.
    if (!m_warningsOutsideTests.isEmpty())
        qFatal("QML warnings outside a test function:\n%s", qPrintable(m_warningsOutsideTests.join(QLatin1Char('\n'))));
}

// A style set on the object wins over ZINTU_TEST_STYLE, and without either it is "light". The
// result also starts the file names in shoot(), so pictures of two styles do not overwrite each
// other.
QString InterfaceTest::style() const
{
    if (!m_style.isEmpty())
        return m_style;
    const QString style = qEnvironmentVariable("ZINTU_TEST_STYLE");
    return style.isEmpty() ? QStringLiteral("light") : style;
}

// Returns false if the arguments do not parse, the root document does not load, the window is not
// exposed or the host view is not found. The caller has to check this, as not all of these cases
// fail the test function themselves.
bool InterfaceTest::start(const QStringList &arguments, const Registration &registerExtra)
{
    // A default-constructed QSettings takes its place in storage from these two names, so they are
    // set before the accepted privacy policy version is written. Written earlier, the value would
    // land where the application does not look.
    QCoreApplication::setApplicationName(ApplicationInfo::name());
    QCoreApplication::setOrganizationName(ApplicationInfo::organisationName());
    if (m_privacyPolicyAccepted)
        QSettings().setValue(QStringLiteral("privacyPolicy/acceptedVersion"), PrivacyPolicyHelper::instance()->version());

    StartupOptions options;
    if (!parseOptions(arguments, options))
        return false;

    // As main() does it, without the experience modules unless the test
    // registers them. The catalogues follow the process's locale, which the
    // test runner pins.
    installApplicationTranslations(QCoreApplication::instance());
    Zintu::Core::registerQmlTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Under Qt Test only: a benchmark that borrows this harness prints the
    // warnings as the program does.
    if (QTest::currentTestFunction()) {
        // Whether to listen is decided once, here. The slot still asks for the current test
        // function at each warning, because one can arrive between two functions.
        connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                failOnQmlWarning(warning);
        });
    }
    // The style types are registered from this controller's current style, so it has to exist
    // first. The engine's context only refers to it and does not own it, which is why the
    // destructor resets the engine while the controller is still alive.
    m_styleController = std::make_unique<StyleController>(style());
    registerStyleTypes(m_styleController->currentStyle());
    m_engine->rootContext()->setContextProperty(QStringLiteral("styleController"), m_styleController.get());
    registerApplicationTypes();
    registerChartTypes();
    HostCache::setDiscoveryBackends(m_discoveryBackends);
    registerOverlayTypes("Zintu", 1, 0);
    // The context properties are in place before the root document loads, because its bindings
    // look them up while the objects are being created.
    Startup::setRootContextProperties(m_engine->rootContext(), options);
    if (registerExtra)
        registerExtra(m_engine.get());
    return loadRootDocument();
}

// Loads the root document anew with other options in the engine start() made; without that engine
// it returns false. Type registrations last for the whole process and are not repeated, nor is the
// extra registration of start(). The arguments are parsed first, so bad ones leave the present
// window untouched.
bool InterfaceTest::restart(const QStringList &arguments)
{
    StartupOptions options;
    if (!m_engine || !parseOptions(arguments, options))
        return false;
    delete m_window;
    Startup::setRootContextProperties(m_engine->rootContext(), options);
    return loadRootDocument();
}

bool InterfaceTest::loadRootDocument()
{
    if (!Startup::loadRootDocument(m_engine.get(), Startup::rootDocumentUrl()))
        return false;
    // The engine appends each loaded root object to its list, so the last one belongs to the load
    // just made, also after a restart.
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constLast());
    if (!m_window) {
        qWarning() << "The root document is no window";
        return false;
    }
    m_window->requestActivate();
    if (!QTest::qWaitForWindowExposed(m_window)) {
        qWarning() << "The window was never shown";
        return false;
    }
    // Looked up once per load; page() and sync() read its properties from then on. A root document
    // without this object counts as a failed load.
    m_hostView = find(QStringLiteral("hostView0"));
    return m_hostView;
}

// Sorts a warning three ways: an allowed one is dropped, one outside a test function is kept for
// the destructor, and any other fails the running function. The failure is reported at the QML
// document's own address and line, not at a place in this harness.
void InterfaceTest::failOnQmlWarning(const QQmlError &warning)
{
    const QString text = warning.toString();
    const QList<QRegularExpression> &allowed = allowedQmlWarnings();
    if (std::any_of(allowed.cbegin(), allowed.cend(), [&text](const QRegularExpression &pattern) {
            return pattern.match(text).hasMatch();
        })) {
        return;
    }
    if (!QTest::currentTestFunction()) {
        m_warningsOutsideTests.append(text);
        return;
    }
    const QByteArray file = warning.url().toString().toUtf8();
    QTest::qFail(qPrintable(QStringLiteral("QML warning: ") + text), file.constData(), warning.line());
}

QString InterfaceTest::page() const
{
    return m_hostView ? m_hostView->property("page").toString() : QString();
}

// False without a host view, or when its engine property holds no Engine, so callers wrap it in
// QVERIFY.
bool InterfaceTest::sync()
{
    auto *engine = m_hostView ? m_hostView->property("engine").value<Engine *>() : nullptr;
    return engine && syncSession(engine->jsonRpcClient());
}

// Popups go first, because an open one could take the taps that follow. The size is restored
// before the page is looked at, and the stacks and the section are reset only when the main page
// is up.
void InterfaceTest::returnHome()
{
    if (!m_window)
        return;
    closePopups();
    // QVERIFY and its kin return only from the function they stand in. A failed helper therefore
    // comes back here normally, and this check is what stops the remaining steps.
    if (QTest::currentTestFailed())
        return;
    // The first call records the size and later ones restore it: if 400 by 700 was recorded and a
    // function leaves 300 by 700, the window goes back to 400 by 700. The first call therefore has
    // to come before any test resizes the window.
    if (m_homeSize.isEmpty())
        m_homeSize = m_window->size();
    else if (m_window->size() != m_homeSize)
        resize(m_homeSize.width(), m_homeSize.height());
    if (page() != QLatin1String("main"))
        return;
    popSectionStacks();
    if (QTest::currentTestFailed())
        return;
    // A server whose main views leave out the things has none to show.
    QObject *things = find(QStringLiteral("thingsTab"));
    if (things && !things->property("checked").toBool())
        showSection(QStringLiteral("thingsTab"));
    if (QObject *stack = thingsStack())
        QTRY_VERIFY_WITH_TIMEOUT(!stack->property("busy").toBool(), TestBounds::pageSettles());
}

void InterfaceTest::closePopups()
{
    // Guarded pointers, because closing one popup runs its handlers and may destroy another that
    // is still waiting in this list.
    QList<QPointer<QObject>> open;
    QList<QObject *> objects;
    QSet<QObject *> seen;
    // Every object reachable from the window; popups keep their declaring
    // item as their parent object, wherever their items are shown.
    collect(m_window, QString(), objects, seen);
    collect(m_window->contentItem(), QString(), objects, seen);
    // The empty name puts only nameless objects into the list, so the loop reads the set, which
    // holds every object visited by either walk.
    for (QObject *object : qAsConst(seen)) {
        // A tool tip goes by itself when the pointer leaves.
        if (object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip")
            && object->property("visible").toBool()) {
            open.append(object);
        }
    }
    for (const QPointer<QObject> &popup : qAsConst(open)) {
        if (popup)
            QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    }
    // Their exit transitions end before anything below takes a click.
    for (const QPointer<QObject> &popup : qAsConst(open))
        QTRY_VERIFY_WITH_TIMEOUT(!popup || !popup->property("visible").toBool(), TestBounds::pageSettles());
}

void InterfaceTest::popSectionStacks()
{
    QObject *mainView = find(QStringLiteral("serverMainView"));
    QVERIFY(mainView);
    QVariant stacks;
    QVERIFY(QMetaObject::invokeMethod(mainView, "stacks", Q_RETURN_ARG(QVariant, stacks)));
    const QVariantList list = stacks.toList();
    for (const QVariant &entry : list) {
        const QPointer<QObject> stack = entry.value<QObject *>();
        QVERIFY(stack);
        QTRY_VERIFY_WITH_TIMEOUT(!stack->property("busy").toBool(), TestBounds::pageSettles());
        // At depth 1 only the bottom page is left and there is nothing to pop.
        if (stack->property("depth").toInt() <= 1)
            continue;
        // At once, past any page's question about unsaved work: what a
        // function left behind is no concern of the next.
        QQmlExpression pop(qmlContext(stack), stack, QStringLiteral("pop(get(0), StackView.Immediate)"));
        // The expression runs in the context of the stack's own document, where the name StackView
        // resolves. Popping to get(0) leaves just the bottom page, so a depth of 3 becomes 1 in
        // one step.
        pop.evaluate();
        QVERIFY2(!pop.hasError(), qPrintable(pop.error().toString()));
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 1, TestBounds::pageSettles());
    }
}

void InterfaceTest::requireLogin()
{
    m_home->requireLogin(username(), password());
}

QObject *InterfaceTest::thingsStack() const
{
    return find(QStringLiteral("thingsStack"));
}

QObject *InterfaceTest::topPage() const
{
    QObject *stack = thingsStack();
    return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
}

// Depth 2 means the list of things plus one page on it, so the caller has to start from the list:
// opened from a deeper page, this would time out. The title is compared last, once the page is on
// the stack and its transition is over.
void InterfaceTest::waitForThingPage(const QString &name)
{
    QObject *stack = thingsStack();
    QVERIFY(stack);
    QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, TestBounds::pageSettles());
    QTRY_VERIFY_WITH_TIMEOUT(!stack->property("busy").toBool(), TestBounds::pageSettles());
    QTRY_COMPARE_WITH_TIMEOUT(topPage()->property("title").toString(), name, TestBounds::pageSettles());
}

// The row's object name is the prefix plus the thing's name, as in "thingRow_Boiler" for "Boiler".
// The lookup is repeated because the row may appear only after the list has filled.
void InterfaceTest::openThing(const QString &name)
{
    QObject *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = find(QStringLiteral("thingRow_") + name)), TestBounds::pageSettles());
    click(row);
    waitForThingPage(name);
}

// Waits for a smaller depth after each click before clicking again, so that a click does not meet
// a transition still under way. The depth is read anew each round, which also allows for a page
// that pops more than one level.
void InterfaceTest::backToThings()
{
    QObject *stack = thingsStack();
    QVERIFY(stack);
    while (stack->property("depth").toInt() > 1) {
        const int depth = stack->property("depth").toInt();
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY_WITH_TIMEOUT(stack->property("depth").toInt() < depth, TestBounds::pageSettles());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!stack->property("busy").toBool(), TestBounds::pageSettles());
}

// Returns the first shown match, else the first hidden one, else null; a caller that needs a
// visible object has to check that itself. It turns the event loop, so raw pointers held across a
// call may dangle, and it should be called again rather than its result kept for long.
QObject *InterfaceTest::find(const QString &name, QObject *within) const
{
    if (!m_window)
        return nullptr;
    // A list drops the items of removed rows when it is next polished, and
    // they go at the following turn of the event loop.
    const QPointer<QObject> guarded = within;
    QQuickTest::qWaitForPolish(m_window);
    QTest::qWait(1);
    // The raw pointer only tells whether a scope was asked for; the guarded one tells whether that
    // object outlived the wait. Without this the search could start from a deleted object.
    if ((within && !guarded) || !m_window)
        return nullptr;
    QList<QObject *> found;
    QSet<QObject *> seen;
    collect(within ? within : m_window.data(), name, found, seen);
    // Popups live in the overlay, beside the content item.
    if (!within)
        collect(m_window->contentItem(), name, found, seen);
    for (QObject *object : qAsConst(found)) {
        if (shown(object))
            return object;
    }
    return found.value(0);
}

// setProperty() returns false for a property the object does not declare, although it then stores
// the value as a dynamic one. Checking the result catches a misspelt name.
void InterfaceTest::set(const QString &name, const char *property, const QVariant &value)
{
    QObject *object = find(name);
    QVERIFY2(object, qPrintable(name));
    QVERIFY2(object->setProperty(property, value), property);
}

// Emits the signal directly, without pointer input, so it works even if the button is covered,
// disabled or out of the window. tap() is the one that tests these. The signal has to take no
// arguments, or the call is not matched and the check fails.
void InterfaceTest::click(QObject *button)
{
    QVERIFY(button);
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

// Sends a real mouse click to the item's centre, so whatever lies on top there receives it. An
// item of 100 by 40 at (20, 60) in the scene is clicked at (70, 80).
void InterfaceTest::tap(QObject *item)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    QVERIFY(quickItem);
    // A page that slides in carries its items under the pointer: the tap
    // waits until every stack holding the item has come to rest.
    for (QQuickItem *up = quickItem->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickStackView"))
            QVERIFY(QTest::qWaitFor([up]() { return !up->property("busy").toBool(); }, TestBounds::pageSettles()));
    }
    const QPointF centre(quickItem->width() / 2, quickItem->height() / 2);
    QTest::mouseClick(m_window.data(), Qt::LeftButton, Qt::NoModifier, quickItem->mapToScene(centre).toPoint());
}

void InterfaceTest::trigger(QObject *menuItem)
{
    QVERIFY(menuItem);
    QVERIFY(QMetaObject::invokeMethod(menuItem, "triggered"));
}

bool InterfaceTest::topPageIs(const QString &name) const
{
    const QObject *top = topPage();
    return top && top->objectName() == name;
}

// The check macros return without a value and cannot stand in a function that returns a pointer.
// Like answerShown() and openedConfirmation(), this one waits with qWaitFor(), records the failure
// with qFail() and returns null, which the caller has to test.
QObject *InterfaceTest::openServerSettingsEntry(const QString &entry, const QString &pageName)
{
    click(find(QStringLiteral("serverMenuButton")));
    trigger(find(QStringLiteral("serverSettingsItem")));
    QObject *row = nullptr;
    if (!QTest::qWaitFor([&]() { return (row = find(QStringLiteral("serverSettingsEntry_") + entry, topPage())); }, TestBounds::pageSettles())) {
        QTest::qFail(qPrintable(QStringLiteral("No server settings entry ") + entry), __FILE__, __LINE__);
        return nullptr;
    }
    click(row);
    if (!QTest::qWaitFor([&]() { return topPageIs(pageName); }, TestBounds::pageSettles())) {
        QTest::qFail(qPrintable(QStringLiteral("The page ") + pageName + QStringLiteral(" did not open")), __FILE__,
                     __LINE__);
        return nullptr;
    }
    return topPage();
}

// Waits until the named answer is visible and its tracker, if it has one, has an outcome that is
// neither empty nor "sending". Any other outcome ends the wait, a bad one too, so the caller still
// has to judge the content.
QObject *InterfaceTest::answerShown(const QString &name, QObject *within)
{
    QObject *answer = nullptr;
    QString outcome;
    const bool answered = QTest::qWaitFor(
            [&]() {
                answer = find(name, within);
                if (!answer || !answer->property("visible").toBool())
                    return false;
                // An answer without a tracker holds nothing but answers.
                const auto *tracker = answer->property("tracker").value<QObject *>();
                outcome = tracker ? tracker->property("outcome").toString() : QStringLiteral("shown");
                return !outcome.isEmpty() && outcome != QLatin1String("sending");
            },
            TestBounds::pageSettles());
    if (!answered) {
        // The outcome of the last poll goes into the message, which tells a request still
        // "sending" from an answer that never had an outcome.
        const QString shown = outcome.isEmpty() ? QStringLiteral("nothing shown") : outcome;
        QTest::qFail(qPrintable(QStringLiteral("No answer in %1 (%2)").arg(name, shown)), __FILE__, __LINE__);
        return nullptr;
    }
    return answer;
}

QQuickItem *InterfaceTest::popupOverlay() const
{
    if (!m_window)
        return nullptr;
    const QList<QQuickItem *> layers = m_window->contentItem()->childItems();
    const auto overlay = std::find_if(layers.cbegin(), layers.cend(),
                                      [](const QQuickItem *item) { return item->inherits("QQuickOverlay"); });
    return overlay != layers.cend() ? *overlay : nullptr;
}

void InterfaceTest::leaveServer()
{
    QObject *button = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((button = find(QStringLiteral("serverMenuButton"))) && button->property("enabled").toBool(), TestBounds::pageSettles());
    // A dialog still on its way out takes the clicks: a person clicks once
    // it has gone.
    const QQuickItem *overlay = popupOverlay();
    QVERIFY(overlay);
    const auto popupShown = [overlay]() {
        const QList<QQuickItem *> items = overlay->childItems();
        return std::any_of(items.cbegin(), items.cend(), [](const QQuickItem *item) { return item->isVisible(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!popupShown(), TestBounds::pageSettles());
    tap(button);
    // The menu's items are made at its first opening; they take a click
    // once it has come in.
    QObject *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((menu = find(QStringLiteral("serverMenu"), button)) && menu->property("opened").toBool(), TestBounds::pageSettles());
    // find() falls back to a hidden object when no shown one exists, so being found is not enough
    // and the visibility is checked as well.
    auto *item = qobject_cast<QQuickItem *>(find(QStringLiteral("leaveServerItem")));
    QVERIFY(item && item->isVisible());
    // The tap lands on the item only where the window shows it; a menu
    // taller than the window would first need scrolling.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QVERIFY2(window()->contentItem()->contains(window()->contentItem()->mapFromScene(centre)),
             "The menu's last item is out of the window");
    tap(item);
}

void InterfaceTest::showDashboard()
{
    showSection(QStringLiteral("dashboardTab"));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("dashboardPage")), TestBounds::pageSettles());
    // Looked up again at every poll, since each lookup turns the event loop and an earlier pointer
    // might be gone.
    QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("dashboardPage"))->property("visible").toBool(), TestBounds::pageSettles());
}

// Waits for "opened", which a popup reports only after its enter transition, while "visible" is
// true from the transition's start.
QObject *InterfaceTest::openedConfirmation(const QString &name)
{
    // A page that was left may still hold a dialog of that name until its
    // transition ends: find() prefers the shown one.
    QObject *dialog = nullptr;
    if (!QTest::qWaitFor([&]() { return (dialog = find(name)) && dialog->property("opened").toBool(); }, TestBounds::pageSettles())) {
        QTest::qFail(qPrintable(QStringLiteral("The confirmation ") + name + QStringLiteral(" did not open")), __FILE__,
                     __LINE__);
        return nullptr;
    }
    return dialog;
}

void InterfaceTest::acceptConfirmation(const QString &name, const QString &picture)
{
    // Accepting may destroy the dialog. The guarded pointer then turns null, and the wait at the
    // end takes that for closed.
    const QPointer<QObject> dialog = openedConfirmation(name);
    if (!dialog)
        return;
    if (!picture.isEmpty())
        shoot(picture);
    click(find(QStringLiteral("confirmButton"), dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->property("visible").toBool(), TestBounds::pageSettles());
}

// The caller reads the count before the step that opens the dialog. It is compared once with the
// dialog open and once after cancelling, so a request sent too early is told from one sent by the
// cancel button.
void InterfaceTest::cancelSendsNothing(const QString &method, int before, const QString &name)
{
    const QPointer<QObject> dialog = openedConfirmation(name);
    if (!dialog)
        return;
    QVERIFY(sync());
    QCOMPARE(m_server.requestCount(method), before);
    click(find(QStringLiteral("confirmCancelButton"), dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->property("visible").toBool(), TestBounds::pageSettles());
    QVERIFY(sync());
    QCOMPARE(m_server.requestCount(method), before);
}

void InterfaceTest::showSection(const QString &tab)
{
    QObject *button = find(tab);
    QVERIFY2(button, qPrintable(tab));
    // From a drop of the link until the new session's things are in, the
    // bar of sections takes no input; a tap then is lost, and a person taps
    // again once it takes one.
    QTRY_VERIFY_WITH_TIMEOUT(button->property("enabled").toBool(), TestBounds::linkReturns());
    tap(button);
    QTRY_VERIFY_WITH_TIMEOUT(button->property("checked").toBool(), TestBounds::pageSettles());
}

void InterfaceTest::pickRow(QQuickItem *comboBox, int row)
{
    QVERIFY(comboBox && comboBox->isVisible());
    tap(comboBox);
    auto *popup = comboBox->property("popup").value<QObject *>();
    QVERIFY(popup);
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), TestBounds::pageSettles());
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(list);
    QQuickItem *item = nullptr;
    // A list has items only for the rows it has created, and itemAtIndex() gives null for the
    // others. The row, counted from 0, therefore has to lie in or near the part first shown, as
    // nothing scrolls here.
    QTRY_VERIFY_WITH_TIMEOUT(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row))
                && item, TestBounds::pageSettles());
    tap(item);
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), TestBounds::pageSettles());
}

void InterfaceTest::visitThingPages(const std::function<void(int row)> &atPage)
{
    auto *list = qobject_cast<QQuickItem *>(find(QStringLiteral("thingsList")));
    QVERIFY(list);
    const int count = list->property("count").toInt();
    for (int row = 0; row < count; ++row) {
        // Scrolling and then polishing makes the list create the row's item. Without both, a row
        // far down would have no item and be skipped below.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0)));
        QQuickTest::qWaitForPolish(window());
        QQuickItem *item = nullptr;
        QVERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row)));
        // Rows that are not things are passed over, but the index still counts them: with such a
        // row at 2, the callback gets 0, 1, 3.
        if (!item || !item->objectName().startsWith(QStringLiteral("thingRow_")))
            continue;
        const QString name = item->objectName().mid(int(qstrlen("thingRow_")));
        tap(item);
        waitForThingPage(name);
        atPage(row);
        if (QTest::currentTestFailed())
            return;
        backToThings();
    }
}

// An item's visibility includes that of its parents, so nothing below a hidden item can match and
// the branch is cut there. Unlike find() it neither waits nor leaves the visual tree.
QList<QQuickItem *> InterfaceTest::visibleNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    if (!item || !item->isVisible())
        return found;
    if (item->objectName() == name)
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        found += visibleNamed(child, name);
    return found;
}

void InterfaceTest::typeSearch(const QString &field, const QString &text)
{
    QObject *search = find(field);
    QVERIFY2(search, qPrintable(field));
    // Typed keys add to the text already there: with "ab" left over, typing "pump" would not give
    // "pump" and the comparison at the end would fail.
    search->setProperty("text", QString());
    QVERIFY(QMetaObject::invokeMethod(search, "forceActiveFocus"));
    QTRY_VERIFY_WITH_TIMEOUT(search->property("activeFocus").toBool(), TestBounds::pageSettles());
    type(text);
    QCOMPARE(search->property("text").toString(), text);
}

QStringList InterfaceTest::shownValues(const QString &model, const QByteArray &role)
{
    const auto *shown = qobject_cast<QAbstractItemModel *>(find(model));
    if (!shown) {
        QTest::qFail(qPrintable(QStringLiteral("No list model ") + model), __FILE__, __LINE__);
        return {};
    }
    // A lookup from name to number, the reverse of the hash's own direction; -1 marks a name the
    // model does not have. The empty list returned then looks like that of an empty model, but the
    // test function has failed.
    const int roleKey = shown->roleNames().key(role, -1);
    if (roleKey < 0) {
        QTest::qFail(qPrintable(model + QStringLiteral(" has no role ") + QString::fromLatin1(role)), __FILE__, __LINE__);
        return {};
    }
    QStringList values;
    for (int row = 0; row < shown->rowCount(); ++row)
        values.append(shown->index(row, 0).data(roleKey).toString());
    return values;
}

void InterfaceTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    QVERIFY(m_window);
    QTest::keyClick(m_window.data(), Qt::Key(key), modifiers);
    QQuickTest::qWaitForPolish(m_window);
}

void InterfaceTest::type(const QString &text)
{
    QVERIFY(m_window);
    // Qt Test types whole texts only into widgets; a window takes them key
    // by key.
    for (const QChar character : text) {
        // An ASCII character has a key of its own, such as "a" (0x61). One like "é" (0xE9) is sent
        // as a press and a release that carry the character as their text.
        if (character.unicode() < 0x80) {
            QTest::keyClick(m_window.data(), character.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(m_window, &press);
            QCoreApplication::sendEvent(m_window, &release);
        }
    }
}

QQuickItem *InterfaceTest::focusedItem() const
{
    return m_window ? m_window->activeFocusItem() : nullptr;
}

// Climbs from the focused item through its visual parents and compares two names at each step, the
// item's and that of its QObject parent. Without a focused item the answer is false.
bool InterfaceTest::focusIsIn(const QString &name) const
{
    for (QQuickItem *item = focusedItem(); item; item = item->parentItem()) {
        if (item->objectName() == name)
            return true;
        // A popup's items hang below the overlay; the popup object itself
        // carries the name.
        if (item->parent() && item->parent()->objectName() == name)
            return true;
    }
    return false;
}

void InterfaceTest::resize(int width, int height)
{
    QVERIFY(m_window);
    m_window->resize(width, height);
    // The window reports the platform's size at once; the documents see it
    // once the resize event is handled.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->contentItem()->size(), QSizeF(width, height), TestBounds::pageSettles());
    QQuickTest::qWaitForPolish(m_window);
}

// Does nothing unless ZINTU_SCREENSHOT_DIR is set, so ordinary runs do not pay for the wait. With
// the style "light" and the name "things", the file is "light-things.png"; a later picture of the
// same style and name replaces it.
void InterfaceTest::shoot(const QString &name)
{
    const QString directory = qEnvironmentVariable("ZINTU_SCREENSHOT_DIR");
    if (directory.isEmpty())
        return;
    // Let animations (page changes, popups) settle before the picture.
    QTest::qWait(600);
    const QImage image = m_window->grabWindow();
    QVERIFY(!image.isNull());
    QDir().mkpath(directory);
    QVERIFY(image.save(QDir(directory).filePath(style() + QLatin1Char('-') + name + QStringLiteral(".png"))));
}
