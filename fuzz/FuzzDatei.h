// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Files in a private temporary folder for a fuzz target that needs files.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline const std::string& fuzzOrdner() {
    static const std::string ordner = [] {
        std::string vorlage = "/tmp/quabit-fuzz-XXXXXX";
        if (!::mkdtemp(vorlage.data())) std::abort();
        return vorlage + "/";
    }();
    return ordner;
}

inline std::string schreibeFuzzDatei(const char* name, const uint8_t* daten, size_t n) {
    const std::string pfad = fuzzOrdner() + name;
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) std::abort();
    if (n) std::fwrite(daten, 1, n, f);
    std::fclose(f);
    return pfad;
}
