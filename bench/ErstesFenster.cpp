// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Linked into the benchmark builds only. It lets the first exposed top-level
// window paint and takes the time right then: the window is on the screen.
// Then it lets the events already waiting run (the program's first activation
// with its start-up steps) and takes the time again. It prints
//   "<us painted> <us settled> <cpu us painted> <objectName>"
// (wall clock in microseconds since the epoch, the process's CPU time) and ends
// the process at once: bench/start.sh subtracts its own launch time.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long mikro(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

class ErstesFenster : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (gesehen_ || e->type() != QEvent::Expose) return false;
        auto* fenster = qobject_cast<QWindow*>(objekt);
        if (!fenster || !fenster->isExposed()) return false;
        gesehen_ = true;
        name_ = fenster->objectName().toUtf8();
        // The window handles its expose now (paints and flushes); this filter
        // is not asked again for it.
        QCoreApplication::sendEvent(fenster, e);
        gemalt_ = mikro(CLOCK_REALTIME);
        cpu_ = mikro(CLOCK_PROCESS_CPUTIME_ID);
        // Queued: runs once the events that arrived with the expose are handled.
        QMetaObject::invokeMethod(this, &ErstesFenster::ende, Qt::QueuedConnection);
        return true;
    }

private:
    void ende() {
        std::printf("%lld %lld %lld %s\n", gemalt_, mikro(CLOCK_REALTIME), cpu_, name_.constData());
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool gesehen_ = false;
    long long gemalt_ = 0, cpu_ = 0;
    QByteArray name_;
};

void installiere() {
    QCoreApplication::instance()->installEventFilter(new ErstesFenster(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installiere)
