#pragma once
// The Windows shell's "open" of a document: the program the user has for its
// file type shows it. Other systems have no such call with result codes;
// there the programs open documents through their window library.
#ifdef _WIN32
#include <string>

namespace quabit::platform {

// ShellExecuteW(fenster, "open", pfad, no parameters, no folder, SW_SHOWNORMAL)
// for a UTF-8 path; fenster is the owner window (HWND) or null. Returns the
// shell's result as a number: above 32 opened; 0 to 32 why not, e.g. 2 file
// not found, 3 path not found, 5 access denied, 31 no program for the type.
int oeffneDokument(const std::string& pfadUtf8, void* fenster);

} // namespace quabit::platform
#endif
