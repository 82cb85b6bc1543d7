// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Preloaded into test_settings_fat (LD_PRELOAD): the calls in which a FAT or
// exFAT stick mounted on Linux answers differently from a Linux file system.
// Such a stick holds no mode and no owner (without the mount option "quiet" a
// change is refused), has no unnamed temporary files and no second names.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Oeffnen = int (*)(const char*, int, ...);

int oeffne(const char* name, const char* pfad, int flags, va_list& rest) {
    mode_t modus = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) modus = va_arg(rest, mode_t);
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const auto echt = reinterpret_cast<Oeffnen>(::dlsym(RTLD_NEXT, name));
    return echt(pfad, flags, modus);
}

} // namespace

extern "C" {

int fchmod(int, mode_t) {
    errno = EPERM;
    return -1;
}

int chmod(const char*, mode_t) {
    errno = EPERM;
    return -1;
}

int fchown(int, uid_t, gid_t) {
    errno = EPERM;
    return -1;
}

int link(const char*, const char*) {
    errno = EPERM;
    return -1;
}

int linkat(int, const char*, int, const char*, int) {
    errno = EPERM;
    return -1;
}

int open(const char* pfad, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = oeffne("open", pfad, flags, rest);
    va_end(rest);
    return fd;
}

int open64(const char* pfad, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = oeffne("open64", pfad, flags, rest);
    va_end(rest);
    return fd;
}
}
