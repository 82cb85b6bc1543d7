700000 0 0 "Warten… bitteweiterfertig"
