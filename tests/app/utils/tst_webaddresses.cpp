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
        // Letters of another script that look like Latin ones are named as
        // the network knows the name.
        QTest::newRow("look-alike letters, as written") << QString::fromUtf8("https://\xd0\xb0\xd1\x80\xd1\x80\xd3\x8f\xd0\xb5.com/")
                                                        << "xn--80ak6aa92e.com" << true;
        QTest::newRow("look-alike letters, encoded") << "https://xn--80ak6aa92e.com/" << "xn--80ak6aa92e.com" << true;
    }

    void theHostAndWhetherItIsEncryptedAreShown()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(bool, encrypted);
        QCOMPARE(WebAddresses::hostOf(QUrl(address)), host);
        QCOMPARE(WebAddresses::isEncrypted(QUrl(address)), encrypted);
    }

    void theShownAddressIsWholeButForItsUserInfo_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "http://127.0.0.1:8080/weather?city=Graz#now"
                               << "http://127.0.0.1:8080/weather?city=Graz#now";
        QTest::newRow("a name that reads like the host") << "http://myrouter.home@127.0.0.1:8080/x"
                                                         << "http://127.0.0.1:8080/x";
        QTest::newRow("a password") << "https://admin:s3cret@router.example.org/" << "https://router.example.org/";
        QTest::newRow("a long user info") << "http://" + QString(300, QLatin1Char('a')) + "@10.0.0.1/"
                                          << "http://10.0.0.1/";
        QTest::newRow("look-alike letters") << QString::fromUtf8("https://\xd0\xb0\xd1\x80\xd1\x80\xd3\x8f\xd0\xb5.com/login")
                                            << "https://xn--80ak6aa92e.com/login";
    }

    void theShownAddressIsWholeButForItsUserInfo()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(WebAddresses::shownAddress(QUrl(address)), shown);
    }
};

QTEST_GUILESS_MAIN(TestWebAddresses)
#include "tst_webaddresses.moc"
