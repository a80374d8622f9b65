#include "tests/support/non_regular_files.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kestrune::testing {

std::vector<NonRegularInput> NonRegularInputs(const TempFolder& folder) {
    std::vector<NonRegularInput> inputs = {{"a folder", folder.Path(), FileKind::Folder}};
#ifndef _WIN32
    const std::string fifo = folder.File("fifo");
    // A FIFO that cannot be made leaves nothing at the path: a test then sees
    // NotFound where it expects NotRegular.
    ::mkfifo(fifo.c_str(), 0600);
    inputs.push_back({"a FIFO without a writer", fifo, FileKind::Fifo});
    inputs.push_back({"/dev/zero", "/dev/zero", FileKind::Device});
#endif
    return inputs;
}

}  // namespace kestrune::testing
