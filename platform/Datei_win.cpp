// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "platform/Datei.h"

#include "core/Fehler.h"
#include "platform/Utf16.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace quabit::platform {
namespace {

// Windows error codes onto the errno values that ioFehlerText knows.
int alsErrno(DWORD code) {
    switch (code) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_DIRECTORY: return EISDIR;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    default: return static_cast<int>(code) + 1000;
    }
}

// Opening a folder as a file fails with "access denied"; say what it is.
int oeffnenFehler(const std::wstring& pfad) {
    const DWORD code = ::GetLastError();
    if (code == ERROR_ACCESS_DENIED) {
        const DWORD a = ::GetFileAttributesW(pfad.c_str());
        if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
    }
    return alsErrno(code);
}

// 0 when the opened handle is a file on a disk: a pipe or a device (NUL,
// COM1, the console) could block or never end.
int pruefeGewoehnlich(HANDLE h) {
    if (::GetFileType(h) != FILE_TYPE_DISK) return KeineGewoehnlicheDatei;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(h, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
    return 0;
}

// Opens a regular file for reading; nothing else gets past the check.
HANDLE oeffneZumLesen(const std::string& pfad, DWORD flags, int& fehler) {
    fehler = 0;
    if (pfad.find('\0') != std::string::npos) { // the system would read a shorter path
        fehler = ENOENT;
        return INVALID_HANDLE_VALUE;
    }
    const std::wstring w = breit(pfad);
    // Sharing delete lets a writer replace the file while it is read, and lets
    // this open succeed while a writer's rename still holds the new file.
    HANDLE h = ::CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fehler = oeffnenFehler(w);
        return h;
    }
    if ((fehler = pruefeGewoehnlich(h)) != 0) {
        ::CloseHandle(h);
        return INVALID_HANDLE_VALUE;
    }
    return h;
}

// True for a symbolic link or a junction (not for other reparse points, such
// as files a cloud service keeps).
bool istVerweis(const std::wstring& pfad) {
    WIN32_FIND_DATAW d{};
    HANDLE f = ::FindFirstFileW(pfad.c_str(), &d);
    if (f == INVALID_HANDLE_VALUE) return false;
    ::FindClose(f);
    return (d.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (d.dwReserved0 == IO_REPARSE_TAG_SYMLINK || d.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

// The file a link points at, with its final name; the path itself when it is
// no link or its target cannot be reached.
std::wstring aufgeloest(const std::wstring& pfad) {
    if (!istVerweis(pfad)) return pfad;
    HANDLE h = ::CreateFileW(pfad.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return pfad;
    std::wstring ziel(MAX_PATH, L'\0');
    DWORD n = ::GetFinalPathNameByHandleW(h, ziel.data(), static_cast<DWORD>(ziel.size()), VOLUME_NAME_DOS);
    if (n >= ziel.size()) {
        ziel.resize(n);
        n = ::GetFinalPathNameByHandleW(h, ziel.data(), static_cast<DWORD>(ziel.size()), VOLUME_NAME_DOS);
    }
    ::CloseHandle(h);
    if (n == 0 || n >= ziel.size()) return pfad;
    ziel.resize(n);
    return ziel;
}

// True for "<datei>" + temporaerEndung(), the names schreibeDateiAtomar gives
// (the file's own name in any letter case).
bool istTempName(std::wstring_view name, std::wstring_view datei) {
    if (name.size() <= datei.size()) return false;
    if (::CompareStringOrdinal(name.data(), static_cast<int>(datei.size()), datei.data(),
                               static_cast<int>(datei.size()), TRUE) != CSTR_EQUAL)
        return false;
    return istTemporaerEndung(schmal(std::wstring(name.substr(datei.size()))));
}

bool istAbsolut(const std::string& p) {
    return (p.size() >= 3 && p[1] == ':' && (p[2] == '\\' || p[2] == '/')) ||
           (p.size() >= 2 && p[0] == '\\' && p[1] == '\\');
}

} // namespace

std::string programmOrdner() {
    std::vector<wchar_t> puffer(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, puffer.data(), static_cast<DWORD>(puffer.size()));
        if (n == 0) return {};
        if (n < puffer.size()) {
            std::wstring pfad(puffer.data(), n);
            return schmal(pfad.substr(0, pfad.find_last_of(L"\\/") + 1));
        }
        puffer.resize(puffer.size() * 2);
    }
}

bool dateiExistiert(const std::string& pfad) {
    if (!istAbsolut(pfad) || pfad.find_first_of(std::string_view("*?\0", 3)) != std::string::npos) return false;
    return ::GetFileAttributesW(breit(pfad).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool dateiBeschreibbar(const std::string& pfad) {
    const DWORD a = ::GetFileAttributesW(breit(pfad).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_READONLY);
}

void versteckeDatei(const std::string& pfad) {
    const std::wstring w = breit(pfad);
    // Through a link the mark could land on the file it points at.
    if (istVerweis(w)) return;
    (void)::SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_HIDDEN);
}

namespace {
// Reads the opened file up to the size it has now; what is appended later is
// not read, so a file that keeps growing still ends.
int leseBisGroesse(HANDLE h, std::string& inhalt) {
    LARGE_INTEGER groesse{};
    if (!::GetFileSizeEx(h, &groesse)) return alsErrno(::GetLastError());
    auto rest = static_cast<unsigned long long>(groesse.QuadPart);
    char puffer[65536];
    while (rest > 0) {
        DWORD n = 0;
        const DWORD wunsch = static_cast<DWORD>(std::min<unsigned long long>(rest, sizeof puffer));
        if (!::ReadFile(h, puffer, wunsch, &n, nullptr)) return alsErrno(::GetLastError());
        if (n == 0) break; // it shrank
        inhalt.append(puffer, n);
        rest -= n;
    }
    return 0;
}
} // namespace

int leseDateiGanz(const std::string& pfad, std::string& inhalt) {
    inhalt.clear();
    int fehler = 0;
    HANDLE h = oeffneZumLesen(pfad, FILE_ATTRIBUTE_NORMAL, fehler);
    if (h == INVALID_HANDLE_VALUE) return fehler;
    fehler = leseBisGroesse(h, inhalt);
    ::CloseHandle(h);
    if (fehler) inhalt.clear();
    return fehler;
}

struct ErsatzDatei::Zustand {
    std::wstring ziel; // the target, links resolved
    std::wstring temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    int fehler = 0;

    int aufgeben(int f) {
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
            ::DeleteFileW(temp.c_str());
        }
        h = INVALID_HANDLE_VALUE;
        return fehler = f;
    }
};

ErsatzDatei::ErsatzDatei(const std::string& pfad, std::string (*endung)()) : z_(std::make_unique<Zustand>()) {
    Zustand& z = *z_;
    // Through a link: the file it points at is replaced, the link stays.
    z.ziel = aufgeloest(breit(pfad));
    // The new content is born with the old file's hidden and system marks:
    // ReplaceFileW keeps the attributes on Windows, but Wine's drops them, and
    // so would the rename that makes a new file.
    const DWORD alt = ::GetFileAttributesW(z.ziel.c_str());
    const DWORD marken = alt == INVALID_FILE_ATTRIBUTES ? 0 : alt & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    for (int versuch = 0; z.h == INVALID_HANDLE_VALUE; ++versuch) {
        if (versuch == 100) {
            z.fehler = EEXIST;
            return;
        }
        z.temp = z.ziel + breit(endung());
        // Without sharing: a cleaner's delete fails while the writer has it.
        z.h = ::CreateFileW(z.temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            marken ? marken : FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD code = z.h == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
        if (code && code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) {
            z.fehler = alsErrno(code);
            return;
        }
    }
}

ErsatzDatei::~ErsatzDatei() {
    z_->aufgeben(0);
}

int ErsatzDatei::fehler() const {
    return z_->fehler;
}

int ErsatzDatei::schreibe(std::string_view daten) {
    Zustand& z = *z_;
    if (z.fehler == 0 && z.h == INVALID_HANDLE_VALUE) z.fehler = EBADF; // already in place
    while (z.fehler == 0 && !daten.empty()) {
        const DWORD wunsch = static_cast<DWORD>(std::min<std::size_t>(daten.size(), 0x40000000));
        DWORD geschrieben = 0;
        if (!::WriteFile(z.h, daten.data(), wunsch, &geschrieben, nullptr) || geschrieben == 0)
            return z.aufgeben(alsErrno(::GetLastError()));
        daten.remove_prefix(geschrieben);
    }
    return z.fehler;
}

int ErsatzDatei::ersetze(ZielStand stand) {
    Zustand& z = *z_;
    if (z.fehler == 0 && z.h == INVALID_HANDLE_VALUE) z.fehler = EBADF;
    if (z.fehler) return z.fehler;
    if (!::FlushFileBuffers(z.h)) return z.aufgeben(alsErrno(::GetLastError()));
    const DWORD attribute = ::GetFileAttributesW(z.ziel.c_str());
    const bool vorhanden = attribute != INVALID_FILE_ATTRIBUTES;
    // Wine's ReplaceFileW puts a file in place of a folder (and leaves the
    // folder's content under a temporary name); Windows' refuses.
    if (vorhanden && (attribute & FILE_ATTRIBUTE_DIRECTORY)) return z.aufgeben(EISDIR);
    if (vorhanden && stand == ZielStand::Fehlend) return EEXIST; // the temporary stays for another call
    ::CloseHandle(z.h);
    z.h = INVALID_HANDLE_VALUE;
    bool gut;
    DWORD fehler = 0;
    bool nurKopie = false; // the temporary file holds the only copy left
    if (vorhanden) {
        // ReplaceFileW keeps the old file's attributes (hidden); a plain
        // rename would drop them, and a hidden file cannot be opened for writing.
        gut =
            ::ReplaceFileW(z.ziel.c_str(), z.temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        fehler = gut ? 0 : ::GetLastError();
        // The old file is gone or renamed aside, the new content still
        // sits under the temporary name: move it into place.
        if (fehler == ERROR_UNABLE_TO_MOVE_REPLACEMENT || fehler == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
            gut = ::MoveFileExW(z.temp.c_str(), z.ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
            nurKopie = !gut;
        }
    } else {
        gut = ::MoveFileExW(z.temp.c_str(), z.ziel.c_str(), MOVEFILE_WRITE_THROUGH);
        fehler = gut ? 0 : ::GetLastError();
    }
    if (!gut) {
        if (!nurKopie) ::DeleteFileW(z.temp.c_str());
        return z.fehler = alsErrno(fehler);
    }
    return 0;
}

int schreibeDateiAtomar(const std::string& pfad, std::string_view inhalt) {
    ErsatzDatei datei(pfad);
    datei.schreibe(inhalt);
    return datei.ersetze();
}

namespace {
// Writers of a file take turns through a lock file beside it, opened without
// sharing and deleted with its last handle: when its writer ends or is
// killed it is gone. Another writer has it, or has closed it and its delete is
// pending: wait, for half a minute at most.
HANDLE sperreDatei(const std::wstring& ziel, int& fehler) {
    const std::wstring name = ziel + L".~quabit-sperre";
    int verschwunden = 0;
    for (int versuch = 0;; ++versuch) {
        HANDLE h = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) return h;
        const DWORD code = ::GetLastError();
        // "Access denied" on a lock file whose delete is pending; when it is
        // gone by the time we look, the next try takes it. A folder that
        // refuses new files keeps saying so and ends the wait.
        const bool belegt = code == ERROR_SHARING_VIOLATION ||
                            (code == ERROR_ACCESS_DENIED &&
                             (::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES || ++verschwunden < 100));
        if (!belegt || versuch == 3000) {
            fehler = alsErrno(code);
            return INVALID_HANDLE_VALUE;
        }
        ::Sleep(10);
    }
}
} // namespace

int aendereDateiGesperrt(const std::string& pfad, const std::function<bool(std::string&, bool)>& aendere) {
    const std::wstring ziel = aufgeloest(breit(pfad));
    int fehler = 0;
    const HANDLE sperre = sperreDatei(ziel, fehler);
    if (sperre == INVALID_HANDLE_VALUE) return fehler;
    struct Freigabe {
        HANDLE h;
        ~Freigabe() { ::CloseHandle(h); }
    } freigabe{sperre};
    std::string inhalt;
    fehler = leseDateiGanz(schmal(ziel), inhalt);
    if (fehler && fehler != ENOENT) return fehler;
    if (!aendere(inhalt, fehler == 0)) return 0;
    ErsatzDatei datei(schmal(ziel));
    datei.schreibe(inhalt);
    return datei.ersetze();
}

void entferneVerwaisteTemporaere(const std::string& pfad) {
    const std::wstring ziel = aufgeloest(breit(pfad));
    // Without the file a leftover may hold the only copy of its content.
    if (::GetFileAttributesW(ziel.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    const std::size_t trenner = ziel.find_last_of(L"\\/");
    const std::wstring ordner = trenner == std::wstring::npos ? std::wstring() : ziel.substr(0, trenner + 1);
    const std::wstring datei = ziel.substr(trenner == std::wstring::npos ? 0 : trenner + 1);
    WIN32_FIND_DATAW d{};
    HANDLE f = ::FindFirstFileW((ziel + L".~quabit-tmp-*").c_str(), &d);
    if (f == INVALID_HANDLE_VALUE) return;
    FILETIME jetzt{};
    ::GetSystemTimeAsFileTime(&jetzt);
    const auto zahl = [](const FILETIME& t) {
        return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    constexpr ULONGLONG Minute = 60ULL * 10000000ULL; // FILETIME counts 100 ns
    do {
        if (!istTempName(d.cFileName, datei)) continue;
        if (d.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        // A living writer has its temporary open (no sharing, so the delete
        // fails) or has just written it.
        if (zahl(jetzt) - zahl(d.ftLastWriteTime) < Minute) continue;
        const std::wstring name = ordner + d.cFileName;
        (void)::SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!::DeleteFileW(name.c_str())) (void)::SetFileAttributesW(name.c_str(), d.dwFileAttributes);
    } while (::FindNextFileW(f, &d));
    ::FindClose(f);
}

std::string kurzerPfad(const std::string& pfad) {
    if (pfad.find('\0') != std::string::npos) return {};
    const std::wstring lang = breit(pfad);
    const DWORD n = ::GetShortPathNameW(lang.c_str(), nullptr, 0);
    if (n == 0) return {};
    std::wstring kurz(n, L'\0');
    const DWORD m = ::GetShortPathNameW(lang.c_str(), kurz.data(), n);
    if (m == 0 || m >= n) return {};
    kurz.resize(m);
    return kurz == lang ? std::string() : schmal(kurz);
}

void loescheDatei(const std::string& pfad) {
    (void)::DeleteFileW(breit(pfad).c_str());
}

std::string datumZeitText() {
    wchar_t datum[128] = {}, zeit[128] = {};
    ::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, datum, 128, nullptr);
    ::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, zeit, 128);
    return schmal(datum) + "  " + schmal(zeit);
}

LeseDatei::LeseDatei(const std::string& pfad) : pfad_(pfad) {
    int fehler = 0;
    HANDLE h = oeffneZumLesen(pfad, FILE_FLAG_SEQUENTIAL_SCAN, fehler);
    if (h == INVALID_HANDLE_VALUE) throw QuabitFehler(lesefehlerText(pfad_, fehler));
    LARGE_INTEGER groesse{};
    if (!::GetFileSizeEx(h, &groesse)) {
        fehler = alsErrno(::GetLastError());
        ::CloseHandle(h);
        throw QuabitFehler(lesefehlerText(pfad_, fehler));
    }
    handle_ = h;
    rest_ = static_cast<unsigned long long>(groesse.QuadPart);
}

LeseDatei::~LeseDatei() {
    if (handle_) ::CloseHandle(static_cast<HANDLE>(handle_));
}

std::size_t LeseDatei::lies(char* puffer, std::size_t n) {
    const DWORD wunsch = static_cast<DWORD>(std::min<unsigned long long>({n, rest_, 0x40000000ULL}));
    if (wunsch == 0) return 0;
    DWORD gelesen = 0;
    if (!::ReadFile(static_cast<HANDLE>(handle_), puffer, wunsch, &gelesen, nullptr))
        throw QuabitFehler(lesefehlerText(pfad_, alsErrno(::GetLastError())));
    rest_ = gelesen == 0 ? 0 : rest_ - gelesen;
    return gelesen;
}

} // namespace quabit::platform
