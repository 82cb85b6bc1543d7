// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// A stream buffer straight onto a C stream (stdin, stdout, stderr) for the
// program's entry. It keeps no buffer of its own: the commands read and write
// in large blocks already, and after a failed write errno still says why.
// Only a console window (cli/Konsole.h) gets whole lines, each in one call.
#include <cstdio>
#include <streambuf>
#include <string>

namespace quabit::cli {

class DateiPuffer : public std::streambuf {
public:
    explicit DateiPuffer(std::FILE* datei);
    ~DateiPuffer() override;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    int sync() override;
    // A read error throws, which the stream turns into badbit: a plain short
    // count would look like the end of the input.
    std::streamsize xsgetn(char* s, std::streamsize n) override;
    int_type underflow() override;
    int_type uflow() override;

private:
    // Hands the finished lines to the console, with alles the unfinished rest too.
    bool zeilenZurKonsole(bool alles);

    std::FILE* datei_;
    bool konsole_;
    std::string zeilen_; // for the console: what is not shown yet
};

} // namespace quabit::cli
