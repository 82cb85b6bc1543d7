// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "cli/DateiPuffer.h"
#include "cli/Konsole.h"

#include <ios>

namespace quabit::cli {
namespace {

// Throwing, rather than returning a short count or EOF, is what lets the stream tell a read error
// from the end of the input: the stream catches it and sets badbit.
[[noreturn]] void lesefehler() {
    throw std::ios_base::failure("Lesefehler");
}

} // namespace

// konsole_ is decided once, here, and picks the path of every later write.
DateiPuffer::DateiPuffer(std::FILE* datei) : datei_(datei), konsole_(istKonsole(datei)) {}

DateiPuffer::~DateiPuffer() {
    // Shows an unfinished last line that no flush has sent; a refusal cannot be reported from a
    // destructor.
    if (konsole_) zeilenZurKonsole(true);
}

bool DateiPuffer::zeilenZurKonsole(bool alles) {
    // Example: zeilen_ "ab\ncd" without alles gives rfind 2, ende 3, so "ab\n" is shown and "cd"
    // waits. With no newline, npos + 1 wraps to 0.
    const std::size_t ende = alles ? zeilen_.size() : zeilen_.rfind('\n') + 1; // npos + 1: none
    if (ende == 0) return true;
    const bool ok = schreibeKonsole(datei_, std::string_view(zeilen_).substr(0, ende));
    // Erased even after a refusal, so the same text is not offered again on the next write.
    zeilen_.erase(0, ende);
    return ok;
}

std::streamsize DateiPuffer::xsputn(const char* s, std::streamsize n) {
    if (konsole_) {
        zeilen_.append(s, static_cast<std::size_t>(n));
        // A count of 0 makes the stream set badbit; the text is still held in zeilen_.
        return zeilenZurKonsole(false) ? n : 0;
    }
    // A short count from fwrite goes back as it is, and errno keeps what fwrite left there.
    return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), datei_));
}

DateiPuffer::int_type DateiPuffer::overflow(int_type c) {
    // overflow(eof) has nothing to put; not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (konsole_) {
        zeilen_ += traits_type::to_char_type(c);
        return zeilenZurKonsole(false) ? c : traits_type::eof();
    }
    return std::fputc(c, datei_) == EOF ? traits_type::eof() : c;
}

int DateiPuffer::sync() {
    // A flush on a console also sends the unfinished line, so text without a newline appears.
    if (konsole_) return zeilenZurKonsole(true) ? 0 : -1;
    return std::fflush(datei_) == 0 ? 0 : -1;
}

std::streamsize DateiPuffer::xsgetn(char* s, std::streamsize n) {
    const std::size_t gelesen = std::fread(s, 1, static_cast<std::size_t>(n), datei_);
    // A short count alone could be the end of the file; ferror tells the two apart.
    if (std::ferror(datei_)) lesefehler();
    return static_cast<std::streamsize>(gelesen);
}

DateiPuffer::int_type DateiPuffer::underflow() {
    const int c = std::getc(datei_);
    if (c == EOF) {
        if (std::ferror(datei_)) lesefehler();
        return traits_type::eof();
    }
    // underflow must only peek: without a get area, each peek reads one byte and puts it back, and
    // ungetc returns that byte.
    return std::ungetc(c, datei_);
}

DateiPuffer::int_type DateiPuffer::uflow() {
    const int c = std::getc(datei_);
    // uflow consumes the byte, so nothing is put back.
    if (c == EOF && std::ferror(datei_)) lesefehler();
    return c == EOF ? traits_type::eof() : c;
}

} // namespace quabit::cli
