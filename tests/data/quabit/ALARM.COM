; Fehlertexte für den Test
700000 0 0 "Not-Halt betätigt"
700000 0 0 " - Schutztür offen"
700100 0 0 ohne Anführungszeichen
510102 0 0 "Kanal 1 Vorschub gesperrt" Rest
