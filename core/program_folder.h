// The folder of the running program, where the settings file lives.
#pragma once

#include <string>

namespace kestrune {

// The program's folder, without a trailing separator.
std::string ProgramFolder();

// Points ProgramFolder elsewhere while the object lives; for tests.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(std::string folder);
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    std::string previous_;
};

}  // namespace kestrune
