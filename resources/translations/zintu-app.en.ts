<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BackupTexts</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message numerus="yes">
        <source>%n report profile(s)</source>
        <translation>
            <numerusform>%n report profile</numerusform>
            <numerusform>%n report profiles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Every %n day</numerusform>
            <numerusform>Every %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message numerus="yes">
        <source>Next try in %n second(s)</source>
        <translation>
            <numerusform>Next try in %n second</numerusform>
            <numerusform>Next try in %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</source>
        <translation>
            <numerusform>%n tile of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</numerusform>
            <numerusform>%n tiles of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</source>
        <translation>
            <numerusform>%n tile of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes it from the server, and every client of this server then shows this one.</numerusform>
            <numerusform>%n tiles of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n tile</numerusform>
            <numerusform>%n tiles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterfacePage</name>
    <message numerus="yes">
        <source>%n charger(s) will stop charging now. Each charges again once switched on.</source>
        <translation>
            <numerusform>%n charger will stop charging now. It charges again once switched on.</numerusform>
            <numerusform>%n chargers will stop charging now. Each charges again once switched on.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message numerus="yes">
        <source>%n data bit(s)</source>
        <translation>
            <numerusform>%n data bit</numerusform>
            <numerusform>%n data bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retry(ies)</source>
        <translation>
            <numerusform>%n retry</numerusform>
            <numerusform>%n retries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message numerus="yes">
        <source>Required tag size: %n byte(s)</source>
        <translation>
            <numerusform>Required tag size: %n byte</numerusform>
            <numerusform>Required tag size: %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message numerus="yes">
        <source>A report every %n day(s), counted from %1.</source>
        <translation>
            <numerusform>A report every %n day, counted from %1.</numerusform>
            <numerusform>A report every %n days, counted from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s).</source>
        <translation>
            <numerusform>A report every %n day.</numerusform>
            <numerusform>A report every %n days.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message numerus="yes">
        <source>Quick charging, up to %1 A on %n phase(s)</source>
        <translation>
            <numerusform>Quick charging, up to %1 A on %n phase</numerusform>
            <numerusform>Quick charging, up to %1 A on %n phases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quick charging on %n phase(s)</source>
        <translation>
            <numerusform>Quick charging on %n phase</numerusform>
            <numerusform>Quick charging on %n phases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleManager</name>
    <message numerus="yes">
        <source>%n rule(s) could not be loaded whole.</source>
        <translation>
            <numerusform>%n rule could not be loaded whole.</numerusform>
            <numerusform>%n rules could not be loaded whole.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message numerus="yes">
        <source>From %1 for %n minute(s), %2</source>
        <translation>
            <numerusform>From %1 for %n minute, %2</numerusform>
            <numerusform>From %1 for %n minutes, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message numerus="yes">
        <source>%n thing(s)</source>
        <translation>
            <numerusform>%n thing</numerusform>
            <numerusform>%n things</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message numerus="yes">
        <source>Install %n update(s) on %1?</source>
        <translation>
            <numerusform>Install %n update on %1?</numerusform>
            <numerusform>Install %n updates on %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s)?</source>
        <translation>
            <numerusform>Install %n update?</numerusform>
            <numerusform>Install %n updates?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available.</source>
        <translation>
            <numerusform>%n update available.</numerusform>
            <numerusform>%n updates available.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s)</source>
        <translation>
            <numerusform>%n update</numerusform>
            <numerusform>%n updates</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message numerus="yes">
        <source>reaches %n thing(s)</source>
        <translation>
            <numerusform>reaches %n thing</numerusform>
            <numerusform>reaches %n things</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n device disconnected</numerusform>
            <numerusform>%n devices disconnected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZigbeeSettingsPage</name>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n device disconnected</numerusform>
            <numerusform>%n devices disconnected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZigbeeTopologyPage</name>
    <message numerus="yes">
        <source>This network has %n device(s), too many to draw. The network&apos;s page lists them all.</source>
        <translation>
            <numerusform>This network has %n device, too many to draw. The network&apos;s page lists it.</numerusform>
            <numerusform>This network has %n devices, too many to draw. The network&apos;s page lists them all.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZonesPage</name>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
</context>
</TS>
