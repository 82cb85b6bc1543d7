// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/fenster/Textsucher.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace quabit {

// Shared by the thread and the owner, so it outlives a stoppe() that drops aktuell_.
struct Textsucher::Lauf {
    std::string pfad, nummer;
    std::atomic<bool> abbruch{false};
    Textfund fund; // written by the thread, read once it has ended
    std::function<void(Textfund)> spaeter;
};

Textsucher::Textsucher() = default;

Textsucher::~Textsucher() {
    stoppe();
    for (QThread* t : threads_) {
        // Disconnected first, so no finished handler is queued for a thread this loop deletes
        // itself.
        t->disconnect(&kontext_);
        t->wait();
        delete t;
    }
}

void Textsucher::stoppe() {
    if (aktuell_) aktuell_->abbruch = true;
    // Forgetting the lookup makes its finished handler return before calling spaeter.
    aktuell_.reset();
}

std::optional<Textfund> Textsucher::suche(const std::string& pfad, const std::string& nummer,
                                          std::chrono::milliseconds wartezeit, std::function<void(Textfund)> spaeter) {
    stoppe();
    auto lauf = std::make_shared<Lauf>();
    lauf->pfad = pfad;
    lauf->nummer = nummer;
    lauf->spaeter = std::move(spaeter);
    aktuell_ = lauf;
    QThread* t = QThread::create([lauf] {
        try {
            lauf->fund.ergebnis = sucheText(lauf->pfad, lauf->nummer, {TextMax, &lauf->abbruch});
        } catch (...) {
            // Any exception is kept and handed to the caller with the result.
            lauf->fund.fehler = std::current_exception();
        }
    });
    threads_.push_back(t);
    QObject::connect(t, &QThread::finished, &kontext_, [this, t, lauf] {
        threads_.erase(std::remove(threads_.begin(), threads_.end(), t), threads_.end());
        t->deleteLater();
        if (aktuell_ != lauf) return; // stopped, overtaken, or taken at once
        aktuell_.reset();
        lauf->spaeter(std::move(lauf->fund));
    });
    t->start();
    // A wartezeit of 0 or less, or one that runs out, answers later through spaeter.
    if (wartezeit.count() <= 0 || !t->wait(QDeadlineTimer(wartezeit.count()))) return std::nullopt;
    aktuell_.reset(); // taken now: its finished signal only tidies up
    // The thread has ended, so fund is no longer written.
    return std::move(lauf->fund);
}

} // namespace quabit
