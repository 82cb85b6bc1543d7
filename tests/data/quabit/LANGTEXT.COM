; Eine Zeile von 200 Zeichen
700200 0 0 "Achse X1 Klemmung nicht gelöst, Schmierdruck zu gering, Kühlmittel fehlt, Tür offen, Spindel steht nicht, Werkzeug nicht gespannt: alle Meldungen am Panel prüfen, quittieren, neu starten!"
510102 0 0 "Kanal 1 Vorschub gesperrt"
