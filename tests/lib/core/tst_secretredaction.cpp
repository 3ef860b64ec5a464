// Secrets in maps on their way to a log line: by key everywhere, and keys
// that are secret only in the params of one request.

#include "core/loggablejson.h"
#include "core/secretredaction.h"

#include <QTest>

// Each row gives a map and what must be left of it once secrets are replaced by the mark. Where
// nothing is secret, both are the same.
class TestSecretRedaction : public QObject
{
    Q_OBJECT

private slots:
    void secretsAreMarked_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QVariantMap>("redacted");

        const QString mark = SecretRedaction::mark();
        // The password lies one level down and the map names no method, so the key alone must be
        // enough. The username beside it stays readable.
        QTest::newRow("a password at any depth")
                << QVariantMap{{QStringLiteral("params"), QVariantMap{{QStringLiteral("username"), QStringLiteral("ann")},
                                                                       {QStringLiteral("password"), QStringLiteral("pw")}}}}
                << QVariantMap{{QStringLiteral("params"), QVariantMap{{QStringLiteral("username"), QStringLiteral("ann")},
                                                                       {QStringLiteral("password"), mark}}}};
        // Here the method decides: code is replaced because the request is Rfid.AddTag, while id,
        // method and username stay as they are.
        QTest::newRow("a tag's code in the request that adds it")
                << QVariantMap{{QStringLiteral("id"), 4},
                               {QStringLiteral("method"), QStringLiteral("Rfid.AddTag")},
                               {QStringLiteral("params"), QVariantMap{{QStringLiteral("code"), QStringLiteral("04AB")},
                                                                      {QStringLiteral("username"), QStringLiteral("ann")}}}}
                << QVariantMap{{QStringLiteral("id"), 4},
                               {QStringLiteral("method"), QStringLiteral("Rfid.AddTag")},
                               {QStringLiteral("params"), QVariantMap{{QStringLiteral("code"), mark},
                                                                      {QStringLiteral("username"), QStringLiteral("ann")}}}};
        // No code was sent, so none may turn up in the result, not even as a mark.
        QTest::newRow("a request to add a tag without a code")
                << QVariantMap{{QStringLiteral("method"), QStringLiteral("Rfid.AddTag")},
                               {QStringLiteral("params"), QVariantMap{{QStringLiteral("username"), QStringLiteral("ann")}}}}
                << QVariantMap{{QStringLiteral("method"), QStringLiteral("Rfid.AddTag")},
                               {QStringLiteral("params"), QVariantMap{{QStringLiteral("username"), QStringLiteral("ann")}}}};
        // The same key under another method. The map serves as input and as expected result, so
        // any change to it fails the row.
        const QVariantMap otherCode = {{QStringLiteral("method"), QStringLiteral("Integrations.PairThing")},
                                       {QStringLiteral("params"), QVariantMap{{QStringLiteral("code"), QStringLiteral("200")}}}};
        QTest::newRow("a code elsewhere is no secret") << otherCode << otherCode;
        // The method fits, but code stands beside it at the top level and not within params, so it
        // has to stay.
        const QVariantMap codeOutsideParams = {{QStringLiteral("method"), QStringLiteral("Rfid.AddTag")},
                                               {QStringLiteral("code"), QStringLiteral("-32000")}};
        QTest::newRow("only the params of that request") << codeOutsideParams << codeOutsideParams;
    }

    void secretsAreMarked()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QVariantMap, redacted);

        QCOMPARE(SecretRedaction::redacted(map), redacted);
        // The JSON for the log must come out redacted without the caller doing it first. The right
        // side starts from a map that already holds the marks, so marking it again must change
        // nothing.
        QCOMPARE(loggableJson(map), loggableJson(redacted));
    }
};

QTEST_GUILESS_MAIN(TestSecretRedaction)
#include "tst_secretredaction.moc"
