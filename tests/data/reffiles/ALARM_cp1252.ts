<?xml version="1.0" encoding="windows-1252"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>my_oem_plc_alarms_context</name>
    <message>
        <source>700000/PLC/PMC</source>
        <translation>„Tür“ öffnen – 5 € Pfand</translation>
    </message>
</context>
</TS>
