// The command line's arguments and the console, in the UTF-8 that the program
// uses inside.
#pragma once

#include <string>
#include <vector>

namespace kestrune::platform {

// The program's arguments after its name, in UTF-8. POSIX systems hand them over
// as the bytes typed, which are UTF-8 on these systems; Windows gives main() its
// arguments in the ANSI code page, so there they are read again from the
// UTF-16 command line, and Chinese file names stay whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes a Windows console show UTF-8 output as text; nothing elsewhere, where
// terminals take UTF-8 already. Output to a file or a pipe is UTF-8 bytes anyway.
void ShowUtf8OutputInConsole();

}  // namespace kestrune::platform
