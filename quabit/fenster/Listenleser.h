// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The alarm list's read on a thread of its own: a file of a hundred thousand
// alarms must not hold up the windows. A newer read, stoppe() or the end of
// the reader stops the one running inside leseAlarmliste, and its result is
// dropped.
#include "liste/Alarmliste.h"
#include "liste/Filter.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace quabit {

// What a read of the list gives: the rows and what the CSV and the filter need.
struct GeleseneListe {
    std::string pfad;
    int layout = 1;
    SymbolikONE namen;
    Alarmliste liste; // for the CSV
    std::vector<Listenzeile> zeilen;
    std::unique_ptr<Listenfilter> filter;
    std::string laengsteAdresse, laengsteArt; // for the columns' widths
    std::string fehler;                       // the read failed: why (UTF-8)
};

// The whole read, on the calling thread; a failure is its text.
std::shared_ptr<GeleseneListe> leseListe(const std::string& pfad, int layout, const SymbolikONE& namen,
                                         const std::atomic<bool>& abbruch);

class Listenleser {
public:
    Listenleser() = default;
    ~Listenleser(); // stops the reads and waits for their threads
    Listenleser(const Listenleser&) = delete;
    Listenleser& operator=(const Listenleser&) = delete;

    using Fertig = std::function<void(std::shared_ptr<GeleseneListe>)>;
    // Reads the file at pfad (UTF-8) on a thread; fertig gets the result on
    // this object's thread, unless stoppe() or another lies() came first.
    void lies(const std::string& pfad, int layout, const SymbolikONE& namen, Fertig fertig);
    // The read running is stopped; its result never comes.
    void stoppe();
    // A read's thread is still running (stopped ones too).
    bool liestNoch() const { return !arbeiter_.isEmpty(); }

private:
    QObject kontext_;   // results arrive through it; its end drops those still queued
    unsigned lauf_ = 0; // the current read; an older one's result is dropped
    std::shared_ptr<std::atomic<bool>> abbruch_;
    QList<QThread*> arbeiter_;
};

} // namespace quabit
