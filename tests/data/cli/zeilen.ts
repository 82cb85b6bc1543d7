<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>my_oem_plc_alarms_context</name>
    <message>
        <source>700000/PLC/PMC</source>
        <translation>Erste zweite dritte Zeile</translation>
    </message>
    <message>
        <source>700001/PLC/PMC</source>
        <translation>Tür ‮neffo‬ links ⁧x⁩|‏‎؜‪‫‭⁦⁨|NELEnde …</translation>
    </message>
</context>
</TS>
