<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context><name>my_oem_plc_alarms_context</name>
<message><source>700000/PLC/PMC</source><translation>急停按钮已按下</translation></message>
<message><source>700001</source><translation>防护门打开</translation></message>
</context>
</TS>
