// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Standard output through one large buffer: batch runs write a hundred
// megabytes, and a write per line would cost more than the conversion.
#include "core/Fehler.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace quabit::cli {

// Standard output's reader has gone (EPIPE: "| head -1" has its line). Not a
// failure: the run ends quietly, as cat and grep end.
struct LeserFort {};

class Ausgabe {
public:
    static constexpr std::size_t Block = 1 << 20;

    explicit Ausgabe(std::ostream& ziel)
        : ziel_(ziel), puffer_(new char[Block + Reserve]), kapazitaet_(Block + Reserve) {}
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    // Room for at least n bytes; write there, then hand the end to fertig().
    char* platz(std::size_t n) {
        if (belegt_ + n > kapazitaet_) {
            schreibe();
            if (n > kapazitaet_) {
                puffer_.reset(new char[n]);
                kapazitaet_ = n;
            }
        }
        return puffer_.get() + belegt_;
    }

    void fertig(const char* ende) {
        belegt_ = static_cast<std::size_t>(ende - puffer_.get());
        if (belegt_ >= Block) schreibe();
    }

    void text(std::string_view s) {
        char* p = platz(s.size());
        std::memcpy(p, s.data(), s.size());
        fertig(p + s.size());
    }

    // Writes the rest; throws when standard output refuses it.
    void ende() {
        schreibe();
        if (!ziel_.flush()) verweigert();
    }

    // Standard output refused a write; errno still holds why.
    static QuabitFehler fehler() {
        const int grund = errno;
        std::string text = "Die Ausgabe kann nicht geschrieben werden";
        if (grund == ENOSPC)
            text += " (Datenträger voll)";
        else if (grund == EBADF)
            text += " (keine Standardausgabe)";
        return QuabitFehler(text);
    }

    // Throws for a refused write: LeserFort when the reader has gone, else
    // the failure.
    [[noreturn]] static void verweigert() {
        if (errno == EPIPE) throw LeserFort{};
        throw fehler();
    }

private:
    static constexpr std::size_t Reserve = std::size_t{64} * 1024; // one record beyond a full block

    void schreibe() {
        if (belegt_ == 0) return;
        if (!ziel_.write(puffer_.get(), static_cast<std::streamsize>(belegt_))) verweigert();
        belegt_ = 0;
    }

    std::ostream& ziel_;
    std::unique_ptr<char[]> puffer_;
    std::size_t kapazitaet_;
    std::size_t belegt_ = 0;
};

} // namespace quabit::cli
