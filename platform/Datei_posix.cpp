// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "platform/Datei.h"

#include "core/Fehler.h"

#include <cerrno>
#include <clocale>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quabit::platform {
namespace {

// 0 when the opened file is a regular file of a real file system. The
// kernel's files call themselves regular, but their size says nothing:
// /proc/self/pagemap reads hundreds of gigabytes, /proc/kmsg waits.
int pruefeGewoehnlich(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return KeineGewoehnlicheDatei;
#ifdef __linux__
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) return errno;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC: return KeineGewoehnlicheDatei;
    default: break;
    }
#endif
    return 0;
}

// Opens a regular file for reading. The open itself never waits (a FIFO
// without a writer would), and nothing else gets past the check.
int oeffneZumLesen(const std::string& pfad, int& fd) {
    fd = -1;
    if (pfad.find('\0') != std::string::npos) return ENOENT; // the system would read a shorter path
    const int f = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (f < 0) return errno;
    int fehler = pruefeGewoehnlich(f);
    if (!fehler) {
        const int flags = ::fcntl(f, F_GETFL);
        if (flags < 0 || ::fcntl(f, F_SETFL, flags & ~O_NONBLOCK) != 0) fehler = errno;
    }
    if (fehler) {
        ::close(f);
        return fehler;
    }
    fd = f;
    return 0;
}

} // namespace

std::string programmOrdner() {
    std::vector<char> puffer(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < puffer.size()) {
            std::string pfad(puffer.data(), static_cast<std::size_t>(n));
            return pfad.substr(0, pfad.rfind('/') + 1);
        }
        puffer.resize(puffer.size() * 2);
    }
}

bool dateiExistiert(const std::string& pfad) {
    // "*" and "?" are ordinary in a name here; the placeholders are not absolute.
    if (pfad.empty() || pfad.front() != '/' || pfad.find('\0') != std::string::npos) return false;
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0;
}

bool dateiBeschreibbar(const std::string& pfad) {
    return ::access(pfad.c_str(), W_OK) == 0;
}

void versteckeDatei(const std::string& pfad) {
    struct stat st {};
    // lstat: through a link chmod would change the file it points at.
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    (void)::chmod(pfad.c_str(), (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

namespace {
// Reads the opened file up to the size it has now; what is appended later is
// not read, so a file that keeps growing still ends.
int leseBisGroesse(int fd, std::string& inhalt) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    auto rest = static_cast<unsigned long long>(st.st_size);
    char puffer[65536];
    while (rest > 0) {
        const ssize_t n =
            ::read(fd, puffer, static_cast<std::size_t>(std::min<unsigned long long>(rest, sizeof puffer)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break; // it shrank
        inhalt.append(puffer, static_cast<std::size_t>(n));
        rest -= static_cast<unsigned long long>(n);
    }
    return 0;
}
} // namespace

int leseDateiGanz(const std::string& pfad, std::string& inhalt) {
    inhalt.clear();
    int fd = -1;
    if (const int fehler = oeffneZumLesen(pfad, fd)) return fehler;
    const int fehler = leseBisGroesse(fd, inhalt);
    ::close(fd);
    if (fehler) inhalt.clear();
    return fehler;
}

namespace {
int schreibeAlles(int fd, std::string_view daten) {
    while (!daten.empty()) {
        const ssize_t n = ::write(fd, daten.data(), daten.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        daten.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Follows symbolic links (also chains and relative ones) to the name the
// file really has; that name need not exist yet.
int aufgeloest(const std::string& pfad, std::string& ziel) {
    ziel = pfad;
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat st {};
        if (::lstat(ziel.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::vector<char> puffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n;
        while ((n = ::readlink(ziel.c_str(), puffer.data(), puffer.size())) >= static_cast<ssize_t>(puffer.size()))
            puffer.resize(puffer.size() * 2);
        if (n < 0) return errno;
        const std::string verweis(puffer.data(), static_cast<std::size_t>(n));
        ziel = verweis.front() == '/' ? verweis : ziel.substr(0, ziel.rfind('/') + 1) + verweis;
    }
    return ELOOP;
}

// A file system that cannot hold a file's mode (FAT, exFAT) refuses the change
// even on a file of our own: the file then simply has the mode it can hold.
bool modusNichtHaltbar(int fehler) {
    return fehler == EPERM || fehler == EOPNOTSUPP || fehler == ENOTSUP || fehler == EINVAL;
}

// Gives the new content the old file's owner, group and mode. Owner and group
// are kept where the system allows it (as root; the group also for a member of
// it); otherwise the file becomes the writer's. The owner goes first: a change
// of owner clears the set-id bits of the mode.
int uebernimm(int fd, mode_t modus, const struct stat* alt) {
    if (alt && ::fchown(fd, alt->st_uid, alt->st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), alt->st_gid);
    if (::fchmod(fd, modus) != 0 && !modusNichtHaltbar(errno)) return errno;
    return 0;
}

// Opens a new file of that name for the temporary, locked for as long as the
// writer has it (entferneVerwaisteTemporaere leaves a locked one alone).
int oeffneBenannt(const std::string& ziel, std::string (*endung)(), int& fd, std::string& temp) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        temp = ziel + endung();
        fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX) == 0) return 0;
            const int fehler = errno;
            ::unlink(temp.c_str());
            ::close(fd);
            fd = -1;
            temp.clear();
            return fehler;
        }
        if (errno != EEXIST) break;
    }
    const int fehler = fd < 0 && errno != EEXIST ? errno : EEXIST;
    temp.clear();
    return fehler;
}

// Copies what the unnamed file holds into the named one.
int kopiere(int von, int nach) {
    char puffer[65536];
    for (off_t stelle = 0;;) {
        const ssize_t n = ::pread(von, puffer, sizeof puffer, stelle);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        if (const int fehler = schreibeAlles(nach, std::string_view(puffer, static_cast<std::size_t>(n))))
            return fehler;
        stelle += n;
    }
}

// Gives the complete temporary the target's name. nurNeu: only where no file
// of that name exists; EEXIST when one appeared meanwhile.
int setzeEin(const std::string& temp, const std::string& ziel, bool nurNeu) {
    if (!nurNeu) return ::rename(temp.c_str(), ziel.c_str()) == 0 ? 0 : errno;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
#endif
    // A second name never replaces a file; then the temporary name goes.
    if (::link(temp.c_str(), ziel.c_str()) == 0) {
        (void)::unlink(temp.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // Neither (an old kernel on a file system without links): a plain rename.
    return ::rename(temp.c_str(), ziel.c_str()) == 0 ? 0 : errno;
}

// The process's umask. Linux shows it in /proc; elsewhere it can only be read
// by setting it, which for a moment gives other threads' new files a wrong one.
mode_t eigeneMaske() {
#ifdef __linux__
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        char puffer[4096];
        const ssize_t n = ::read(fd, puffer, sizeof puffer - 1);
        ::close(fd);
        if (n > 0) {
            puffer[n] = '\0';
            if (const char* zeile = std::strstr(puffer, "\nUmask:\t"))
                return static_cast<mode_t>(std::strtoul(zeile + 8, nullptr, 8));
        }
    }
#endif
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return maske;
}

constexpr int kVersuche = 1000;

struct Deskriptor {
    int fd = -1;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
};
} // namespace

struct ErsatzDatei::Zustand {
    std::string ziel; // the target, links resolved
    std::string temp; // the temporary's name; empty while it has none
    int fd = -1;
    int fehler = 0;
    std::string (*endung)() = nullptr;

    int aufgeben(int f) {
        if (!temp.empty()) ::unlink(temp.c_str());
        temp.clear();
        if (fd >= 0) ::close(fd);
        fd = -1;
        return fehler = f;
    }

    // The unnamed file gets its name for the rename. Without /proc it cannot:
    // its content goes into a named file.
    int benenne() {
        const std::string eigen = "/proc/self/fd/" + std::to_string(fd);
        for (int versuch = 0; versuch < 100; ++versuch) {
            const std::string name = ziel + endung();
            if (::linkat(AT_FDCWD, eigen.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temp = name;
                return 0;
            }
            if (errno != EEXIST) break;
        }
        int neu = -1;
        std::string name;
        if (const int f = oeffneBenannt(ziel, endung, neu, name)) return f;
        const int f = kopiere(fd, neu);
        ::close(fd);
        fd = neu;
        temp = name;
        return f;
    }

    // One try: the old file's state alt (nullptr: there is none, and a file
    // that appeared meanwhile is left alone with EEXIST), on disk, in place.
    int einsetzen(const struct stat* alt) {
        const mode_t modus = alt ? alt->st_mode & 07777 : 0666 & ~eigeneMaske();
        if (const int f = temp.empty() ? benenne() : 0) return aufgeben(f);
        if (const int f = uebernimm(fd, modus, alt)) return aufgeben(f);
        if (::fsync(fd) != 0) return aufgeben(errno);
        const int f = setzeEin(temp, ziel, alt == nullptr);
        if (f == EEXIST && alt == nullptr) return f; // the caller decides: the temporary stays
        if (f) return aufgeben(f);
        temp.clear();
        ::close(fd);
        fd = -1;
        // The rename itself must reach the disk too.
        const std::string ordner = ziel.substr(0, ziel.rfind('/') + 1);
        const int dfd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            (void)::fsync(dfd);
            ::close(dfd);
        }
        return 0;
    }
};

ErsatzDatei::ErsatzDatei(const std::string& pfad, std::string (*endung)()) : z_(std::make_unique<Zustand>()) {
    Zustand& z = *z_;
    z.endung = endung;
    if ((z.fehler = aufgeloest(pfad, z.ziel)) != 0) return;
#ifdef O_TMPFILE
    // Where the file system can, the file is born without a name and gets one
    // only when it is complete, so a writer killed while writing leaves
    // nothing behind. FAT and exFAT have no such files: a named file from the start.
    const std::string ordner = z.ziel.substr(0, z.ziel.rfind('/') + 1);
    z.fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (z.fd >= 0) {
        if (::flock(z.fd, LOCK_EX) != 0) z.aufgeben(errno);
        return;
    }
#endif
    z.fehler = oeffneBenannt(z.ziel, z.endung, z.fd, z.temp);
}

ErsatzDatei::~ErsatzDatei() {
    if (z_->fd >= 0) z_->aufgeben(0);
}

int ErsatzDatei::fehler() const {
    return z_->fehler;
}

int ErsatzDatei::schreibe(std::string_view daten) {
    if (z_->fehler == 0 && z_->fd < 0) z_->fehler = EBADF; // already in place
    if (z_->fehler == 0) z_->fehler = schreibeAlles(z_->fd, daten);
    return z_->fehler;
}

int ErsatzDatei::ersetze(ZielStand stand) {
    Zustand& z = *z_;
    if (z.fehler == 0 && z.fd < 0) z.fehler = EBADF;
    if (z.fehler) return z.fehler;
    if (stand == ZielStand::Fehlend) return z.einsetzen(nullptr);
    // A file that appeared meanwhile is replaced like any other; a name that
    // exists but cannot be seen (a dangling link made meanwhile) ends the tries.
    int fehler = EEXIST;
    for (int versuch = 0; versuch < kVersuche && fehler == EEXIST; ++versuch) {
        struct stat alt {};
        const bool vorhanden = ::stat(z.ziel.c_str(), &alt) == 0;
        fehler = z.einsetzen(vorhanden ? &alt : nullptr);
        if (vorhanden) break;
    }
    if (fehler == EEXIST) z.aufgeben(fehler);
    return fehler;
}

int schreibeDateiAtomar(const std::string& pfad, std::string_view inhalt) {
    ErsatzDatei datei(pfad);
    datei.schreibe(inhalt);
    return datei.ersetze();
}

int aendereDateiGesperrt(const std::string& pfad, const std::function<bool(std::string&, bool)>& aendere) {
    std::string ziel;
    if (const int fehler = aufgeloest(pfad, ziel)) return fehler;
    // Each new try follows another writer's replacement or creation; a name
    // that exists but cannot be opened (a dangling link made meanwhile) ends them.
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Deskriptor sperre;
        std::string inhalt;
        struct stat alt {};
        const int offen = oeffneZumLesen(ziel, sperre.fd);
        if (offen != 0 && offen != ENOENT) return offen;
        const bool vorhanden = offen == 0;
        if (vorhanden) {
            // A file system without locks (some network shares) is written unlocked.
            while (::flock(sperre.fd, LOCK_EX) != 0 && errno == EINTR) {
            }
            // The lock is on the file as it was opened; a writer that had the
            // lock first may have replaced it since: then lock the new one.
            struct stat jetzt {};
            if (::fstat(sperre.fd, &alt) != 0) return errno;
            if (::stat(ziel.c_str(), &jetzt) != 0 || jetzt.st_dev != alt.st_dev || jetzt.st_ino != alt.st_ino) continue;
            if (const int fehler = leseBisGroesse(sperre.fd, inhalt)) return fehler;
        }
        if (!aendere(inhalt, vorhanden)) return 0;
        ErsatzDatei datei(ziel);
        datei.schreibe(inhalt);
        const int fehler =
            datei.ersetze(vorhanden ? ErsatzDatei::ZielStand::Beliebig : ErsatzDatei::ZielStand::Fehlend);
        // Another writer created the file first: change that one.
        if (fehler == EEXIST && !vorhanden) continue;
        return fehler;
    }
    return EEXIST;
}

void entferneVerwaisteTemporaere(const std::string& pfad) {
    std::string ziel;
    if (aufgeloest(pfad, ziel) != 0) return;
    const std::size_t trenner = ziel.rfind('/');
    const std::string ordner = trenner == std::string::npos ? "." : ziel.substr(0, trenner + 1);
    const std::string datei = ziel.substr(trenner == std::string::npos ? 0 : trenner + 1);
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* eintrag = ::readdir(d)) {
        const std::string_view name = eintrag->d_name;
        if (name.substr(0, datei.size()) != datei ||
            !istTemporaerEndung(name.substr(std::min(datei.size(), name.size()))))
            continue;
        // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO of that name is no temporary of ours.
        const int fd = ::openat(dfd, eintrag->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // A living writer holds its temporary locked; a killed one held it no longer.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            (void)::unlinkat(dfd, eintrag->d_name, 0);
        ::close(fd);
    }
    ::closedir(d);
}

std::string kurzerPfad(const std::string&) {
    return {};
}

void loescheDatei(const std::string& pfad) {
    (void)::unlink(pfad.c_str());
}

std::string datumZeitText() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    ::localtime_r(&jetzt, &t);
    locale_t ort = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (!ort) ort = ::newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    char datum[128] = {}, zeit[128] = {};
    ::strftime_l(datum, sizeof datum, "%x", &t, ort);
    ::strftime_l(zeit, sizeof zeit, "%X", &t, ort);
    ::freelocale(ort);
    return std::string(datum) + "  " + zeit;
}

LeseDatei::LeseDatei(const std::string& pfad) : pfad_(pfad) {
    if (const int fehler = oeffneZumLesen(pfad, fd_)) throw QuabitFehler(lesefehlerText(pfad_, fehler));
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int fehler = errno;
        ::close(fd_);
        throw QuabitFehler(lesefehlerText(pfad_, fehler));
    }
    rest_ = static_cast<unsigned long long>(st.st_size);
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

LeseDatei::~LeseDatei() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t LeseDatei::lies(char* puffer, std::size_t n) {
    n = static_cast<std::size_t>(std::min<unsigned long long>(n, rest_));
    if (n == 0) return 0;
    for (;;) {
        const ssize_t r = ::read(fd_, puffer, n);
        if (r >= 0) {
            rest_ = r == 0 ? 0 : rest_ - static_cast<unsigned long long>(r);
            return static_cast<std::size_t>(r);
        }
        if (errno != EINTR) throw QuabitFehler(lesefehlerText(pfad_, errno));
    }
}

} // namespace quabit::platform
