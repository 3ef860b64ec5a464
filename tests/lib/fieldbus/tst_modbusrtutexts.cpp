// The words the Modbus RTU pages show for what the manager reports and the
// choices a form offers: no key of the server's reaches the screen.

#include "fieldbus/modbus/modbusrtutexts.h"
#include "fieldbus/serialport.h"

#include <QtTest>

// Each function ending in _data fills a table, and Qt Test runs the function of the same name once
// per row, with QFETCH reading the columns by name. Texts are compared character for character, so
// rewording one means changing its row here as well.
class TestModbusRtuTexts : public QObject
{
    Q_OBJECT

private slots:
    // Keys fall into three groups: those that mean no error and give an empty text, those with a
    // sentence of their own, and all others, which share one general sentence.
    void errorsBecomeWords_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("expected");

        // The key for success and an empty key both give an empty text, so an empty result means
        // there is nothing to tell the user.
        QTest::newRow("no error") << "ModbusRtuErrorNoError" << "";
        QTest::newRow("none named") << "" << "";
        QTest::newRow("not available") << "ModbusRtuErrorNotAvailable"
                                       << "Modbus RTU is not available on the server right now.";
        QTest::newRow("not supported") << "ModbusRtuErrorNotSupported" << "This server does not support Modbus RTU.";
        QTest::newRow("hardware not found") << "ModbusRtuErrorHardwareNotFound"
                                            << "The server does not find this serial port. Is the adapter plugged in?";
        QTest::newRow("uuid not found") << "ModbusRtuErrorUuidNotFound"
                                        << "The server does not know this Modbus master any more.";
        QTest::newRow("connection failed") << "ModbusRtuErrorConnectionFailed"
                                           << "The server could not open the serial port with these settings.";
        // This key lacks the "Error" part that the others carry after "ModbusRtu", so a match
        // built on that common beginning would miss it.
        QTest::newRow("invalid timeout, as the server names it") << "ModbusRtuInvalidTimeoutValue"
                                                                 << "The server does not accept this timeout.";
        // No sentence exists for this key. It must end in the general refusal and not show the key
        // itself.
        QTest::newRow("a newer server's error") << "ModbusRtuErrorBusy" << "The server refused the request.";
    }

    void errorsBecomeWords()
    {
        QFETCH(QString, error);
        QFETCH(QString, expected);
        QCOMPARE(ModbusRtuTexts().errorText(error), expected);
    }

    // The value column is a plain int, so numbers without an enum key and the connected flag fit
    // into the same table as the enum values. The kind column names the function to call.
    void lineSettingsBecomeWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no parity") << "parity" << int(SerialPort::SerialPortParityNoParity) << "None";
        QTest::newRow("even parity") << "parity" << int(SerialPort::SerialPortParityEvenParity) << "Even";
        QTest::newRow("odd parity") << "parity" << int(SerialPort::SerialPortParityOddParity) << "Odd";
        QTest::newRow("space parity") << "parity" << int(SerialPort::SerialPortParitySpaceParity) << "Space";
        QTest::newRow("mark parity") << "parity" << int(SerialPort::SerialPortParityMarkParity) << "Mark";
        QTest::newRow("unknown parity") << "parity" << int(SerialPort::SerialPortParityUnknownParity) << "Unknown";
        // The parity numbers go from 0 for none straight to 2 for even, so 1 belongs to no setting
        // and must be treated as unknown.
        QTest::newRow("parity value 1 has no key") << "parity" << 1 << "Unknown";
        QTest::newRow("8 data bits") << "dataBits" << int(SerialPort::SerialPortDataBitsData8) << "8";
        QTest::newRow("5 data bits") << "dataBits" << int(SerialPort::SerialPortDataBitsData5) << "5";
        QTest::newRow("unknown data bits") << "dataBits" << int(SerialPort::SerialPortDataBitsUnknownDataBits)
                                           << "Unknown";
        QTest::newRow("one stop bit") << "stopBits" << int(SerialPort::SerialPortStopBitsOneStop) << "1";
        // A text made straight from the number would read "3" here; the value has to be translated
        // to 1.5.
        QTest::newRow("one and a half stop bits, value 3")
                << "stopBits" << int(SerialPort::SerialPortStopBitsOneAndHalfStop) << "1.5";
        QTest::newRow("two stop bits, value 2") << "stopBits" << int(SerialPort::SerialPortStopBitsTwoStop) << "2";
        QTest::newRow("unknown stop bits") << "stopBits" << int(SerialPort::SerialPortStopBitsUnknownStopBits)
                                           << "Unknown";
        QTest::newRow("connected") << "connected" << 1 << "Connected";
        QTest::newRow("not connected") << "connected" << 0 << "Not connected";
    }

    void lineSettingsBecomeWords()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, expected);
        const ModbusRtuTexts texts;
        // Maps the kind to the call, and the lambdas may refer to texts because both live until
        // the end of the function. A kind without an entry would give an empty std::function, and
        // calling that throws, so a new kind in the table needs an entry here too.
        const QHash<QString, std::function<QString(int)>> of = {
                {"parity", [&](int v) { return texts.parityText(v); }},
                {"dataBits", [&](int v) { return texts.dataBitsText(v); }},
                {"stopBits", [&](int v) { return texts.stopBitsText(v); }},
                {"connected", [&](int v) { return texts.connectedText(v != 0); }},
        };
        QCOMPARE(of.value(kind)(value), expected);
    }

    // The line is more than the single texts joined together: parity reads "even parity" or "no
    // parity", where the single texts are "Even" and "None".
    void aMastersSettingsReadAsOneLine_data()
    {
        QTest::addColumn<int>("baudrate");
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("dataBits");
        QTest::addColumn<int>("stopBits");
        QTest::addColumn<QString>("expected");

        // Only the stop bits switch between singular and plural: 1 gives "stop bit", while 1.5 and
        // 2 give "stop bits". The data bits keep the literal "(s)" for any number.
        QTest::newRow("usual") << 19200 << int(SerialPort::SerialPortParityEvenParity)
                               << int(SerialPort::SerialPortDataBitsData8) << int(SerialPort::SerialPortStopBitsOneStop)
                               << "19200 baud, 8 data bit(s), even parity, 1 stop bit";
        QTest::newRow("no parity, two stop bits")
                << 9600 << int(SerialPort::SerialPortParityNoParity) << int(SerialPort::SerialPortDataBitsData8)
                << int(SerialPort::SerialPortStopBitsTwoStop) << "9600 baud, 8 data bit(s), no parity, 2 stop bits";
        QTest::newRow("one and a half")
                << 4800 << int(SerialPort::SerialPortParityMarkParity) << int(SerialPort::SerialPortDataBitsData7)
                << int(SerialPort::SerialPortStopBitsOneAndHalfStop)
                << "4800 baud, 7 data bit(s), mark parity, 1.5 stop bits";
        // Each part falls back by itself, so the baud rate is still shown when the three other
        // settings are unknown.
        QTest::newRow("unknown keys") << 115200 << -1 << -1 << -1
                                      << "115200 baud, unknown data bits, unknown parity, unknown stop bits";
    }

    void aMastersSettingsReadAsOneLine()
    {
        QFETCH(int, baudrate);
        QFETCH(int, parity);
        QFETCH(int, dataBits);
        QFETCH(int, stopBits);
        QFETCH(QString, expected);
        // The arguments go baud rate, parity, data bits, stop bits, while the text names the data
        // bits before the parity. All four are ints, so a swapped pair would compile and show up
        // only in the text.
        QCOMPARE(ModbusRtuTexts().lineSettingsText(baudrate, parity, dataBits, stopBits), expected);
    }

    void howAMasterAsksReadsInWords_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("retries");
        QTest::addColumn<QString>("expected");
        QTest::newRow("several") << 100 << 3 << "Timeout 100 ms, 3 retry(ies)";
        // One retry uses the same "retry(ies)" form as several.
        QTest::newRow("one") << 250 << 1 << "Timeout 250 ms, 1 retry(ies)";
        // Zero has wording of its own, "no retries", instead of "0 retry(ies)".
        QTest::newRow("none") << 50 << 0 << "Timeout 50 ms, no retries";
    }

    void howAMasterAsksReadsInWords()
    {
        QFETCH(int, timeout);
        QFETCH(int, retries);
        QFETCH(QString, expected);
        QCOMPARE(ModbusRtuTexts().requestSettingsText(timeout, retries), expected);
    }

    // The lists are compared in order, so the rows also fix the order in which a form shows its
    // options.
    void theFormOffersEveryValueInWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("texts");

        // The unknown parity is not among the options, although parityText() has a word for it: it
        // can be shown, but not picked.
        QTest::newRow("parity") << "parity"
                                << QList<int>{SerialPort::SerialPortParityNoParity, SerialPort::SerialPortParityEvenParity,
                                              SerialPort::SerialPortParityOddParity,
                                              SerialPort::SerialPortParitySpaceParity,
                                              SerialPort::SerialPortParityMarkParity}
                                << QStringList{"None", "Even", "Odd", "Space", "Mark"};
        QTest::newRow("data bits") << "dataBits" << QList<int>{8, 7, 6, 5} << QStringList{"8", "7", "6", "5"};
        // Sorted by length, which puts the numbers in the order 1, 3, 2.
        QTest::newRow("stop bits") << "stopBits"
                                   << QList<int>{SerialPort::SerialPortStopBitsOneStop,
                                                 SerialPort::SerialPortStopBitsOneAndHalfStop,
                                                 SerialPort::SerialPortStopBitsTwoStop}
                                   << QStringList{"1", "1.5", "2"};
        // For baud rates the kind also carries the master's own rate after a blank. With 0 there
        // is no own rate, and no entry is added for it.
        QTest::newRow("usual baud rates") << "baudrate 0"
                                          << QList<int>{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}
                                          << QStringList{"1200 baud", "2400 baud", "4800 baud", "9600 baud",
                                                         "19200 baud", "38400 baud", "57600 baud", "115200 baud"};
        // 14400 is not one of the eight usual rates. It goes between 9600 and 19200 and not to the
        // end, which makes nine entries.
        QTest::newRow("a master's own rate joins in order")
                << "baudrate 14400" << QList<int>{1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200}
                << QStringList{"1200 baud", "2400 baud", "4800 baud", "9600 baud", "14400 baud",
                               "19200 baud", "38400 baud", "57600 baud", "115200 baud"};
        // 9600 is among the usual rates already, so the list keeps its eight entries.
        QTest::newRow("a usual own rate is listed once")
                << "baudrate 9600" << QList<int>{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}
                << QStringList{"1200 baud", "2400 baud", "4800 baud", "9600 baud", "19200 baud", "38400 baud",
                               "57600 baud", "115200 baud"};
    }

    void theFormOffersEveryValueInWords()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, texts);
        const ModbusRtuTexts words;
        QVariantList options;
        // Any kind but the first three ends in the last branch, where section() takes what follows
        // the first blank: "baudrate 14400" gives 14400. A misspelt kind without a number would
        // ask for the baud rates with 0 and fail in the comparison below.
        if (kind == QLatin1String("parity"))
            options = words.parityOptions();
        else if (kind == QLatin1String("dataBits"))
            options = words.dataBitsOptions();
        else if (kind == QLatin1String("stopBits"))
            options = words.stopBitsOptions();
        else
            options = words.baudrateOptions(kind.section(QLatin1Char(' '), 1).toInt());
        QList<int> shownValues;
        QStringList shownTexts;
        // Each option is a map with the keys "value" and "text", split here into two lists. A
        // missing key would read as 0 or as an empty text; the 0 alone could pass for no parity,
        // but not for the other entries.
        for (const QVariant &option : options) {
            shownValues.append(option.toMap().value(QStringLiteral("value")).toInt());
            shownTexts.append(option.toMap().value(QStringLiteral("text")).toString());
        }
        QCOMPARE(shownValues, values);
        QCOMPARE(shownTexts, texts);
    }
};

QTEST_GUILESS_MAIN(TestModbusRtuTexts)
#include "tst_modbusrtutexts.moc"
