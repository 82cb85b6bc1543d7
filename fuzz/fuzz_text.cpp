// Any file content for the alarm-text lookup.
#include "FuzzDatei.h"
#include "reffiles/Textsuche.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const std::string pfad = schreibeFuzzDatei("ALARM.COM", daten, n);
    for (const char* nummer : {"700000", "510102", "70000", ""}) {
        const quabit::TextErgebnis e = quabit::sucheText(pfad, nummer);
        // A TS text may grow: ISO-8859-1 bytes take two, a malformed byte
        // three (U+FFFD).
        if (!e.vorhanden || e.text.size() > (e.utf8 ? 3 * n : n)) std::abort();
        if (!e.gefunden && !e.text.empty()) std::abort();
    }
    return 0;
}
