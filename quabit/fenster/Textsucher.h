// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The main window's alarm-text lookup on a thread of its own: no file, however
// big, may hold up the window. The window waits a short while for it, so an
// ordinary file's text is there at once; a later result comes
// through the event loop. A newer lookup, or closing, stops the one running
// inside its reader, and its result is dropped.
#include "reffiles/Textsuche.h"

#include <QObject>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QThread;

namespace quabit {

// What one lookup gives: its result, or the error the read threw.
struct Textfund {
    TextErgebnis ergebnis;
    std::exception_ptr fehler;
};

class Textsucher {
public:
    Textsucher();
    ~Textsucher(); // stops every lookup and waits for its thread (one block of the file)
    Textsucher(const Textsucher&) = delete;
    Textsucher& operator=(const Textsucher&) = delete;

    // Looks nummer (Windows-1252) up in the file at pfad (UTF-8), each text
    // bounded by TextMax. Done within wartezeit: the result. Else none, and
    // spaeter gets it on this object's thread, unless stoppe() or another
    // suche() came first. A wartezeit of 0 always answers later.
    std::optional<Textfund> suche(const std::string& pfad, const std::string& nummer,
                                  std::chrono::milliseconds wartezeit, std::function<void(Textfund)> spaeter);
    // The lookup running is stopped; its result never comes.
    void stoppe();
    // A lookup's thread is still running (stopped ones too).
    bool laeuft() const { return !threads_.empty(); }

private:
    struct Lauf;
    QObject kontext_; // late results arrive through it; its end drops those still queued
    std::shared_ptr<Lauf> aktuell_;
    std::vector<QThread*> threads_;
};

} // namespace quabit
