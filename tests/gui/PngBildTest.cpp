// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The program's own PNG reader against Qt's: the same pixels for every form it
// covers and for every row filter, a null image (never a crash) for damaged or
// uncovered files, and pngBild handing those to Qt.
#include "gui/PngBild.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>

#include <array>
#include <cstdint>
#include <vector>

using quabit::gui::lesePng;
using quabit::gui::pngBild;

namespace {

// Compared as straight ARGB: both readers' outputs in one form.
QImage alsArgb(const QImage& b) {
    // Converting both readers' images to one format lets QImage equality compare pixel values
    // instead of failing on different formats.
    return b.convertToFormat(QImage::Format_ARGB32);
}

// Qt's own decoder is the reference; on data it cannot read, the image stays null.
QImage qtLiest(const QByteArray& daten) {
    QImage b;
    b.loadFromData(daten, "PNG");
    return b;
}

QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    // A failed open is recorded but does not stop the test; readAll then gives an empty array,
    // which the caller's null check catches.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

// ---- a PNG writer with a chosen filter per row, so that every filter occurs --

std::uint32_t crc32(const QByteArray& daten) {
    // The table is built once, on the first call: entry n is n put through eight shift-and-xor
    // steps, so the loop below needs one lookup per byte.
    static const auto tafel = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // PNG's CRC-32 starts with all bits set and inverts the result at the end.
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char z : daten)
        c = tafel[(c ^ static_cast<unsigned char>(z)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Most significant byte first, as PNG stores lengths, widths and heights.
void be32(QByteArray& ziel, std::uint32_t w) {
    for (int i = 3; i >= 0; --i)
        ziel.append(static_cast<char>((w >> (8 * i)) & 0xFF));
}

// A chunk is the data length, the four-letter type, the data, then the CRC over type and data
// only, so an empty IEND chunk takes 12 bytes.
void chunk(QByteArray& png, const char* typ, const QByteArray& inhalt) {
    be32(png, static_cast<std::uint32_t>(inhalt.size()));
    QByteArray typUndInhalt(typ, 4);
    typUndInhalt.append(inhalt);
    png.append(typUndInhalt);
    be32(png, crc32(typUndInhalt));
}

// The Paeth predictor returns the neighbour closest to a + b - c, with ties going to a, then b;
// for a=10, b=20, c=15, p=15 gives pa=5, pb=5, pc=0, so c.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

struct Roh {
    int breite, hoehe, farbtyp, kanaele;
    // Holds hoehe rows of breite times kanaele samples, one byte each.
    std::vector<unsigned char> bytes; // rows of samples, unfiltered
};

// Rows use filters 0..4 in turn (row y: filter (y + erster) % 5).
QByteArray schreibePng(const Roh& r, int erster = 0, int tiefe = 8, int verschraenkt = 0) {
    QByteArray gefiltert;
    // Each sample is one byte whatever tiefe says; tiefe and verschraenkt only go into the header.
    const int zeile = r.breite * r.kanaele;
    for (int y = 0; y < r.hoehe; ++y) {
        // Calling with erster 0 to 4 lets every row meet every filter, which a picture one row
        // high needs.
        const int f = (y + erster) % 5;
        gefiltert.append(static_cast<char>(f));
        const unsigned char* z = &r.bytes[static_cast<std::size_t>(y * zeile)];
        const unsigned char* v = y > 0 ? z - zeile : nullptr;
        for (int i = 0; i < zeile; ++i) {
            // a is the same channel one pixel to the left, b the byte above, c the one above-left,
            // each 0 outside the image; so in row 0 filter 2 acts like 0 and filter 4 like 1.
            const int a = i >= r.kanaele ? z[i - r.kanaele] : 0, b = v ? v[i] : 0,
                      c = v && i >= r.kanaele ? v[i - r.kanaele] : 0;
            const int vor = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : paeth(a, b, c);
            // The difference is kept modulo 256, and the decoder adds the prediction back modulo
            // 256.
            gefiltert.append(static_cast<char>((z[i] - vor) & 0xFF));
        }
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray kopf;
    be32(kopf, static_cast<std::uint32_t>(r.breite));
    be32(kopf, static_cast<std::uint32_t>(r.hoehe));
    // IHDR data: width, height, depth, colour type, then compression and filter method 0 and the
    // interlace flag, 13 bytes in all.
    kopf.append(static_cast<char>(tiefe)).append(static_cast<char>(r.farbtyp));
    kopf.append('\0').append('\0').append(static_cast<char>(verschraenkt));
    chunk(png, "IHDR", kopf);
    const QByteArray gepackt = qCompress(gefiltert).mid(4); // zlib stream without Qt's size prefix
    // Two IDAT chunks: the data may be split anywhere.
    chunk(png, "IDAT", gepackt.left(gepackt.size() / 2));
    chunk(png, "IDAT", gepackt.mid(gepackt.size() / 2));
    chunk(png, "IEND", {});
    return png;
}

Roh zufallsBild(int farbtyp, int breite, int hoehe, quint32 saat) {
    // Colour types 0, 2 and 4 carry 1, 3 and 2 channels; any other type, here 6, gets four.
    const int kanaele = farbtyp == 0 ? 1 : farbtyp == 2 ? 3 : farbtyp == 4 ? 2 : 4;
    Roh r{breite, hoehe, farbtyp, kanaele, {}};
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    QRandomGenerator zufall(saat);
    // Smooth areas and noise, so that predictions matter both ways.
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            for (int k = 0; k < kanaele; ++k)
                r.bytes.push_back(static_cast<unsigned char>((x + y) % 7 == 0 ? zufall.bounded(256)
                                                                              : (x * 9 + y * 5 + k * 60) & 0xFF));
    return r;
}

// Grey is copied to red, green and blue, and types 0 and 2 come out opaque.
QRgb erwartet(const Roh& r, int x, int y) {
    const unsigned char* s = &r.bytes[static_cast<std::size_t>((y * r.breite + x) * r.kanaele)];
    switch (r.farbtyp) {
    case 0: return qRgb(s[0], s[0], s[0]);
    case 2: return qRgb(s[0], s[1], s[2]);
    case 4: return qRgba(s[0], s[0], s[0], s[1]);
    default: return qRgba(s[0], s[1], s[2], s[3]);
    }
}

} // namespace

TEST(PngBild, JedeFarbartUndJederFilterWieDieQuelle) {
    struct Fall {
        int farbtyp, breite, hoehe;
    };
    // Width 1 keeps every left neighbour at 0 and height 1 every upper one, the edge cases of the
    // predictors.
    for (const Fall f :
         {Fall{0, 13, 11}, Fall{2, 17, 10}, Fall{4, 9, 12}, Fall{6, 31, 15}, Fall{6, 1, 7}, Fall{2, 64, 1}}) {
        for (int erster = 0; erster < 5; ++erster) {
            SCOPED_TRACE(testing::Message() << "Farbtyp " << f.farbtyp << ", " << f.breite << "x" << f.hoehe
                                            << ", erster Filter " << erster);
            const Roh roh = zufallsBild(f.farbtyp, f.breite, f.hoehe, static_cast<quint32>(f.farbtyp * 10 + erster));
            const QByteArray png = schreibePng(roh, erster);
            const QImage unser = lesePng(png);
            ASSERT_FALSE(unser.isNull());
            ASSERT_EQ(unser.size(), QSize(f.breite, f.hoehe));
            // Only types 4 and 6 store alpha.
            EXPECT_EQ(unser.hasAlphaChannel(), f.farbtyp == 4 || f.farbtyp == 6);
            const QImage vergleich = alsArgb(unser);
            for (int y = 0; y < f.hoehe; ++y)
                for (int x = 0; x < f.breite; ++x)
                    ASSERT_EQ(vergleich.pixel(x, y), erwartet(roh, x, y)) << "bei " << x << "," << y;
            // And the same as Qt makes of these bytes (the writer itself is sound).
            EXPECT_EQ(vergleich, alsArgb(qtLiest(png)));
        }
    }
}

TEST(PngBild, DieBilderDerProgrammeWieQtSieLiest) {
    const QString glyphen = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-");
    // Real files from writers other than schreibePng: the program's pictures and Qt's button
    // glyphs in two sizes.
    const QStringList pfade = {QStringLiteral(QUABIT_BILDER "/Anlauf.png"), QStringLiteral(QUABIT_BILDER "/Quabit.png"),
                               glyphen + QStringLiteral("ok-16.png"),       glyphen + QStringLiteral("ok-32.png"),
                               glyphen + QStringLiteral("close-16.png"),    glyphen + QStringLiteral("close-32.png")};
    for (const QString& pfad : pfade) {
        SCOPED_TRACE(pfad.toStdString());
        const QByteArray daten = dateiInhalt(pfad);
        const QImage unser = lesePng(daten);
        ASSERT_FALSE(unser.isNull()) << "eine Form, die der eigene Leser abdecken soll";
        EXPECT_EQ(alsArgb(unser), alsArgb(qtLiest(daten)));
        // Through a pixmap (premultiplied) on both sides.
        EXPECT_EQ(alsArgb(pngBild(pfad).toImage()), alsArgb(QPixmap::fromImage(qtLiest(daten)).toImage()));
    }
}

TEST(PngBild, BeschaedigtOderNichtAbgedecktGibtNullbild) {
    const Roh roh = zufallsBild(6, 8, 8, 7);
    const QByteArray gut = schreibePng(roh);
    // The undamaged file must decode, so each null image below comes from its damage.
    ASSERT_FALSE(lesePng(gut).isNull());

    QByteArray falscherFilter = gut;
    {
        // The first row's filter byte sits in the zlib stream; write it anew with 5.
        QByteArray gefiltert(1, '\x05');
        // Width 8 with four channels gives 32 sample bytes per row, each led by its filter byte;
        // only row 0 carries the filter 5.
        gefiltert.append(QByteArray(8 * 4, '\0'));
        for (int y = 1; y < 8; ++y)
            gefiltert.append(QByteArray(1 + 8 * 4, '\0'));
        // 8 signature bytes plus IHDR's 25: length, type, 13 data bytes and CRC.
        QByteArray png = gut.left(8 + 25); // signature and IHDR
        chunk(png, "IDAT", qCompress(gefiltert).mid(4));
        chunk(png, "IEND", {});
        falscherFilter = png;
    }
    QByteArray zuLang = gut;
    zuLang[8 + 3] = '\x7f'; // IHDR length far beyond the file
    QByteArray kaputtesZlib = gut;
    // Past the signature, IHDR and the first IDAT's length and type, then 2 more, past the
    // two-byte zlib header into the compressed data.
    kaputtesZlib[8 + 25 + 8 + 2] = static_cast<char>(kaputtesZlib[8 + 25 + 8 + 2] ^ 0x5A);
    // The last 12 bytes are the empty IEND chunk: length, type and CRC.
    QByteArray ohneEnde = gut.left(gut.size() - 12);
    // The IHDR chunk is cut out, so the first IDAT follows the signature directly.
    QByteArray ohneKopf = gut.left(8) + gut.mid(8 + 25);

    const struct {
        const char* was;
        QByteArray daten;
    } faelle[] = {
        {"leer", QByteArray()},
        {"nur die Kennung", gut.left(8)},
        {"abgeschnitten", gut.left(gut.size() / 2)},
        {"Kennung falsch", QByteArray("\x89PNX") + gut.mid(4)},
        {"Chunk länger als die Datei", zuLang},
        {"zlib-Daten verfälscht", kaputtesZlib},
        {"ohne IEND", ohneEnde},
        {"ohne IHDR", ohneKopf},
        {"Filter 5", falscherFilter},
        {"16 Bit", schreibePng(roh, 0, 16)},
        {"verschränkt", schreibePng(roh, 0, 8, 1)},
        {"Breite 0",
         [&] {
             QByteArray p = gut;
             // Bytes 16 to 19 hold the IHDR width, after 8 signature bytes and the chunk's length
             // and type.
             p[16] = p[17] = p[18] = p[19] = 0;
             return p;
         }()},
    };
    for (const auto& f : faelle)
        EXPECT_TRUE(lesePng(f.daten).isNull()) << f.was;
}

TEST(PngBild, WasDerEigeneLeserNichtKannLiestQt) {
    // A palette picture, as Qt's own writer makes it from an indexed image.
    QImage palette(5, 4, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(10, 20, 30)});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            palette.setPixel(x, y, static_cast<uint>((x + y) % 3));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&puffer, "PNG").write(palette));
    // A palette picture has colour type 3, which the own reader gives back as a null image.
    ASSERT_TRUE(lesePng(daten).isNull());

    // pngBild takes a path, so the bytes go to a temporary file; the process id keeps separate
    // test runs apart.
    QFile datei(QDir::temp().filePath(QStringLiteral("quabit-pngbild-%1.png").arg(QCoreApplication::applicationPid())));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(daten);
    datei.close();
    // pngBild must hand this file to Qt, giving the same pixels as a pixmap made from the source
    // image.
    const QImage gelesen = alsArgb(pngBild(datei.fileName()).toImage());
    datei.remove();
    EXPECT_EQ(gelesen, alsArgb(QPixmap::fromImage(palette).toImage()));

    // A missing file gives a null pixmap.
    EXPECT_TRUE(pngBild(QStringLiteral("/gibt/es/nicht.png")).isNull());
}

// QPixmap needs the application object; QApplication also brings the widget
// library with the style pictures the programs use as button glyphs.
int main(int argc, char** argv) {
    // Without a chosen platform the tests run offscreen, so no display is needed; a platform set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
