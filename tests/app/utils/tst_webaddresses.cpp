// The addresses that the web views load and the browser is asked to open:
// web pages only.

#include "utils/webaddresses.h"

#include <QtTest>

class TestWebAddresses : public QObject
{
    Q_OBJECT

private slots:
    void onlyWebPagesAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("webPage");
        QTest::newRow("https") << "https://example.com/weather?city=Graz" << true;
        QTest::newRow("http on a port") << "http://127.0.0.1:8080/" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://example.com/" << true;
        QTest::newRow("no host") << "https:///weather" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>hi</b>" << false;
        QTest::newRow("about") << "about:blank" << false;
        QTest::newRow("mail") << "mailto:home@example.org" << false;
        QTest::newRow("another program's scheme") << "zintu://notification?x=1" << false;
        QTest::newRow("ftp") << "ftp://example.com/file" << false;
        QTest::newRow("resource") << "qrc:/ui/Zintu.qml" << false;
        QTest::newRow("no scheme") << "example.com/weather" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyWebPagesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, webPage);
        QCOMPARE(WebAddresses::isWebPage(QUrl(address)), webPage);
    }

    void theHostAndWhetherItIsEncryptedAreShown_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("https") << "https://auth.example.org/authorize?client=1" << "auth.example.org" << true;
        QTest::newRow("http on a port") << "http://127.0.0.1:8080/authorize" << "127.0.0.1" << false;
        QTest::newRow("user info is not the host") << "https://auth.example.org@evil.example.net/" << "evil.example.net"
                                                   << true;
        QTest::newRow("no web page") << "file:///etc/passwd" << "" << false;
    }

    void theHostAndWhetherItIsEncryptedAreShown()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(bool, encrypted);
        QCOMPARE(WebAddresses::hostOf(QUrl(address)), host);
        QCOMPARE(WebAddresses::isEncrypted(QUrl(address)), encrypted);
    }
};

QTEST_GUILESS_MAIN(TestWebAddresses)
#include "tst_webaddresses.moc"
