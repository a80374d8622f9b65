// The program's start and end.
#pragma once

namespace kestrune {

// Shows the window and runs until it is closed; gives exit code 0.
int StartUp(int& argc, char** argv);

}  // namespace kestrune
