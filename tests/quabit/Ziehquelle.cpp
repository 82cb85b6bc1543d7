// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// A drag source for the tests, as a file manager would be one: a small window
// at a given place; pressing the left button on it starts a drag of the given
// files (their URLs) through the window system. It says "bereit" once it is
// shown and, after each drag, the action the target took ("kopiert" or
// "abgelehnt").
//   quabit_ziehquelle x y datei...
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class Quelle : public QWidget {
public:
    explicit Quelle(QList<QUrl> urls) : urls_(std::move(urls)) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setWindowTitle(QStringLiteral("Ziehquelle"));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::darkYellow);
        setPalette(p);
        resize(100, 60);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        auto* daten = new QMimeData;
        daten->setUrls(urls_);
        auto* drag = new QDrag(this);
        drag->setMimeData(daten);
        const Qt::DropAction aktion = drag->exec(Qt::CopyAction);
        std::printf("%s\n", aktion == Qt::CopyAction ? "kopiert" : "abgelehnt");
        std::fflush(stdout);
    }

    void showEvent(QShowEvent*) override {
        // Once the server has mapped it.
        QTimer::singleShot(200, this, [] {
            std::printf("bereit\n");
            std::fflush(stdout);
        });
    }

private:
    QList<QUrl> urls_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "Aufruf: quabit_ziehquelle x y datei...\n");
        return 2;
    }
    QList<QUrl> urls;
    for (int i = 3; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // A URL with a scheme stays as given (a file on another machine); else a local file.
        urls << (a.contains(QStringLiteral("://")) ? QUrl(a) : QUrl::fromLocalFile(a));
    }
    Quelle q(urls);
    q.move(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    q.show();
    return app.exec();
}
