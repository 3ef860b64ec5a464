// The support mail against a loopback stand-in of the e-mail service: the
// form it posts, its attachments, headers and settings, the results, and
// what it never sends or logs. And the image picker behind its chooser.

#include "connection/transport/serverproxypolicy.h"
#include "overlay/energy/imagepicker.h"
#include "overlay/energy/sendmail.h"

#include "socks5proxy.h"
#include "testhostsfile.h"
#include "testlogcapture.h"
#include "testmailservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Upper limit in milliseconds for each wait on the loopback link. The waits end as soon as their
// condition holds, so a large value costs time only on failure.
const int networkTimeout = 10000;
const QString credential = QStringLiteral("api:key-0123456789abcdef");
// An e-mail service outside, as the test's hosts file and the proxy find it.
const QString outsideService = QStringLiteral("mail.zintu.example");

// Reads its argument as Latin-1, so it suits plain ASCII texts. The name with an umlaut goes
// through a QString column instead.
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The whole group is removed first, so keys written by an earlier test cannot linger; an empty map
// therefore leaves no group at all. Other QSettings objects in the process see the new values at
// once, which is why a SendMail made afterwards can start from them.
void setSupportSettings(const QVariantMap &values)
{
    QSettings settings;
    settings.remove(key("SupportMail"));
    settings.beginGroup(key("SupportMail"));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
}

QByteArray dispositionOf(const TestMailService::Part &part)
{
    return part.headers.value("content-disposition");
}

} // namespace

class TestSendMail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void textPartsInOrder_data();
    void textPartsInOrder();
    void attachments_data();
    void attachments();
    void headersCarryTheCredentialAndTheBoundary();
    void addressesStartFromTheSettings();
    void settersAnnounceEveryCall();
    void results_data();
    void results();
    void plainHttpOnlyOnThisMachine();
    void credentialIsNeverLogged();
    void withoutAServiceNothingIsSent_data();
    void withoutAServiceNothingIsSent();
    void theServiceIsReachedAsTheEnvironmentsProxySays_data();
    void theServiceIsReachedAsTheEnvironmentsProxySays();

    void pickerHandsBackTheChoice_data();
    void pickerHandsBackTheChoice();

private:
    TestMailService m_service;
    QTemporaryDir m_files;
};

// Runs once before all tests. The names given to the application decide where QSettings keeps its
// data, so they must be set before the first settings are written.
void TestSendMail::initTestCase()
{
    QCoreApplication::setOrganizationName(key("qjenergy-test"));
    QCoreApplication::setApplicationName(key("tst_sendmail"));
    QVERIFY(m_service.listen());
    QVERIFY(m_files.isValid());
    // As the program starts: a request that chooses no proxy goes direct.
    ServerProxyPolicy::makeDirectTheApplicationDefault();
    // Maps the outside name to this machine, so a direct connection to it ends at a local server.
    // The file is closed before use so that its content is on disk.
    QFile hosts(m_files.filePath(key("hosts")));
    QVERIFY(hosts.open(QIODevice::WriteOnly));
    hosts.write("127.0.0.1 " + outsideService.toLatin1() + "\n");
    hosts.close();
    TestHostsFile::use(hosts.fileName());
    QFile picture(m_files.filePath(key("car photo.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    // The lengths are given explicitly so that exactly these bytes are taken: 8 + 70000 + 7 =
    // 70015. The end imitates the start of a multipart delimiter, a line break followed by two
    // dashes, so a form that was cut at the wrong place would lose the tail of the picture.
    picture.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(70000, 'x') + QByteArray("\r\n--end", 7));
}

// Runs before each test and each table row, so a status or settings changed by one of them do not
// reach the next.
void TestSendMail::init()
{
    m_service.status = 200;
    setSupportSettings({{key("endpointUrl"), m_service.endpointUrl()},
                        {key("credential"), credential},
                        {key("supportEmail"), key("help@example.invalid")},
                        {key("senderEmail"), key("robot@example.invalid")}});
}

// The name stands directly before the angle bracket, without a space, and is sent as UTF-8: the
// umlaut becomes the two bytes c3 bc. An empty name leaves just the bracketed address.
void TestSendMail::textPartsInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("from");

    QTest::newRow("with a name") << "Anna Müller" << QByteArray("Anna M\xc3\xbcller<robot@example.invalid>");
    QTest::newRow("without a name") << "" << QByteArray("<robot@example.invalid>");
}

void TestSendMail::textPartsInOrder()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, from);

    SendMail mail;
    QSignalSpy result(&mail, &SendMail::result);
    const int before = int(m_service.requests().size());
    mail.sendMail(name, key("anna@example.invalid"), key("Home support request"), key("It hums.\nApp: 1.0"));
    QVERIFY(m_service.waitForRequests(before + 1, networkTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, networkTimeout);

    const TestMailService::Request request = m_service.requests().last();
    QCOMPARE(request.requestLine, QByteArray("POST /v3/support.example.invalid/messages HTTP/1.1"));
    const QList<TestMailService::Part> parts = request.parts;
    // The count is checked before the loop because the loop runs over the received parts and
    // indexes the two fixed lists of five with the same number.
    QCOMPARE(parts.size(), 5);
    // The mail is from the configured sender, not from the user; the user's address travels in the
    // reply field, so an answer still reaches them.
    const QList<QByteArray> names = {"from", "to", "subject", "text", "h:reply-To"};
    const QList<QByteArray> bodies = {from, "help@example.invalid", "Home support request", "It hums.\nApp: 1.0",
                                      "anna@example.invalid"};
    for (int i = 0; i < parts.size(); ++i) {
        QCOMPARE(dispositionOf(parts.at(i)), "form-data; name=\"" + names.at(i) + '"');
        // The text parts carry no header besides their disposition.
        QCOMPARE(parts.at(i).headers.keys(), QList<QByteArray>{"content-disposition"});
        QCOMPARE(parts.at(i).body, bodies.at(i));
    }
}

// The names are relative to the test's directory, which the test fills in later. The blank in the
// URL row stays unencoded on purpose, as both forms must lead to the same file.
void TestSendMail::attachments_data()
{
    QTest::addColumn<QString>("attachment");
    QTest::addColumn<bool>("attached");

    QTest::newRow("plain path") << "car photo.png" << true;
    QTest::newRow("file URL") << "file://car photo.png" << true;
    QTest::newRow("missing file") << "missing.png" << false;
}

void TestSendMail::attachments()
{
    QFETCH(QString, attachment);
    QFETCH(bool, attached);

    // The URL form: "file://" followed by the absolute path, three slashes in all.
    QString given = attachment;
    const bool url = given.startsWith(key("file://"));
    given.remove(key("file://"));
    given = m_files.filePath(given);
    if (url)
        given.prepend(key("file://"));
    QVERIFY(!url || given.startsWith(key("file:///")));

    SendMail mail;
    QSignalSpy result(&mail, &SendMail::result);
    const int before = int(m_service.requests().size());
    {
        // The capture switches on the debug output of the category and is confined to this block.
        // By the time the request has arrived, the attachments have been handled, so the log can
        // be judged.
        TestLogCapture log(key("ZintuEnergy.debug=true"));
        mail.sendMail(key("Anna"), key("anna@example.invalid"), key("Subject"), key("Text"), {given});
        QVERIFY(m_service.waitForRequests(before + 1, networkTimeout));
        const bool logged = log.text().contains(key("Attache file"));
        QCOMPARE(logged, attached);
    }
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, networkTimeout);

    const QList<TestMailService::Part> parts = m_service.requests().last().parts;
    // Five text parts come with each mail, and a readable attachment makes a sixth. A missing file
    // does not stop the mail; it goes out without that part and without the log line.
    QCOMPARE(parts.size(), attached ? 6 : 5);
    if (!attached)
        return;
    QFile file(m_files.filePath(key("car photo.png")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file name is sent without its directory, so the layout of the user's disk stays out of
    // the mail.
    QCOMPARE(dispositionOf(parts.at(5)), QByteArray("form-data; name=\"attachment\"; filename=\"car photo.png\""));
    QCOMPARE(parts.at(5).body, file.readAll());
}

void TestSendMail::headersCarryTheCredentialAndTheBoundary()
{
    SendMail mail;
    const int before = int(m_service.requests().size());
    mail.sendMail(key("Anna"), key("anna@example.invalid"), key("Subject"), key("Text"));
    QVERIFY(m_service.waitForRequests(before + 1, networkTimeout));

    const TestMailService::Request request = m_service.requests().last();
    // The configured credential is already in the "user:password" form that Basic authentication
    // encodes, so it is encoded as a whole.
    QCOMPARE(request.headers.value("authorization"), "Basic " + credential.toUtf8().toBase64());
    const QByteArray contentType = request.headers.value("content-type");
    const QByteArray prefix = "multipart/form-data; boundary=";
    QVERIFY2(contentType.startsWith(prefix), contentType.constData());
    const QByteArray boundary = contentType.mid(prefix.size());
    QVERIFY(!boundary.isEmpty());
    // With letters and digits alone, the boundary can stand unquoted in the header.
    for (const char character : boundary)
        QVERIFY2(QChar::fromLatin1(character).isLetterOrNumber(), contentType.constData());
}

// A SendMail takes its addresses from the settings when it is created, so each case needs an
// object of its own; the inner block ends the first before the settings are emptied.
void TestSendMail::addressesStartFromTheSettings()
{
    {
        SendMail mail;
        QCOMPARE(mail.supportEmail(), key("help@example.invalid"));
        QCOMPARE(mail.senderEmail(), key("robot@example.invalid"));
    }
    setSupportSettings({});
    SendMail mail;
    // Without settings there are still two addresses, which differ from each other, so a form can
    // be filled in before anything is configured.
    QVERIFY(mail.supportEmail().endsWith(key("@example.invalid")));
    QVERIFY(mail.senderEmail().endsWith(key("@example.invalid")));
    QVERIFY(mail.supportEmail() != mail.senderEmail());
    // The placeholders stay out of the settings file.
    QSettings settings;
    QVERIFY(!settings.childGroups().contains(key("SupportMail")));
}

// The setters signal even when the value stays the same: the support address is set once to its
// own value and once to a new one, giving 2, and the sender once to its own value, giving 1.
void TestSendMail::settersAnnounceEveryCall()
{
    SendMail mail;
    QSignalSpy support(&mail, &SendMail::supportEmailChanged);
    QSignalSpy sender(&mail, &SendMail::senderEmailChanged);
    mail.setSupportEmail(mail.supportEmail());
    mail.setSupportEmail(key("other@example.invalid"));
    mail.setSenderEmail(mail.senderEmail());
    QCOMPARE(support.count(), 2);
    QCOMPARE(sender.count(), 1);
    QCOMPARE(mail.supportEmail(), key("other@example.invalid"));
}

void TestSendMail::results_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("expected");

    QTest::newRow("200") << 200 << int(SendMail::ResultSuccess);
    QTest::newRow("401") << 401 << int(SendMail::ResultError);
    QTest::newRow("500") << 500 << int(SendMail::ResultError);
    QTest::newRow("no answer") << 0 << int(SendMail::ResultError);
}

void TestSendMail::results()
{
    QFETCH(int, status);
    QFETCH(int, expected);

    m_service.status = status;
    SendMail mail;
    // Half a second is enough for a loopback answer and keeps the row without an answer well
    // inside the 10 seconds that the test waits.
    mail.setTransferTimeout(500);
    QSignalSpy result(&mail, &SendMail::result);
    // The expected warning is announced before sending. Qt Test also fails the test if an
    // announced message never appears, so this checks the logging of failures too.
    if (expected == SendMail::ResultError)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(key("^Failed to send mail. Reply finished with error")));
    mail.sendMail(key("Anna"), key("anna@example.invalid"), key("Subject"), key("Text"));
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, networkTimeout);
    QCOMPARE(result.at(0).at(0).toInt(), expected);
}

// The address uses plain http and a host that is not this machine, so the post must be refused
// before the credential leaves the process.
void TestSendMail::plainHttpOnlyOnThisMachine()
{
    setSupportSettings({{key("endpointUrl"), key("http://mail.example.invalid/v3/example.invalid/messages")},
                        {key("credential"), credential}});
    SendMail mail;
    QSignalSpy result(&mail, &SendMail::result);
    const int before = int(m_service.requests().size());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(key("neither https nor on this machine")));
    mail.sendMail(key("Anna"), key("anna@example.invalid"), key("Subject"), key("Text"));
    // The refusal is not signalled from within sendMail() but later from the event loop, so a
    // caller gets its result the same way as after a real request.
    QCOMPARE(result.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, networkTimeout);
    QCOMPARE(result.at(0).at(0).toInt(), int(SendMail::ResultError));
    QCOMPARE(int(m_service.requests().size()), before);
}

// An endpoint set to an empty text counts as missing, like one that is not in the settings at all.
void TestSendMail::withoutAServiceNothingIsSent_data()
{
    QTest::addColumn<QVariantMap>("settings");

    QTest::newRow("nothing set") << QVariantMap();
    QTest::newRow("no credential") << QVariantMap{{key("endpointUrl"), key("https://mail.example.invalid/messages")}};
    QTest::newRow("no endpoint") << QVariantMap{{key("credential"), credential}};
    QTest::newRow("empty endpoint") << QVariantMap{{key("endpointUrl"), QString()}, {key("credential"), credential}};
}

void TestSendMail::withoutAServiceNothingIsSent()
{
    QFETCH(QVariantMap, settings);
    setSupportSettings(settings);
    SendMail mail;
    QVERIFY(!mail.configured());
    QSignalSpy result(&mail, &SendMail::result);
    const int before = int(m_service.requests().size());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(key("no e-mail service is set up")));
    mail.sendMail(key("Anna"), key("anna@example.invalid"), key("Subject"), key("Text"));
    // Here too the result comes after the call has returned; its own value lets a caller tell a
    // missing setup from a failed delivery.
    QCOMPARE(result.count(), 0);
    QTRY_COMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toInt(), int(SendMail::ResultNotConfigured));
    QCOMPARE(int(m_service.requests().size()), before);

    // Endpoint and credential together are enough; the two addresses are left out here and are not
    // needed for configured().
    setSupportSettings({{key("endpointUrl"), m_service.endpointUrl()}, {key("credential"), credential}});
    QVERIFY(SendMail().configured());
}

// The e-mail service is outside, as a server on the internet is: the post
// goes through the proxy that the environment names for https, never
// around one that cannot be used, and direct where no proxy is named for
// it (HTTP_PROXY in capitals is not read) or no_proxy names it.
void TestSendMail::theServiceIsReachedAsTheEnvironmentsProxySays_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("proxyScheme");
    QTest::addColumn<QString>("noProxy");
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<int>("links");

    QTest::newRow("https_proxy") << "https_proxy" << "socks5h" << "" << true << 1;
    QTest::newRow("http_proxy for an encrypted link too") << "http_proxy" << "socks5h" << "" << true << 1;
    QTest::newRow("all_proxy") << "all_proxy" << "socks5h" << "" << true << 1;
    QTest::newRow("HTTP_PROXY in capitals is not read") << "HTTP_PROXY" << "socks5h" << "" << false << 1;
    // Naming the parent domain is enough: "zintu.example" also covers mail.zintu.example, so the
    // post goes direct.
    QTest::newRow("no_proxy names the service") << "https_proxy" << "socks5h" << "zintu.example" << false << 1;
    // No link at all is expected: a named proxy of an unsupported kind makes the post fail instead
    // of letting it go out directly.
    QTest::newRow("a proxy that cannot be used") << "https_proxy" << "https" << "" << false << 0;
}

void TestSendMail::theServiceIsReachedAsTheEnvironmentsProxySays()
{
    QFETCH(QString, variable);
    QFETCH(QString, proxyScheme);
    QFETCH(QString, noProxy);
    QFETCH(bool, throughProxy);
    QFETCH(int, links);

    // The service's stand-in takes each link and closes it: the post ends
    // as soon as its link, direct or through the proxy, reached it.
    QTcpServer service;
    QVERIFY(service.listen(QHostAddress::LocalHost));
    int linksTaken = 0;
    connect(&service, &QTcpServer::newConnection, this, [&service, &linksTaken]() {
        // One signal can stand for several waiting connections, so the loop takes them until none
        // is left.
        while (QTcpSocket *link = service.nextPendingConnection()) {
            ++linksTaken;
            link->close();
            link->deleteLater();
        }
    });
    // With the socks5h scheme the proxy receives the host name and resolves it itself. That is why
    // the name is mapped here, and why the recorded request below shows the name and not
    // 127.0.0.1.
    Socks5Proxy proxy;
    proxy.mapTo(outsideService, QHostAddress::LocalHost);
    QVERIFY(proxy.listen());
    setSupportSettings({{key("endpointUrl"), QStringLiteral("https://%1:%2/v3/zintu.example/messages")
                                                     .arg(outsideService)
                                                     .arg(service.serverPort())},
                        {key("credential"), credential}});
    // The variables must be in place before the mail is sent, as they decide its route.
    qputenv(variable.toLatin1(), proxy.url(proxyScheme).toLatin1());
    if (!noProxy.isEmpty())
        qputenv("no_proxy", noProxy.toLatin1());
    // A failing check returns from the function at once, so the variables are cleared by a guard;
    // left behind, they would redirect the posts of later rows and tests.
    const auto unset = qScopeGuard([&variable]() {
        qunsetenv(variable.toLatin1());
        qunsetenv("no_proxy");
    });

    SendMail mail;
    QSignalSpy result(&mail, &SendMail::result);
    mail.sendMail(key("Anna"), key("anna@example.invalid"), key("Subject"), key("Text"));
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, networkTimeout);
    // The link is closed before any encryption is set up, so even a post that took the right way
    // ends in an error. The way is judged by the link count and the proxy's record.
    QCOMPARE(result.at(0).at(0).toInt(), int(SendMail::ResultError));
    QCOMPARE(linksTaken, links);
    QCOMPARE(proxy.requests(), throughProxy ? QStringList{QStringLiteral("CONNECT %1:%2").arg(outsideService).arg(service.serverPort())}
                                            : QStringList());
}

// Runs a success and a refusal under one capture, since the two take different paths through the
// logging.
void TestSendMail::credentialIsNeverLogged()
{
    TestLogCapture log;
    for (const int status : {200, 401}) {
        m_service.status = status;
        SendMail mail;
        QSignalSpy result(&mail, &SendMail::result);
        mail.sendMail(key("Anna"), key("anna@example.invalid"), key("Subject"), key("Text"));
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, networkTimeout);
    }
    // This line proves that the capture worked and the sending was logged; without it, the checks
    // for absence would also pass on an empty log.
    QVERIFY(log.text().contains(key("Sending support request as")));
    QVERIFY(!log.text().contains(credential));
    // The encoded form from the header can be turned back into the credential, so it must be
    // absent as well, and so must the part behind the colon alone.
    QVERIFY(!log.text().contains(QString::fromLatin1(credential.toUtf8().toBase64())));
    QVERIFY(!log.text().contains(key("key-0123456789abcdef")));
}

// Cancelling is an empty path, and it is signalled like a choice, so whoever waits for the picker
// always gets an answer.
void TestSendMail::pickerHandsBackTheChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a picture") << "/home/anna/car.png";
    QTest::newRow("cancelled") << "";
}

void TestSendMail::pickerHandsBackTheChoice()
{
    QFETCH(QString, chosen);
    QStringList received;
    // The replacement chooser answers at once, so no dialog opens and the test needs no user. It
    // records its three arguments in the order caption, folder, filter.
    ImagePicker::setChooser([&](const QString &caption, const QString &folder, const QString &filter) {
        received = {caption, folder, filter};
        return chosen;
    });
    ImagePicker picker;
    QSignalSpy selected(&picker, &ImagePicker::imageSelected);
    picker.openPicker();
    // The chooser is shared by all pickers and refers to local variables of this test, so it is
    // taken back before the checks, which may return early.
    ImagePicker::setChooser({});

    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), chosen);
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    QCOMPARE(received, (QStringList{key("Select image"),
                                    QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0),
                                    key("Image files (*.jpg *.jpeg *.png);;All files (*)")}));
}

QTEST_MAIN(TestSendMail)
#include "tst_sendmail.moc"
