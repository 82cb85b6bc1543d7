// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// quabit-cli.exe in a console window: what the technician reads there, taken
// back from the console's screen buffer. Umlauts must arrive whole, on the
// old consoles too, whatever the code page.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int n =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(std::max(n, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), s.data(), n, nullptr, nullptr);
    return s;
}

// The console of this process, made new for the test: the program started
// from here writes into it, as from cmd.exe.
class Konsole : public ::testing::Test {
protected:
    void SetUp() override {
        ::FreeConsole();
        ASSERT_TRUE(::AllocConsole()) << ::GetLastError();
        SECURITY_ATTRIBUTES erben{sizeof erben, nullptr, TRUE};
        schirm_ = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &erben,
                                OPEN_EXISTING, 0, nullptr);
        eingabe_ = ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &erben,
                                 OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(schirm_, INVALID_HANDLE_VALUE);
        ASSERT_NE(eingabe_, INVALID_HANDLE_VALUE);
        // Wine's console is a window: without an X server it has no screen.
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!::GetConsoleScreenBufferInfo(schirm_, &info) && !::GetEnvironmentVariableW(L"DISPLAY", nullptr, 0))
            GTEST_SKIP() << "no console screen without a display (DISPLAY is empty)";
    }
    void TearDown() override {
        ::CloseHandle(schirm_);
        ::CloseHandle(eingabe_);
        ::FreeConsole();
    }

    // Runs quabit-cli with the arguments in the console; its exit code.
    DWORD starte(const std::wstring& argumente) {
        std::wstring befehl = L"\"" QUABIT_CLI L"\" " + argumente;
        std::replace(befehl.begin(), befehl.end(), L'/', L'\\');
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = eingabe_;
        start.hStdOutput = schirm_;
        start.hStdError = schirm_;
        PROCESS_INFORMATION prozess{};
        if (!::CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &prozess))
            return ~DWORD{0};
        ::WaitForSingleObject(prozess.hProcess, 60000);
        DWORD code = ~DWORD{0};
        ::GetExitCodeProcess(prozess.hProcess, &code);
        ::CloseHandle(prozess.hThread);
        ::CloseHandle(prozess.hProcess);
        return code;
    }

    // The rows of the screen buffer that hold something, as shown.
    std::wstring schirm() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!::GetConsoleScreenBufferInfo(schirm_, &info)) return L"<kein Schirm>";
        std::wstring zeilen;
        std::wstring zeile(static_cast<std::size_t>(info.dwSize.X), L' ');
        for (SHORT y = 0; y < info.dwSize.Y; ++y) {
            DWORD gelesen = 0;
            ::ReadConsoleOutputCharacterW(schirm_, zeile.data(), static_cast<DWORD>(zeile.size()), COORD{0, y},
                                          &gelesen);
            const std::wstring text = zeile.substr(0, zeile.find_last_not_of(L' ', gelesen) + 1);
            if (!text.empty()) zeilen += text + L'\n';
        }
        return zeilen;
    }

    HANDLE schirm_ = INVALID_HANDLE_VALUE;
    HANDLE eingabe_ = INVALID_HANDLE_VALUE;
};

struct Fall {
    const char* name;
    const wchar_t* argumente;
    DWORD code;
    const wchar_t* erwartet; // on the screen, within one row
};

// A result on standard output and a message on standard error, each with a
// character that UTF-8 writes in two bytes.
TEST_F(Konsole, UmlauteKommenGanzAn) {
    const Fall faelle[] = {
        {"Alarmtext", L"text \"" QUABIT_CLI_DATEN L"\\alarme.com\" 700000", 0, L"Beispieltext mit \u00c4nderung"},
        {"Aufruffehler", L"db2 --gibts-nicht 510102", 2, L"unbekannte Option '--gibts-nicht' f\u00fcr db2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(starte(f.argumente), f.code);
        const std::wstring gezeigt = schirm();
        EXPECT_NE(gezeigt.find(f.erwartet), std::wstring::npos) << utf8(gezeigt);
    }
}

} // namespace
