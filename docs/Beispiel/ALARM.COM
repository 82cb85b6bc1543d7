; Alarmtexte der Beispielmaschine (Auszug), Anwenderalarme der PLC
510000 0 0 "Schmiermitteldruck zu niedrig"
510102 0 0 "Späneförderer: Motorschutz ausgelöst"
510131 0 0 "Kühlmittelbehälter leer"
600115 0 0 "X-Achse: Klemmung nicht gelöst"
700000 0 0 "Not-Halt betätigt"
700001 0 0 "Schutztür nicht verriegelt"
703200 0 0 "Werkzeugmagazin nicht in Grundstellung"
