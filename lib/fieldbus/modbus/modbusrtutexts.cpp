/*
 * Turns the numbers and error keys of Modbus RTU into translated words, and builds the option
 * lists that forms offer. Nothing is stored: each call translates afresh, so its text is in the
 * language installed at that moment. The single-value texts also label the options for data bits
 * and stop bits, while both parity wordings come from one table. Values outside the known ones
 * mostly get an "unknown" wording instead of an empty text.
 */
#include "fieldbus/modbus/modbusrtutexts.h"

#include "fieldbus/serialport.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>

namespace {

// One entry of an option list: "value" is the number to send or compare, "text" is what the user
// reads.
QVariantMap option(int value, const QString &text)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("text"), text}};
}

// Each parity as a form offers it and as a master's line names it, in the
// order a form offers them.
struct ParityWords
{
    int parity;
    // Both wordings are kept as untranslated source text and go through tr() at each use;
    // translating them in this static table would fix the language before a translator is
    // installed.
    const char *choice;
    const char *phrase;
};

// QT_TRANSLATE_NOOP only marks the strings for extraction. Its context must stay equal to the
// class name, because tr() in ModbusRtuTexts looks them up under that name. A new parity needs
// just a row here to appear in parityText(), lineSettingsText() and parityOptions().
const ParityWords parityWords[] = {
        {SerialPort::SerialPortParityNoParity, QT_TRANSLATE_NOOP("ModbusRtuTexts", "None"),
         QT_TRANSLATE_NOOP("ModbusRtuTexts", "no parity")},
        {SerialPort::SerialPortParityEvenParity, QT_TRANSLATE_NOOP("ModbusRtuTexts", "Even"),
         QT_TRANSLATE_NOOP("ModbusRtuTexts", "even parity")},
        {SerialPort::SerialPortParityOddParity, QT_TRANSLATE_NOOP("ModbusRtuTexts", "Odd"),
         QT_TRANSLATE_NOOP("ModbusRtuTexts", "odd parity")},
        {SerialPort::SerialPortParitySpaceParity, QT_TRANSLATE_NOOP("ModbusRtuTexts", "Space"),
         QT_TRANSLATE_NOOP("ModbusRtuTexts", "space parity")},
        {SerialPort::SerialPortParityMarkParity, QT_TRANSLATE_NOOP("ModbusRtuTexts", "Mark"),
         QT_TRANSLATE_NOOP("ModbusRtuTexts", "mark parity")},
};

} // namespace

ModbusRtuTexts::ModbusRtuTexts(QObject *parent)
    : QObject(parent)
{
}

// Maps a reply's "modbusError" key to a sentence. An empty result means there is nothing to show,
// either because the request succeeded or because the reply has no key.
QString ModbusRtuTexts::errorText(const QString &error) const
{
    if (error == QLatin1String("ModbusRtuErrorNoError"))
        return QString();
    // No words where the reply names no error: the request tracker tells a
    // lost request, or gives the server's own reason.
    if (error.isEmpty())
        return QString();
    if (error == QLatin1String("ModbusRtuErrorNotAvailable"))
        return tr("Modbus RTU is not available on the server right now.");
    if (error == QLatin1String("ModbusRtuErrorNotSupported"))
        return tr("This server does not support Modbus RTU.");
    if (error == QLatin1String("ModbusRtuErrorHardwareNotFound"))
        return tr("The server does not find this serial port. Is the adapter plugged in?");
    if (error == QLatin1String("ModbusRtuErrorUuidNotFound"))
        return tr("The server does not know this Modbus master any more.");
    if (error == QLatin1String("ModbusRtuErrorConnectionFailed"))
        return tr("The server could not open the serial port with these settings.");
    if (error == QLatin1String("ModbusRtuInvalidTimeoutValue"))
        return tr("The server does not accept this timeout.");
    // Any other key, such as one a server adds later, still counts as a refusal and gets this
    // general sentence.
    return tr("The server refused the request.");
}

QString ModbusRtuTexts::parityText(int parity) const
{
    for (const ParityWords &words : parityWords) {
        if (words.parity == parity)
            return tr(words.choice);
    }
    return tr("Unknown");
}

QString ModbusRtuTexts::dataBitsText(int dataBits) const
{
    switch (dataBits) {
    case SerialPort::SerialPortDataBitsData5:
    case SerialPort::SerialPortDataBitsData6:
    case SerialPort::SerialPortDataBitsData7:
    case SerialPort::SerialPortDataBitsData8:
        // The enum value itself is printed, so the text depends on each enumerator being equal to
        // its number of bits.
        return QString::number(dataBits);
    }
    return tr("Unknown");
}

QString ModbusRtuTexts::stopBitsText(int stopBits) const
{
    switch (stopBits) {
    case SerialPort::SerialPortStopBitsOneStop:
        return QStringLiteral("1");
    case SerialPort::SerialPortStopBitsOneAndHalfStop:
        // Written by the default locale, so the decimal sign fits the user: "1.5" in English,
        // "1,5" in German.
        return QLocale().toString(1.5);
    case SerialPort::SerialPortStopBitsTwoStop:
        return QStringLiteral("2");
    }
    return tr("Unknown");
}

QString ModbusRtuTexts::connectedText(bool connected) const
{
    return connected ? tr("Connected") : tr("Not connected");
}

// Joins the settings into one line. A baud rate of 9600 with even parity, eight data bits and one
// stop bit gives, in source text, "9600 baud, 8 data bit(s), even parity, 1 stop bit"; a loaded
// translation picks the plural form for %n.
QString ModbusRtuTexts::lineSettingsText(int baudrate, int parity, int dataBits, int stopBits) const
{
    // Stays in place when no row of the table matches.
    QString parityPhrase = tr("unknown parity");
    for (const ParityWords &words : parityWords) {
        if (words.parity == parity)
            parityPhrase = tr(words.phrase);
    }
    const QString dataBitsWords = dataBits > 0 ? tr("%n data bit(s)", nullptr, dataBits) : tr("unknown data bits");
    // One stop bit has a sentence of its own for the singular; the other known values take the
    // plural, as in "1.5 stop bits".
    const QString stopBitsWords = stopBits == SerialPort::SerialPortStopBitsOneStop ? tr("1 stop bit")
            : stopBits > 0 ? tr("%1 stop bits").arg(stopBitsText(stopBits))
                           : tr("unknown stop bits");
    // The rate fills %1 first; the three phrases then go in together, so their text is not
    // searched for placeholders. Data bits come before parity here, unlike in the parameters.
    return tr("%1 baud, %2, %3, %4").arg(baudrate).arg(dataBitsWords, parityPhrase, stopBitsWords);
}

QString ModbusRtuTexts::requestSettingsText(int timeout, int numberOfRetries) const
{
    // Zero is worded apart, so the line ends in "no retries" instead of a counted zero. With 100
    // and 3 the source text reads "Timeout 100 ms, 3 retry(ies)".
    const QString retries = numberOfRetries == 0 ? tr("no retries") : tr("%n retry(ies)", nullptr, numberOfRetries);
    return tr("Timeout %1 ms, %2").arg(timeout).arg(retries);
}

QVariantList ModbusRtuTexts::baudrateOptions(int current) const
{
    QList<int> rates{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    // A master may run at a rate outside the usual ones, and a form must still be able to show it.
    // With 14400 the list gains an entry, sorted between 9600 and 19200; 9600 is already there and
    // adds none, and zero or less counts as no current rate.
    if (current > 0 && !rates.contains(current)) {
        rates.append(current);
        std::sort(rates.begin(), rates.end());
    }
    QVariantList options;
    for (int rate : rates)
        options.append(option(rate, tr("%1 baud").arg(rate)));
    return options;
}

QVariantList ModbusRtuTexts::parityOptions() const
{
    QVariantList options;
    for (const ParityWords &words : parityWords)
        options.append(option(words.parity, tr(words.choice)));
    return options;
}

QVariantList ModbusRtuTexts::dataBitsOptions() const
{
    QVariantList options;
    // Listed from eight bits down to five, so eight is the first entry a form shows.
    for (int dataBits : {SerialPort::SerialPortDataBitsData8, SerialPort::SerialPortDataBitsData7,
                         SerialPort::SerialPortDataBitsData6, SerialPort::SerialPortDataBitsData5})
        options.append(option(dataBits, dataBitsText(dataBits)));
    return options;
}

QVariantList ModbusRtuTexts::stopBitsOptions() const
{
    QVariantList options;
    // The order is written out here, so it does not depend on the numeric values of the
    // enumerators.
    for (int stopBits : {SerialPort::SerialPortStopBitsOneStop, SerialPort::SerialPortStopBitsOneAndHalfStop,
                         SerialPort::SerialPortStopBitsTwoStop})
        options.append(option(stopBits, stopBitsText(stopBits)));
    return options;
}
