#pragma once
// Standard output through one large buffer: batch runs write a hundred
// megabytes, and a write per line would cost more than the conversion.
#include "core/Fehler.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace quabit::cli {

class Ausgabe {
public:
    static constexpr std::size_t Block = 1 << 20;

    Ausgabe() : puffer_(new char[Block + Reserve]), kapazitaet_(Block + Reserve) {}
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
        if (std::fflush(stdout) != 0) throw fehler();
    }

    // Standard output refused a write; errno still holds why.
    static QuabitFehler fehler() {
        const int grund = errno;
        std::string text = "Die Ausgabe kann nicht geschrieben werden";
        if (grund == ENOSPC) text += " (Datenträger voll)";
        else if (grund == EPIPE) text += " (Pipe ohne Leser)";
        else if (grund == EBADF) text += " (keine Standardausgabe)";
        return QuabitFehler(text);
    }

private:
    static constexpr std::size_t Reserve = 64 * 1024; // one record beyond a full block

    void schreibe() {
        if (belegt_ == 0) return;
        if (std::fwrite(puffer_.get(), 1, belegt_, stdout) != belegt_) throw fehler();
        belegt_ = 0;
    }

    std::unique_ptr<char[]> puffer_;
    std::size_t kapazitaet_;
    std::size_t belegt_ = 0;
};

} // namespace quabit::cli
