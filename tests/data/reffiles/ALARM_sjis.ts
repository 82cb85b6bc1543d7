<?xml version="1.0" encoding="Shift_JIS"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>my_oem_plc_alarms_context</name>
    <message>
        <source>700000/PLC/PMC</source>
        <translation>非常停止</translation>
    </message>
</context>
</TS>
