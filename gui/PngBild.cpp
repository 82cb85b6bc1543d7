// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "gui/PngBild.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quabit::gui {

namespace {

// Reads the four bytes at p as one unsigned number, most significant byte first, which is how PNG
// stores chunk lengths and the width and height.
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Paeth predictor: it forms p = a + b - c and returns whichever neighbour lies closest to p, with
// ties going to a, then b. For a=10, b=20, c=15: p=15, pa=5, pb=5, pc=0, so c is returned.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Larger pictures are not ours; Qt's reader may take them.
constexpr std::uint32_t kGroessteSeite = 4096;

} // namespace

// Checks the signature, walks the chunks while gathering every IDAT payload, inflates them in one
// go, then undoes each row's filter in place and writes the pixels.
QImage lesePng(const QByteArray& daten) {
    static const unsigned char kKennung[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const auto* p = reinterpret_cast<const unsigned char*>(daten.constData());
    const std::size_t n = static_cast<std::size_t>(daten.size());
    if (n < 8 || !std::equal(kKennung, kKennung + 8, p)) return {};

    std::uint32_t breite = 0, hoehe = 0;
    int farbtyp = -1;
    QByteArray gepackt;
    bool kopf = false, ende = false;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence the 12 bytes;
    // the CRC is stepped over unread.
    for (std::size_t pos = 8; pos + 12 <= n && !ende;) {
        const std::uint32_t laenge = be32(p + pos);
        // The bound is written as n - pos - 12 rather than pos + 12 + laenge so that a huge length
        // cannot overflow. The loop condition already keeps the subtraction from going below zero.
        if (laenge > n - pos - 12) return {};
        const unsigned char* typ = p + pos + 4;
        const unsigned char* inhalt = p + pos + 8;
        const auto ist = [typ](const char* name) { return std::equal(typ, typ + 4, name); };
        if (ist("IHDR")) {
            if (laenge != 13) return {};
            breite = be32(inhalt);
            hoehe = be32(inhalt + 4);
            const int tiefe = inhalt[8];
            farbtyp = inhalt[9];
            const bool gedeckt = tiefe == 8 && (farbtyp == 0 || farbtyp == 2 || farbtyp == 4 || farbtyp == 6);
            if (!gedeckt || inhalt[10] != 0 || inhalt[11] != 0 || inhalt[12] != 0) return {};
            // With at most 4096 on a side, the unpacked size stays below 4096 * (4096*4 + 1) =
            // 67,112,960, so it fits the 4-byte size prefix built below.
            if (breite == 0 || hoehe == 0 || breite > kGroessteSeite || hoehe > kGroessteSeite) return {};
            kopf = true;
        } else if (ist("IDAT")) {
            if (!kopf) return {};
            gepackt.append(reinterpret_cast<const char*>(inhalt), static_cast<qsizetype>(laenge));
        } else if (ist("tRNS") || ist("PLTE")) {
            return {}; // transparency key or palette: Qt's reader
        } else if (ist("IEND")) {
            ende = true;
        }
        pos += 12 + laenge;
    }
    // A file without IEND counts as damaged.
    if (!kopf || !ende || gepackt.isEmpty()) return {};

    const int kanaele = farbtyp == 0 ? 1 : farbtyp == 2 ? 3 : farbtyp == 4 ? 2 : 4;
    const std::size_t zeile = std::size_t{breite} * static_cast<std::size_t>(kanaele);
    // Every row carries one filter byte in front. RGB at 10 by 2 gives zeile = 30 and erwartet = 2
    // * 31 = 62.
    const std::size_t erwartet = std::size_t{hoehe} * (zeile + 1);
    // qUncompress wants the unpacked size in front, big-endian.
    QByteArray mitGroesse(4, '\0');
    for (int i = 0; i < 4; ++i)
        mitGroesse[i] = static_cast<char>((erwartet >> (8 * (3 - i))) & 0xFF);
    mitGroesse.append(gepackt);
    QByteArray roh = qUncompress(mitGroesse);
    // A failed inflate returns an empty array, which this size check rejects along with any short
    // or long result.
    if (static_cast<std::size_t>(roh.size()) != erwartet) return {};

    auto* z = reinterpret_cast<unsigned char*>(roh.data());
    const bool alpha = farbtyp == 4 || farbtyp == 6;
    QImage bild(static_cast<int>(breite), static_cast<int>(hoehe),
                alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (bild.isNull()) return {};
    // The first row has no row above, so oben and obenLinks read as 0.
    const unsigned char* vorige = nullptr;
    for (std::uint32_t y = 0; y < hoehe; ++y) {
        const int filter = z[0];
        unsigned char* d = z + 1;
        for (std::size_t i = 0; i < zeile; ++i) {
            // d[i - kanaele] has already been restored earlier in this pass, as filtering
            // requires. It is the same channel of the pixel to the left.
            const int links = i >= static_cast<std::size_t>(kanaele) ? d[i - kanaele] : 0;
            const int oben = vorige ? vorige[i] : 0;
            const int obenLinks = vorige && i >= static_cast<std::size_t>(kanaele) ? vorige[i - kanaele] : 0;
            int vorhersage = 0;
            switch (filter) {
            case 0: break;
            case 1: vorhersage = links; break;
            case 2: vorhersage = oben; break;
            // The sum is taken in int, so 200 + 100 averages to 150 with no 8-bit wrap.
            case 3: vorhersage = (links + oben) / 2; break;
            case 4: vorhersage = paeth(links, oben, obenLinks); break;
            // A filter type above 4 rejects the whole picture.
            default: return {};
            }
            // The addition wraps modulo 256: 200 + 100 stores 44.
            d[i] = static_cast<unsigned char>(d[i] + vorhersage);
        }
        auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(static_cast<int>(y)));
        for (std::uint32_t x = 0; x < breite; ++x) {
            const unsigned char* s = d + std::size_t{x} * static_cast<std::size_t>(kanaele);
            switch (farbtyp) {
            case 0: ziel[x] = qRgb(s[0], s[0], s[0]); break;
            case 2: ziel[x] = qRgb(s[0], s[1], s[2]); break;
            case 4: ziel[x] = qRgba(s[0], s[0], s[0], s[1]); break;
            default: ziel[x] = qRgba(s[0], s[1], s[2], s[3]); break;
            }
        }
        // The restored row stays in roh, so the next row can read it as the row above.
        vorige = d;
        z += zeile + 1;
    }
    return bild;
}

// Qt's reader also gets the path when the file cannot be opened.
QPixmap pngBild(const QString& pfad) {
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) {
        const QImage bild = lesePng(datei.readAll());
        if (!bild.isNull()) return QPixmap::fromImage(bild);
    }
    return QPixmap(pfad);
}

} // namespace quabit::gui
