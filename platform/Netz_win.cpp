// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "platform/Netz.h"

#include <windows.h>

namespace quabit::platform {

bool NetzwerkAktiv() {
    return (GetSystemMetrics(SM_NETWORK) & 1) != 0;
}

} // namespace quabit::platform
