<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>my_oem_plc_alarms_context</name>
    <message>
        <source>700000/PLC/PMC</source>
        <translation>Not-Halt betätigt</translation>
    </message>
    <message>
        <source>700001/PLC/PMC</source>
        <translation>Tür offen &amp; Schutzgitter &lt;X1&gt;</translation>
    </message>
    <message>
        <source>700002/PLC/PMC</source>
        <translation type="unfinished">noch nicht übersetzt</translation>
    </message>
    <message>
        <source>700003/PLC/PMC</source>
        <translation type="obsolete">alter Text</translation>
    </message>
    <message>
        <source>510102/PLC/PMC</source>
        <translation>Kanal 1 Vorschub gesperrt</translation>
    </message>
    <message>
        <source>700000/PLC/PMC</source>
        <translation> - zweiter Teil</translation>
    </message>
</context>
</TS>
