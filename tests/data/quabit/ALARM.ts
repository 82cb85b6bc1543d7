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
        <source>700000/PLC/PMC</source>
        <translation> - Schutztür &lt;S1&gt; offen</translation>
    </message>
    <message>
        <source>700001/PLC/PMC</source>
        <translation>Аварийный останов нажат</translation>
    </message>
    <message>
        <source>700002/PLC/PMC</source>
        <translation>急停按钮已按下</translation>
    </message>
    <message>
        <source>700100/PLC/PMC</source>
        <translation type="unfinished">Entwurf</translation>
    </message>
    <message>
        <source>510101/PLC/PMC</source>
        <translation type="obsolete">alter Text</translation>
    </message>
</context>
</TS>
