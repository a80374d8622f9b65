// A folder put in place of a default one while an object lives, for the program's
// folder and the user's configuration folder: the window and tests point them
// elsewhere. Overrides nest: the folder in force before comes back when the object
// goes.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kestrune {

// One override per Tag, shared by every object of the type.
template <class Tag>
class ScopedFolderOverride {
public:
    explicit ScopedFolderOverride(std::string folder)
        : Previous_(std::exchange(Slot(), std::move(folder))) {}
    ~ScopedFolderOverride() { Slot() = std::move(Previous_); }
    ScopedFolderOverride(const ScopedFolderOverride&) = delete;
    ScopedFolderOverride& operator=(const ScopedFolderOverride&) = delete;

    // The folder in force, or nothing while no object lives.
    static const std::optional<std::string>& Folder() { return Slot(); }

private:
    static std::optional<std::string>& Slot() {
        static std::optional<std::string> folder;
        return folder;
    }

    std::optional<std::string> Previous_;
};

}  // namespace kestrune
