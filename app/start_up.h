// The program's start and end.
#pragma once

namespace kestrune {

// Prepares the state, shows the window and runs until it is closed; gives exit code 0.
int StartUp(int& argc, char** argv);

// Releases the state's texts; runs once when the program ends.
void ReleaseGlobals();

}  // namespace kestrune
