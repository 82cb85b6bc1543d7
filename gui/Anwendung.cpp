// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "gui/Anwendung.h"

#include "core/Fehler.h"
#include "gui/Text.h"

#include <QLibraryInfo>
#include <QPointer>

#include <exception>
#include <utility>
#include <vector>

namespace quabit::gui {

namespace {
std::vector<std::pair<QPointer<QObject>, std::function<void()>>>& danach() {
    static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> schritte;
    return schritte;
}
} // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
    // qtbase_de from Debian's qt6-translations-l10n; windeployqt ships qt_de instead.
    for (const QString& ordner : uebersetzungsOrdner())
        for (const QString& name : {QStringLiteral("qtbase_de"), QStringLiteral("qt_de")})
            if (qtTexte_.load(name, ordner)) {
                installTranslator(&qtTexte_);
                return;
            }
}

QStringList Anwendung::uebersetzungsOrdner() {
    return {applicationDirPath() + QStringLiteral("/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

void zeigeFehler(Meldungen& meldungen, const std::exception& fehler) {
    // The program's own errors carry their length: a NUL from a file does not end them.
    const auto* eigener = dynamic_cast<const QuabitFehler*>(&fehler);
    const QString text = eigener ? ausUtf8(eigener->text()) : QString::fromUtf8(fehler.what());
    meldungen.zeige(QApplication::activeWindow(), Meldungen::Art::Fehler, text);
}

void Anwendung::nachDemBericht(QObject* kontext, std::function<void()> schritt) {
    danach().emplace_back(kontext, std::move(schritt));
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        zeigeFehler(*meldungen_, fehler);
        // Only here: the box's own event loop passes through notify() as well.
        auto schritte = std::exchange(danach(), {});
        for (auto& [kontext, schritt] : schritte)
            if (kontext) schritt();
    }
    return false;
}

} // namespace quabit::gui
