// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// A fuzz target without libFuzzer: feeds it every file of the folders (or the
// files) given, so that its corpus runs as an ordinary test with any compiler.
// A failed check aborts, as it does under the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> eingaben;
    for (int i = 1; i < argc; ++i) {
        std::error_code fehler;
        if (fs::is_directory(argv[i], fehler)) {
            for (const fs::directory_entry& e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file()) eingaben.push_back(fs::absolute(e.path()));
        } else if (fs::is_regular_file(argv[i], fehler)) {
            // Absolute: a target may change the working folder.
            eingaben.push_back(fs::absolute(argv[i]));
        } else {
            std::fprintf(stderr, "%s: weder Ordner noch Datei\n", argv[i]);
            return 2;
        }
    }
    // An empty corpus tests nothing: most likely a folder was renamed.
    if (eingaben.empty()) {
        std::fprintf(stderr, "keine Eingaben\n");
        return 2;
    }
    std::sort(eingaben.begin(), eingaben.end());
    for (const fs::path& p : eingaben) {
        std::ifstream f(p, std::ios::binary);
        const std::vector<char> inhalt{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        if (!f.eof() && f.fail()) {
            std::fprintf(stderr, "%s: nicht lesbar\n", p.string().c_str());
            return 2;
        }
        // A copy of its own, so that reading beyond the input is caught.
        std::unique_ptr<uint8_t[]> daten(new uint8_t[inhalt.size()]);
        std::copy(inhalt.begin(), inhalt.end(), daten.get());
        LLVMFuzzerTestOneInput(daten.get(), inhalt.size());
    }
    std::printf("%zu Eingaben ohne Befund\n", eingaben.size());
    return 0;
}
