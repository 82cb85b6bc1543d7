#include "cli/DateiPuffer.h"

#include <ios>

namespace quabit::cli {
namespace {

[[noreturn]] void lesefehler() {
    throw std::ios_base::failure("Lesefehler");
}

} // namespace

std::streamsize DateiPuffer::xsputn(const char* s, std::streamsize n) {
    return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), datei_));
}

DateiPuffer::int_type DateiPuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return std::fputc(c, datei_) == EOF ? traits_type::eof() : c;
}

int DateiPuffer::sync() {
    return std::fflush(datei_) == 0 ? 0 : -1;
}

std::streamsize DateiPuffer::xsgetn(char* s, std::streamsize n) {
    const std::size_t gelesen = std::fread(s, 1, static_cast<std::size_t>(n), datei_);
    if (std::ferror(datei_)) lesefehler();
    return static_cast<std::streamsize>(gelesen);
}

DateiPuffer::int_type DateiPuffer::underflow() {
    const int c = std::getc(datei_);
    if (c == EOF) {
        if (std::ferror(datei_)) lesefehler();
        return traits_type::eof();
    }
    return std::ungetc(c, datei_);
}

DateiPuffer::int_type DateiPuffer::uflow() {
    const int c = std::getc(datei_);
    if (c == EOF && std::ferror(datei_)) lesefehler();
    return c == EOF ? traits_type::eof() : c;
}

} // namespace quabit::cli
