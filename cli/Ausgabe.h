#pragma once
// Standard output through one large buffer: batch runs write megabytes, and a
// write per line would cost more than the conversion.
#include "core/Fehler.h"

#include <cstdio>
#include <string>

namespace quabit::cli {

class Ausgabe {
public:
    static constexpr std::size_t Block = 1 << 20;

    Ausgabe() { puffer_.reserve(Block + 4096); }
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    std::string& puffer() { return puffer_; }

    // Call after each record; writes once a block is full.
    void nachSatz() {
        if (puffer_.size() >= Block) schreibe();
    }

    // Writes the rest; throws when standard output refuses it.
    void ende() {
        schreibe();
        if (std::fflush(stdout) != 0) throw QuabitFehler("Die Ausgabe kann nicht geschrieben werden");
    }

private:
    void schreibe() {
        if (puffer_.empty()) return;
        if (std::fwrite(puffer_.data(), 1, puffer_.size(), stdout) != puffer_.size())
            throw QuabitFehler("Die Ausgabe kann nicht geschrieben werden");
        puffer_.clear();
    }

    std::string puffer_;
};

} // namespace quabit::cli
