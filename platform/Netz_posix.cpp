// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "platform/Netz.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace quabit::platform {

// There is no system-wide "network present" flag here; the nearest thing is a
// non-loopback interface that is administratively up and has a carrier.
bool NetzwerkAktiv() {
    ifaddrs* liste = nullptr;
    if (getifaddrs(&liste) != 0) return false;
    bool aktiv = false;
    for (const ifaddrs* a = liste; a != nullptr && !aktiv; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        aktiv = (flags & IFF_LOOPBACK) == 0 && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;
    }
    freeifaddrs(liste);
    return aktiv;
}

} // namespace quabit::platform
