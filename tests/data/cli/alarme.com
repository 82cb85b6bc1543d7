700000 0 0 "Beispieltext"
700001 0 0 "Tab	here  \ und über"
700000 0 0 " mit Änderung" hinten
700002 0 0
700003 "x"
