// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "platform/Datei.h"

#include <cerrno>
#include <cstdint>
#include <random>

namespace quabit::platform {
namespace {

// An ending is this 13-character infix, then 12 random characters, then 4 check characters: 29
// characters in all.
constexpr std::string_view kTempMitte = ".~quabit-tmp-";
constexpr std::string_view kTempZeichen = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempZufall = 12, kTempPruef = 4;

// Check characters of the random part: a name that merely looks like ours
// (typed, copied, cut short) does not carry them.
std::string pruefzeichen(std::string_view zufall) {
    // FNV-1a over "Quabit" followed by the random part, so the check characters depend on every
    // random character.
    std::uint32_t h = 2166136261u;
    for (const char c : std::string_view("Quabit"))
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (const char c : zufall)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    std::string p;
    // The hash is written as four base-36 digits, lowest first, using the same alphabet as the
    // random part.
    for (std::size_t i = 0; i < kTempPruef; ++i, h /= static_cast<std::uint32_t>(kTempZeichen.size()))
        p += kTempZeichen[h % kTempZeichen.size()];
    return p;
}

} // namespace

std::string temporaerEndung() {
    // Fresh from the system each time: a forked child must not repeat its parent's names.
    std::random_device quelle;
    // Two 32-bit draws are combined into one 64-bit seed.
    std::mt19937_64 zufall{(std::uint64_t{quelle()} << 32) ^ quelle()};
    std::string teil;
    for (std::size_t i = 0; i < kTempZufall; ++i)
        teil += kTempZeichen[std::uniform_int_distribution<std::size_t>(0, kTempZeichen.size() - 1)(zufall)];
    return std::string(kTempMitte) + teil + pruefzeichen(teil);
}

bool istTemporaerEndung(std::string_view endung) {
    // The length and infix are checked first, then the alphabet, and only then are the check
    // characters recomputed and compared.
    if (endung.size() != kTempMitte.size() + kTempZufall + kTempPruef ||
        endung.substr(0, kTempMitte.size()) != kTempMitte)
        return false;
    const std::string_view teil = endung.substr(kTempMitte.size());
    if (teil.find_first_not_of(kTempZeichen) != std::string_view::npos) return false;
    return teil.substr(kTempZufall) == pruefzeichen(teil.substr(0, kTempZufall));
}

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
    // EMFILE and ENFILE share one text. The literal is split after \xB6 so that the hex escape
    // does not also swallow the "ff" that follows.
    case EMFILE:
    // clang-format off
    case ENFILE: return "Zu viele ge\xC3\xB6" "ffnete Dateien";
    // clang-format on
    case EISDIR: return "Der Pfad ist ein Verzeichnis";
    case ENAMETOOLONG: return "Ung\xC3\xBCltiger Dateiname";
    case ELOOP: return "Zu viele symbolische Verkn\xC3\xBCpfungen";
    case EIO: return "Lesefehler auf dem Datentr\xC3\xA4ger";
    // This code is negative, while errno values are positive, so it never collides with a system
    // code.
    case KeineGewoehnlicheDatei: return "keine gew\xC3\xB6hnliche Datei";
    // Any code not listed keeps its number in the text.
    default: return "E/A-Fehler " + std::to_string(code);
    }
}

std::string lesefehlerText(const std::string& pfad, int code) {
    return "Die Datei " + pfad + " kann nicht gelesen werden (" + ioFehlerText(code) + ")";
}

} // namespace quabit::platform
