// Every page that lays out a list a reply fills, shown with that list at
// its budget (the most entries one reply may make this program build, or
// as many as one message carries where that is fewer): it makes only the
// rows in sight, whatever the list's length, adds a bounded share of
// memory, and scrolls to the list's last entry. A page that made a row for
// every entry would take gigabytes and minutes before the event loop turned
// again; a guard on a thread of its own ends the test at the memory bound
// instead.
//
// Each row has the server answer the next request for its list with the
// list at its budget, of full entries as a server sends them, opens the
// page as a person does and measures the act that shows the list: the rows
// made, the resident size that the act added at its peak, and the time to
// the frame that shows the list (printed only: that is the machine's). A
// list that the session fetches on its own comes with a new session, the
// others with the page or the step of it that asks for them. Where the
// page's own manager asks for the list, reading it takes what the budget
// allows whatever shows it: that share is measured with the manager alone,
// and only what the page adds beyond it is bounded.

#include "listsatbudget.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

using namespace ListsAtBudget;

namespace {

QStringList textsIn(QQuickItem *item)
{
    QStringList texts;
    if (item->inherits("QQuickText"))
        texts.append(item->property("text").toString());
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        texts += textsIn(child);
    return texts;
}

// The item's part that its clipping ancestors and the window leave in
// sight, in the scene.
QRectF partInSight(QQuickItem *item)
{
    QRectF part = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            part &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return part & QRectF(QPointF(0, 0), item->window()->size());
}

// Scrolls each view the item lies in, from the innermost out, until the
// item's foot is in that view's sight.
void bringIntoSight(QQuickItem *item)
{
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const qreal foot = item->mapToItem(view, QPointF(0, item->height())).y();
        if (foot > view->height()) {
            view->setProperty("contentY", view->property("contentY").toReal() + foot - view->height());
            QQuickTest::qWaitForPolish(item->window());
        }
    }
}

} // namespace

class TestListsAtBudget : public ListsAtBudgetTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startWithTheTable(); }
    void init() { returnHome(); }
    void cleanup() { releaseTheHeldList(); }

    void aListAtItsBudgetShowsOnlyTheRowsInSight_data()
    {
        QTest::addColumn<int>("list");
        for (int row = 0; row < m_lists.size(); ++row)
            QTest::newRow(m_lists.at(row).name) << row;
    }

    void aListAtItsBudgetShowsOnlyTheRowsInSight()
    {
        QFETCH(int, list);
        const ListAtBudget &shown = m_lists.at(list);
        double reading = 0;
        qint64 readingTime = 0;
        if (shown.readAlone) {
            readingAlone(shown, &reading, &readingTime);
            if (QTest::currentTestFailed())
                return;
        }
        {
            ResidentGuard guard(MostPreparingMegabytes, QStringLiteral("Preparing the %1").arg(shown.name));
            serve(shown);
            if (QTest::currentTestFailed())
                return;
            prepare(shown);
            if (QTest::currentTestFailed())
                return;
        }

        FreedMemory::release();
        ResidentSize::resetPeak();
        const double before = ResidentSize::megabytes("VmRSS:");
        QElapsedTimer clock;
        // The longest the page held the interface from the act to the frame
        // that shows the list, reading the list included where the page asks
        // for it: printed, the machine's figure.
        TurnProbe turns;
        QList<QQuickItem *> views;
        {
            ResidentGuard guard(reading + MostAddedMegabytes,
                                QStringLiteral("Showing %1 entries of the %2").arg(shown.length).arg(shown.name));
            QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
            clock.start();
            turns.start();
            act(shown);
            for (const ViewOfList &view : shown.views) {
                QQuickItem *filled = nullptr;
                QTRY_VERIFY2_WITH_TIMEOUT((filled = filledView(shown, view)), qPrintable(view.view), TestBounds::allowing(30000));
                QTRY_VERIFY(filled->isVisible());
                views.append(filled);
            }
            frames.clear();
            window()->update();
            QVERIFY(frames.wait(TestBounds::allowing(10000)));
            turns.stop();
        }
        const qint64 elapsed = clock.elapsed();
        const double added = ResidentSize::megabytes("VmHWM:") - before;
        const QString longestTurn = QStringLiteral("the longest turn of the event loop %1 ms (%2 ms of processor time)")
                                            .arg(turns.longestWallMs())
                                            .arg(turns.longestProcessorMs());
        if (shown.readAlone) {
            qInfo("%s: %lld entries shown in %lld ms, %s, %.0f MB added at the peak; the list read alone: %lld ms, "
                  "%.0f MB",
                  shown.name, qlonglong(shown.length), qlonglong(elapsed), qPrintable(longestTurn), added,
                  qlonglong(readingTime), reading);
        } else {
            qInfo("%s: %lld entries shown in %lld ms, %s, %.0f MB added at the peak", shown.name,
                  qlonglong(shown.length), qlonglong(elapsed), qPrintable(longestTurn), added);
        }
        QVERIFY2(added - reading <= MostAddedMegabytes,
                 qPrintable(QStringLiteral("%1 MB added beside the %2 MB of reading the list").arg(added - reading).arg(reading)));
        const int mostRows = WindowsOfRows * window()->height() / LowestRowPixels;
        for (int index = 0; index < views.size(); ++index) {
            const ViewOfList &view = shown.views.at(index);
            const int made = settledRows(view);
            if (QTest::currentTestFailed())
                return;
            qInfo("%s: %d rows made", qPrintable(view.view), made);
            QVERIFY2(made > 0, qPrintable(view.view));
            QVERIFY2(made <= mostRows, qPrintable(QStringLiteral("%1: %2 rows made, more than %3")
                                                          .arg(view.view).arg(made).arg(mostRows)));

            // Down to the last entry, as the view's end key and scroll bar
            // take it there.
            const QPair<QString, QString> last = lastRow(view, views.at(index));
            QVERIFY(QMetaObject::invokeMethod(views.at(index), "positionViewAtEnd"));
            QQuickTest::qWaitForPolish(window());
            QQuickItem *row = nullptr;
            QTRY_VERIFY2((row = qobject_cast<QQuickItem *>(find(last.first))), qPrintable(last.first));
            bringIntoSight(row);
            QTRY_VERIFY2(!partInSight(row).isEmpty(), qPrintable(last.first));
            const QStringList texts = textsIn(row);
            QVERIFY2(texts.join(QLatin1Char('\n')).contains(last.second),
                     qPrintable(last.second + QStringLiteral(" not in ") + texts.join(QStringLiteral(" | "))));
            const int madeAtTheEnd = settledRows(view);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(madeAtTheEnd <= mostRows, qPrintable(QStringLiteral("%1 at its end: %2 rows made, more than %3")
                                                                  .arg(view.view).arg(madeAtTheEnd).arg(mostRows)));
            shoot(QStringLiteral("at-budget-") + view.view);
        }
    }

    void aListOnItsWaySaysItIsLoading_data() { aListAtItsBudgetShowsOnlyTheRowsInSight_data(); }

    // With the server's answer held back, the page says that the list is
    // loading, and nothing it says of a list without entries; once the
    // answer comes, the list shows. A list that the session fetches is held
    // at a new session, the things with their page open: the session's
    // pages wait for them behind a picture of what they showed, and come
    // back once they are in.
    void aListOnItsWaySaysItIsLoading()
    {
        QFETCH(int, list);
        const ListAtBudget &shown = m_lists.at(list);
        const bool withThePageOpen = shown.method == QLatin1String("Integrations.GetThings");
        // A few entries: what is measured here is what the page says.
        constexpr qsizetype entries = 3;

        const int next = server().requestCount(shown.method) + 1;
        askWithTheAnswerHeld(shown, withThePageOpen, next);
        if (QTest::currentTestFailed())
            return;

        // The page with its views, as drawn.
        QQuickItem *page = nullptr;
        QTRY_VERIFY2((page = itemOf(find(shown.page))) && find(shown.views.first().view, page), qPrintable(shown.page));
        QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
        window()->update();
        QQuickTest::qWaitForPolish(window());
        // The frame may have come while the polish was awaited.
        QTRY_VERIFY(!frames.isEmpty());
        const QStringList said = shownTexts(page);
        for (const ViewOfList &view : shown.views) {
            for (const QString &none : view.saidOfNone)
                QVERIFY2(!said.contains(none),
                         qPrintable(QStringLiteral("%1 says “%2” while its list is on its way").arg(shown.page, none)));
        }
        QVERIFY2(saysLoading(page), qPrintable(QStringLiteral("%1 does not say that it is loading: %2")
                                                       .arg(shown.page, said.join(QStringLiteral(" | ")))));
        shoot(QStringLiteral("loading-") + shown.views.first().view);

        release(TestServerReply::success(answerWith(shown, entries)));
        if (withThePageOpen) {
            QTRY_VERIFY_WITH_TIMEOUT(!reconnecting(), TestBounds::allowing(30000));
            // A page of the session that ended is closed once the new one
            // has its things.
            QObject *open = find(shown.page);
            if (!open || !itemOf(open)->isVisible()) {
                returnHome();
                openPage(shown);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        for (const ViewOfList &view : shown.views) {
            QTRY_VERIFY2_WITH_TIMEOUT(viewShowing(shown, view, entries), qPrintable(view.view),
                                      TestBounds::allowing(10000));
        }
        QTRY_VERIFY2(!saysLoading(itemOf(find(shown.page))), qPrintable(shown.page));
    }
};

QTEST_MAIN(TestListsAtBudget)
#include "tst_listsatbudget.moc"
