// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The shell's "open" of the help button, the real ShellExecuteW, with the
// codes it gives for what can go wrong on a technician's machine.
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path alsPfad(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string alsUtf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device zufall;
        ordner_ = fs::temp_directory_path() / ("quabit-shell-" + std::to_string(zufall()));
        fs::create_directories(ordner_);
    }
    void TearDown() override {
        std::error_code egal;
        fs::remove_all(ordner_, egal);
    }
    // A file of the folder (UTF-8 name); with inhalt it is created.
    std::string datei(const std::string& name, const char* inhalt = nullptr) const {
        const fs::path p = ordner_ / alsPfad(name);
        if (inhalt) std::ofstream(p, std::ios::binary) << inhalt;
        return alsUtf8(p);
    }

    fs::path ordner_;
};

// A file type whose "open" runs the given command line, for as long as the
// object lives. Wine's shell reads the types of HKEY_CLASSES_ROOT only;
// Windows lets a user without administrator rights add one of his own
// (HKCU\\Software\\Classes), which it shows there too.
class Dateityp {
public:
    Dateityp(const std::wstring& endung, const std::wstring& befehl)
        : endung_(endung), klasse_(L"Quabit.Test" + endung) {
        if (!setze(HKEY_CLASSES_ROOT, L"", befehl)) {
            wurzel_ = HKEY_CURRENT_USER;
            vorne_ = L"Software\\Classes\\";
            EXPECT_TRUE(setze(wurzel_, vorne_, befehl));
        }
    }
    ~Dateityp() {
        ::RegDeleteTreeW(wurzel_, (vorne_ + endung_).c_str());
        ::RegDeleteTreeW(wurzel_, (vorne_ + klasse_).c_str());
    }

private:
    bool setze(HKEY wurzel, const std::wstring& vorne, const std::wstring& befehl) {
        return wert(wurzel, vorne + endung_, klasse_) &&
               wert(wurzel, vorne + klasse_ + L"\\shell\\open\\command", befehl);
    }
    static bool wert(HKEY wurzel, const std::wstring& schluessel, const std::wstring& text) {
        HKEY h = nullptr;
        if (::RegCreateKeyExW(wurzel, schluessel.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h, nullptr) !=
            ERROR_SUCCESS)
            return false;
        const bool ok = ::RegSetValueExW(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                         static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
        ::RegCloseKey(h);
        return ok;
    }
    std::wstring endung_, klasse_;
    HKEY wurzel_ = HKEY_CLASSES_ROOT;
    std::wstring vorne_;
};

std::wstring systemProgramm(const wchar_t* name) {
    wchar_t ordner[MAX_PATH] = {};
    ::GetSystemDirectoryW(ordner, MAX_PATH);
    return std::wstring(ordner) + L"\\" + name;
}

// What the shell does with the program the type names: a program that is
// there takes the file (cmd.exe, which ends at once), one that is gone is
// "file not found" although the document is there.
TEST_F(Shell, ProgrammDesTyps) {
    const Dateityp da(L".quabitda", L"\"" + systemProgramm(L"cmd.exe") + L"\" /c rem \"%1\"");
    const Dateityp weg(L".quabitweg", L"\"C:\\gibt-es-nicht\\Anzeige.exe\" \"%1\"");
    EXPECT_GT(quabit::platform::oeffneDokument(datei("Quabit.quabitda", "Quabit"), nullptr), 32);
    EXPECT_EQ(quabit::platform::oeffneDokument(datei("Quabit.quabitweg", "Quabit"), nullptr), SE_ERR_FNF);
}

struct Fall {
    const char* name;
    const char* datei;  // in the test's folder
    const char* inhalt; // nullptr: not created
    int code;
};

TEST_F(Shell, CodeNachDemWasFehlt) {
    // No program is registered for the type ".quabittest" in a fresh prefix
    // (nor on a technician's machine).
    const Fall faelle[] = {
        {"Handbuch fehlt", "Quabit.pdf", nullptr, SE_ERR_FNF},
        {"kein Programm fuer den Typ", "Handbuch.quabittest", "Quabit", SE_ERR_NOASSOC},
        {"kein Programm, Name mit Umlauten",
         "Bedienungsanleitung f\xC3\xBCr Gro\xC3\x9F"
         "e.quabittest",
         "Quabit", SE_ERR_NOASSOC},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(quabit::platform::oeffneDokument(datei(f.datei, f.inhalt), nullptr), f.code);
    }
}

// Windows documents "path not found" (3) for a folder that is not there;
// Wine says "file not found" (2). Either is a box that names what is missing.
TEST_F(Shell, OrdnerFehlt) {
    const int code = quabit::platform::oeffneDokument(datei("gibt-es-nicht\\Quabit.pdf"), nullptr);
    EXPECT_TRUE(code == SE_ERR_PNF || code == SE_ERR_FNF) << code;
}

TEST_F(Shell, KeinPfadKeineDatei) {
    EXPECT_EQ(quabit::platform::oeffneDokument("", nullptr), SE_ERR_FNF);
    EXPECT_EQ(quabit::platform::oeffneDokument(datei("Quabit.pdf") + std::string(1, '\0') + "x", nullptr), SE_ERR_FNF);
}

} // namespace
