// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Thin layer over the operating system's files. Paths are UTF-8 (converted to
// the native form inside); relative paths are never resolved against the
// working directory: they name no file.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quabit::platform {

// Folder of the running program file, with a trailing separator.
std::string programmOrdner();

// True when something exists at an absolute path (a folder counts: reading it
// then fails with an input/output error). On Windows a path with wildcards
// names no file; elsewhere "*" and "?" are ordinary characters of a name.
bool dateiExistiert(const std::string& pfad);

// True when the file exists and may be written (not marked read-only).
bool dateiBeschreibbar(const std::string& pfad);

// Marks the settings file "hidden": FILE_ATTRIBUTE_HIDDEN on Windows; on POSIX,
// where no such mark exists, gives the owner read and write permission back.
// A link is left alone: the mark would change the file it points at.
// Failures are ignored.
void versteckeDatei(const std::string& pfad);

// Error code for a path that names no regular file: a FIFO, a device, a file
// of the kernel's /proc or /sys. Reading one could block or never end, so
// the readers refuse it before the first byte.
inline constexpr int KeineGewoehnlicheDatei = -2;

// German text for an operating-system error code (errno values; Windows codes
// are mapped onto them) or KeineGewoehnlicheDatei.
std::string ioFehlerText(int fehlercode);

// Reads a whole (small) regular file, up to the size it had when it was
// opened: a file that grows meanwhile still ends. Returns 0 or an error code.
int leseDateiGanz(const std::string& pfad, std::string& inhalt);

// Replaces the file's content atomically: a temporary file in the same folder,
// flushed to disk, then renamed over the old one, so a crash leaves either the
// old or the new file. Keeps the old file's permissions/attributes and, where
// the system allows it, its owner and group; a file system that cannot hold
// the mode (FAT, exFAT) is no failure.
// A symbolic link is written through: the file it points at (which need not
// exist yet) is replaced in its own folder, and the link stays. A second hard
// link keeps the old content: the name gets a new file.
// POSIX: the temporary file is made without a name (O_TMPFILE) where the file
// system allows it and named "<name>" + temporaerEndung() only for the rename;
// it is locked (flock) for as long as the writer has it.
// Returns 0 or an error code.
int schreibeDateiAtomar(const std::string& pfad, std::string_view inhalt);

// What schreibeDateiAtomar appends to the file name for its temporary file:
// a fixed infix, a random part and check characters for that part.
std::string temporaerEndung();

// The replacement of schreibeDateiAtomar for content that arrives in pieces
// (too large to hold in memory): written into the temporary file as it comes,
// put in place by ersetze(). Until then the target stays as it was; ended
// without ersetze() (or after a failure), the temporary file goes.
// endung names the temporary file: "<name>" + endung().
class ErsatzDatei {
public:
    explicit ErsatzDatei(const std::string& pfad, std::string (*endung)() = temporaerEndung);
    ~ErsatzDatei();
    ErsatzDatei(const ErsatzDatei&) = delete;
    ErsatzDatei& operator=(const ErsatzDatei&) = delete;

    // 0 while all went well, else the first error code.
    int fehler() const;
    // Appends to the new content. Returns fehler().
    int schreibe(std::string_view daten);

    enum class ZielStand {
        Beliebig, // the target is replaced whether it exists or not
        Fehlend,  // the caller saw no target: EEXIST when one appeared meanwhile
    };
    // Flushes the new content to disk and puts it in place of the target.
    // Returns 0 or an error code; after EEXIST with Fehlend it may be called
    // again, after anything else it is done.
    int ersetze(ZielStand stand = ZielStand::Beliebig);

private:
    struct Zustand;
    std::unique_ptr<Zustand> z_;
};

// Read, change, replace under a lock that every caller of this function on the
// same file takes: aendere gets the content as it is now (empty, and false,
// when there is no file) and returns false to leave the file as it is; it is
// called again when another writer created the file meanwhile, and the last
// call counts. The replacement is that of schreibeDateiAtomar. Two writers,
// also in two processes, take turns: neither puts back what the other has
// just written.
// POSIX: the lock is flock on the file itself, taken again when the file was
// replaced while waiting; a missing file is created only where none appeared
// meanwhile. Windows: "<name>.~quabit-sperre" beside the file, opened without
// sharing and gone with its last handle (also that of a killed process).
// Returns 0 or an error code (reading, locking, writing).
int aendereDateiGesperrt(const std::string& pfad,
                         const std::function<bool(std::string& inhalt, bool vorhanden)>& aendere);

// True for an ending that temporaerEndung() gave (its check characters fit).
bool istTemporaerEndung(std::string_view endung);

// Removes the temporary files that killed writers of schreibeDateiAtomar left
// beside the file (beside its target when it is a link): only names of the
// file followed by an ending that istTemporaerEndung accepts, only regular
// files of this user with a single name, and only those no living writer
// holds (POSIX: not locked; Windows: not open and unchanged for a minute).
// Failures are ignored.
void entferneVerwaisteTemporaere(const std::string& pfad);

// Windows: the short (8.3) form of an existing path (GetShortPathNameW),
// empty when the volume keeps none. Elsewhere there is no such form: empty.
std::string kurzerPfad(const std::string& pfad);

// Deletes a file; failures are ignored.
void loescheDatei(const std::string& pfad);

// The current date in the user's short date format, two blanks, and the time
// in the user's long time format.
std::string datumZeitText();

// Sequential reader of a regular file. Opening or reading failures, and a
// path that names no regular file, throw QuabitFehler with a German message
// naming the file.
class LeseDatei {
public:
    explicit LeseDatei(const std::string& pfad);
    ~LeseDatei();
    LeseDatei(const LeseDatei&) = delete;
    LeseDatei& operator=(const LeseDatei&) = delete;

    // Fills up to n bytes; returns 0 at the end of the file, which is where
    // it ended when it was opened: what is appended later is not read.
    std::size_t lies(char* puffer, std::size_t n);

private:
    std::string pfad_;
    unsigned long long rest_ = 0; // bytes up to that end
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// "Die Datei <pfad> kann nicht gelesen werden (<grund>)"
std::string lesefehlerText(const std::string& pfad, int fehlercode);

} // namespace quabit::platform
