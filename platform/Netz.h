// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Whether the system reports a network.

namespace quabit::platform {

// Windows: bit 0 of GetSystemMetrics(SM_NETWORK). Elsewhere: an interface
// other than loopback is up and running.
bool NetzwerkAktiv();

} // namespace quabit::platform
