#include "platform/Datei.h"

#include "core/Fehler.h"

#include <cerrno>
#include <clocale>
#include <ctime>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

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
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    (void)::chmod(pfad.c_str(), (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

int leseDateiGanz(const std::string& pfad, std::string& inhalt) {
    inhalt.clear();
    int fd = -1;
    if (const int fehler = oeffneZumLesen(pfad, fd)) return fehler;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int fehler = errno;
            ::close(fd);
            return fehler;
        }
        if (n == 0) break;
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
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
} // namespace

int schreibeDateiAtomar(const std::string& pfad, std::string_view inhalt) {
    std::string vorlage = pfad + ".XXXXXX";
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return errno;
    struct stat alt {};
    mode_t modus;
    if (::stat(pfad.c_str(), &alt) == 0) {
        modus = alt.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        modus = 0666 & ~maske;
    }
    int fehler = ::fchmod(fd, modus) == 0 ? 0 : errno;
    if (!fehler) fehler = schreibeAlles(fd, inhalt);
    if (!fehler && ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && !fehler) fehler = errno;
    if (!fehler && ::rename(vorlage.c_str(), pfad.c_str()) != 0) fehler = errno;
    if (fehler) {
        ::unlink(vorlage.c_str());
        return fehler;
    }
    // The rename itself must reach the disk too.
    const std::string ordner = pfad.substr(0, pfad.rfind('/') + 1);
    const int dfd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}

void loescheDatei(const std::string& pfad) { (void)::unlink(pfad.c_str()); }

std::string datumZeitText() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t {};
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
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

LeseDatei::~LeseDatei() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t LeseDatei::lies(char* puffer, std::size_t n) {
    for (;;) {
        const ssize_t r = ::read(fd_, puffer, n);
        if (r >= 0) return static_cast<std::size_t>(r);
        if (errno != EINTR) throw QuabitFehler(lesefehlerText(pfad_, errno));
    }
}

} // namespace quabit::platform
