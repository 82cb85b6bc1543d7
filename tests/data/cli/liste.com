; Alarmliste zum Test
Nummer Text der Alarme
700000 0 0 "Erster Teil, "
510102 0 0 "=SUMME(A1:A2)"
700000 0 0 "zweiter Teil" dahinter
400000 0 0 "Bereich gibt es nicht"
5910000 0 0 "-X Endschalter; angefahren"
600115 ohne Anführungszeichen
700001 0 0 "mit  mitten drin"
70000x 0 0 "keine Nummer"
700002 "x"
703200 0 0 "@Magazin „Ecke“ ü