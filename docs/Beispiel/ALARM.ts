<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>my_oem_plc_alarms_context</name>
    <message>
        <source>510000/PLC/PMC</source>
        <translation>Schmiermitteldruck zu niedrig</translation>
    </message>
    <message>
        <source>510102/PLC/PMC</source>
        <translation>Späneförderer: Motorschutz ausgelöst</translation>
    </message>
    <message>
        <source>510131/PLC/PMC</source>
        <translation>Kühlmittelbehälter leer</translation>
    </message>
    <message>
        <source>600115/PLC/PMC</source>
        <translation>X-Achse: Klemmung nicht gelöst</translation>
    </message>
    <message>
        <source>700000/PLC/PMC</source>
        <translation>Not-Halt betätigt</translation>
    </message>
    <message>
        <source>700001/PLC/PMC</source>
        <translation>Schutztür nicht verriegelt</translation>
    </message>
    <message>
        <source>703200/PLC/PMC</source>
        <translation>Werkzeugmagazin nicht in Grundstellung</translation>
    </message>
</context>
</TS>
