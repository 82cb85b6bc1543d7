<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>my_oem_plc_alarms_context</name>
    <message>
        <source>700000/PLC/PMC</source>
        <translation>Аварийный останов нажат</translation>
    </message>
    <message>
        <source>700001/PLC/PMC</source>
        <translation>Дверь открыта</translation>
    </message>
</context>
</TS>
