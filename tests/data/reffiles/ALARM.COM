; Alarmtexte Maschine 4711
700000 0 0 "Beispieltext"
700001 0 0 "Türe offen – Schutztür schließen"
510102 0 1 "Vorschub gesperrt"
510102 0 1 "(zweiter Text)" Kommentar
600115 0 0 ohne Text
703200 0 0 "offenes Zitat bis zum Zeilenende
700002 "x"
 700003 0 0 "eingerückt"
7000041 0 "siebenstellig"
