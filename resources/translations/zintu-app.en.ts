<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Zintu</name>
    <message>
        <location filename="../ui/Zintu.qml" line="43"/>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/Zintu.qml" line="50"/>
        <source>Not connected to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/Zintu.qml" line="51"/>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
