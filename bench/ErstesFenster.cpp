// Linked into the benchmark builds only. At the first exposure of a top-level
// window it lets that window paint, then prints the wall clock in microseconds
// since the epoch, the process's CPU time so far in microseconds and the
// window's name ("<us> <cpu us> <objectName>") and ends the process at once:
// bench/start.sh subtracts its own launch time.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class ErstesFenster : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (!gesehen_ && e->type() == QEvent::Expose) {
            const auto* fenster = qobject_cast<QWindow*>(objekt);
            if (fenster && fenster->isExposed()) {
                gesehen_ = true;
                name_ = fenster->objectName().toUtf8();
                // Queued: runs once the expose (paint and flush) has been handled.
                QMetaObject::invokeMethod(this, &ErstesFenster::ende, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void ende() {
        timespec t{}, cpu{};
        clock_gettime(CLOCK_REALTIME, &t);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const auto us = [](const timespec& z) { return static_cast<long long>(z.tv_sec) * 1000000 + z.tv_nsec / 1000; };
        std::printf("%lld %lld %s\n", us(t), us(cpu), name_.constData());
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool gesehen_ = false;
    QByteArray name_;
};

void installiere() {
    QCoreApplication::instance()->installEventFilter(new ErstesFenster(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installiere)
