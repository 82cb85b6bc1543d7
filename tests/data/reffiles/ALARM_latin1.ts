<?xml version="1.0" encoding="ISO-8859-1"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>my_oem_plc_alarms_context</name>
    <message>
        <source>700000/PLC/PMC</source>
        <translation>Schutztür öffnen, Maß prüfen</translation>
    </message>
</context>
</TS>
