// The folder of the running program, where the settings file lives.
#pragma once

#include <optional>
#include <string>

namespace kestrune {

// The program's folder, without a trailing separator.
std::string ProgramFolder();

// Points ProgramFolder elsewhere while the object lives; for tests. Nests:
// the folder in force before comes back when the object goes.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(std::string folder);
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    std::optional<std::string> Previous_;
};

}  // namespace kestrune
