// The field-bus pages: Zigbee, Z-Wave and Modbus RTU.

#include "listwordstest.h"

#include "testbounds.h"

#include <QtTest>

namespace {

// QVERIFY ends a failed function with a plain return, which is why this helper, like the other
// openers here, has to return void. It is the whole way to the networks row and to the row of the
// devices on their card, and the first step to a network's own page.
void openZigbee(ListWordsTest &test)
{
    QVERIFY(test.openServerSettingsEntry(QStringLiteral("zigbee"), QStringLiteral("zigbeeSettingsPage")));
}

void openZWave(ListWordsTest &test)
{
    QVERIFY(test.openServerSettingsEntry(QStringLiteral("zwave"), QStringLiteral("zwaveSettingsPage")));
}

void openModbus(ListWordsTest &test)
{
    QVERIFY(test.openServerSettingsEntry(QStringLiteral("modbus"), QStringLiteral("modbusSettingsPage")));
}

// The page of the network on that port, from its card on the settings page.
void openNetwork(ListWordsTest &test, const QString &card, const QString &page)
{
    // Declared outside the check because the macro evaluates its expression again on each try: the
    // row found by the last try is the one clicked below.
    QObject *row = nullptr;
    // The lookup comes first and guards the property: while no card of that name exists, row is
    // null and && stops before it is read. A card that exists but is still hidden is waited for as
    // well, so the click does not go to an unseen item.
    QTRY_VERIFY_WITH_TIMEOUT((row = test.find(card)) && row->property("visible").toBool(), TestBounds::allowing(5000));
    test.click(row);
    QTRY_VERIFY(test.topPageIs(page));
}

} // namespace

// The entries fill PageOfList by position. The words said of an empty list and the names of the
// figures are both QStringLists, so swapping the two would still compile. Zigbee.GetNodes stands
// in two rows because two pages speak of that reply, each with its own placeholder.
QList<PageOfList> fieldbusListPages()
{
    return {
        {"Zigbee networks", QStringLiteral("Zigbee.GetNetworks"), false, QStringLiteral("zigbeeNetworksPlaceholder"),
         {QStringLiteral("There is no Zigbee network yet. Add one on a free adapter of the server."),
          QStringLiteral("This server offers no Zigbee.")},
         {QStringLiteral("zigbeeNetworkState")},
         openZigbee},
        {"a Zigbee network's devices on its card", QStringLiteral("Zigbee.GetNodes"), false,
         QStringLiteral("zigbeeNodesPlaceholder_/dev/ttyACM0"),
         {QStringLiteral("All devices are connected.")},
         {QStringLiteral("zigbeeDisconnectedCount")},
         openZigbee},
        {"a Zigbee network's devices on its page", QStringLiteral("Zigbee.GetNodes"), false,
         QStringLiteral("zigbeeNoNodesHint"),
         {QStringLiteral("No device has joined this network yet.")},
         {},
         [](ListWordsTest &test) {
             // The network's card is looked up on the settings page, so that page has to be opened
             // first. The port in the card's name means the demo home needs a network on
             // /dev/ttyACM0.
             openZigbee(test);
             openNetwork(test, QStringLiteral("zigbeeNetwork_/dev/ttyACM0"), QStringLiteral("zigbeeNetworkPage"));
         }},
        {"Z-Wave networks", QStringLiteral("ZWave.GetNetworks"), false, QStringLiteral("zwaveNetworksPlaceholder"),
         {QStringLiteral("There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller."),
          QStringLiteral("This server offers no Z-Wave.")},
         {QStringLiteral("zwaveNetworkState"), QStringLiteral("zwaveHomeId"), QStringLiteral("zwaveIsZWavePlus")},
         openZWave},
        {"a Z-Wave network's devices", QStringLiteral("ZWave.GetNodes"), false, QStringLiteral("zwaveNoDevicesHint"),
         {QStringLiteral("No device has been included in this network yet. Include one with the button above."),
          QStringLiteral("All devices are connected.")},
         {QStringLiteral("zwaveDisconnectedCount")},
         [](ListWordsTest &test) {
             openZWave(test);
             openNetwork(test, QStringLiteral("zwaveNetwork_/dev/ttyACM0"), QStringLiteral("zwaveNetworkPage"));
         }},
        {"Modbus RTU masters", QStringLiteral("ModbusRtu.GetModbusRtuMasters"), false,
         QStringLiteral("modbusMastersPlaceholder"),
         {QStringLiteral("There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter."),
          QStringLiteral("This server offers no Modbus RTU.")},
         {QStringLiteral("modbusMasterState"), QStringLiteral("modbusMasterLine")},
         openModbus},
        {"Modbus RTU serial ports", QStringLiteral("ModbusRtu.GetSerialPorts"), false,
         QStringLiteral("modbusNoFreePorts"),
         {QStringLiteral("The server has no free serial port.")},
         {},
         [](ListWordsTest &test) {
             openModbus(test);
             QObject *button = nullptr;
             // The button must be found and visible before it is clicked; the free ports are
             // spoken of only in what the click brings up.
             QTRY_VERIFY_WITH_TIMEOUT((button = test.find(QStringLiteral("addModbusMasterButton")))
                                              && button->property("visible").toBool(),
                                      TestBounds::allowing(5000));
             test.click(button);
             QTRY_VERIFY(test.find(QStringLiteral("modbusNoFreePorts")));
         }},
    };
}
