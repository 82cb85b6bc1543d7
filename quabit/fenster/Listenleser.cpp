// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/fenster/Listenleser.h"

#include "core/DB2.h"
#include "core/Fehler.h"

#include <QThread>

namespace quabit {

std::shared_ptr<GeleseneListe> leseListe(const std::string& pfad, int layout, const SymbolikONE& namen,
                                         const std::atomic<bool>& abbruch) {
    // pfad, layout and namen are set before the read, so a failed or stopped result still tells
    // what was asked for.
    auto l = std::make_shared<GeleseneListe>();
    l->pfad = pfad;
    l->layout = layout;
    l->namen = namen;
    try {
        const DB2Struktur s = GST_DB2(layout);
        // Each text bounded: a row is laid out, measured and filtered whole.
        l->liste = leseAlarmliste(pfad, {TextMax, &abbruch});
        // A stopped read returns what it has so far; lies() drops it.
        if (abbruch) return l;
        l->zeilen = baueZeilen(l->liste, s, namen, &abbruch);
        // The longest by byte count, not by shown width.
        for (const Listenzeile& z : l->zeilen) {
            if (z.adresse.size() > l->laengsteAdresse.size()) l->laengsteAdresse = z.adresse;
            if (z.art.size() > l->laengsteArt.size()) l->laengsteArt = z.art;
        }
        l->filter = std::make_unique<Listenfilter>(s, namen);
        l->filter->bereiteVor();
    } catch (const QuabitFehler& f) {
        l->fehler = f.text();
    } catch (const std::exception& f) {
        l->fehler = f.what();
    }
    return l;
}

Listenleser::~Listenleser() {
    // Each thread is stopped, then waited for before it is deleted.
    if (abbruch_) *abbruch_ = true;
    for (QThread* t : arbeiter_) {
        t->wait();
        delete t;
    }
}

void Listenleser::stoppe() {
    // Raising lauf_ makes any result still queued from an older read fail the check in lies().
    ++lauf_;
    if (abbruch_) *abbruch_ = true;
}

void Listenleser::lies(const std::string& pfad, int layout, const SymbolikONE& namen, Fertig fertig) {
    stoppe();
    // A flag of its own per read: stopping the old read cannot stop the new one, and the thread
    // keeps it alive.
    auto abbruch = std::make_shared<std::atomic<bool>>(false);
    abbruch_ = abbruch;
    const unsigned lauf = lauf_;
    QThread* t = QThread::create([this, pfad, layout, namen, abbruch, lauf, fertig = std::move(fertig)] {
        std::shared_ptr<GeleseneListe> l = leseListe(pfad, layout, namen, *abbruch);
        if (*abbruch) return;
        QMetaObject::invokeMethod(
            &kontext_,
            [this, lauf, l, fertig] {
                // Runs on kontext_'s thread, where lauf_ is read and written.
                if (lauf == lauf_) fertig(l); // else another file, layout or names since
            },
            Qt::QueuedConnection);
    });
    arbeiter_.append(t);
    // Tidied up on kontext_'s thread, so arbeiter_ is changed only there.
    QObject::connect(t, &QThread::finished, &kontext_, [this, t] {
        arbeiter_.removeOne(t);
        t->deleteLater();
    });
    t->start();
}

} // namespace quabit
