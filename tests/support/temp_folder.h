// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, without a trailing separator.
    const std::string& Path() const { return Path_; }

    // Path() + separator + name.
    std::string File(std::string_view name) const;

    // Writes the bytes to `name` inside the folder and returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;

    // The names of what the folder holds, sorted: to see that nothing was left behind.
    std::vector<std::string> Names() const;

private:
    std::string Path_;
};

// All bytes of a file; fails the calling test when the file cannot be read.
std::string ReadBytes(std::string_view path);

}  // namespace kestrune::testing
