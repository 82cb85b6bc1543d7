#include "platform/Datei.h"

#include <cerrno>

namespace quabit::platform {

std::string ioFehlerText(int code) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS: return "Dateizugriff verweigert";
    case ENOENT: return "Datei nicht gefunden";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "Festplatte voll";
    case EMFILE:
    // clang-format off
    case ENFILE: return "Zu viele ge\xC3\xB6" "ffnete Dateien";
    // clang-format on
    case EISDIR: return "Der Pfad ist ein Verzeichnis";
    case ENAMETOOLONG: return "Ung\xC3\xBCltiger Dateiname";
    case ELOOP: return "Zu viele symbolische Verkn\xC3\xBCpfungen";
    case EIO: return "Lesefehler auf dem Datentr\xC3\xA4ger";
    case KeineGewoehnlicheDatei: return "keine gew\xC3\xB6hnliche Datei";
    default: return "E/A-Fehler " + std::to_string(code);
    }
}

std::string lesefehlerText(const std::string& pfad, int code) {
    return "Die Datei " + pfad + " kann nicht gelesen werden (" + ioFehlerText(code) + ")";
}

} // namespace quabit::platform
