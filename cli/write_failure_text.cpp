/*
 * Turns a WriteOutcome into one English line: StepText gives the phrase for the failed step, then
 * come the quoted path, the system's message when an error code is set, and the place of the kept
 * copy.
 */
#include "cli/write_failure_text.h"

#include <string_view>

#include "core/files/paths.h"

namespace kestrune::cli {

namespace {

// None and any value outside the listed enumerators give an empty phrase.
std::string_view StepText(WriteFailure step) {
    switch (step) {
        case WriteFailure::None:
            return {};
        case WriteFailure::NoFileName:
            return "no file name in";
        case WriteFailure::FindTarget:
            return "cannot tell which file to write for";
        case WriteFailure::NotRegular:
            return "will not replace what is no regular file";
        case WriteFailure::ReadOnly:
            return "will not replace the read-only file";
        case WriteFailure::CreateCopy:
            return "cannot create a new file in";
        case WriteFailure::OwnerNotKept:
            return "cannot give the new file the owner and group of";
        case WriteFailure::CopyPermissions:
            return "cannot give the new file the permissions of";
        case WriteFailure::Write:
            return "cannot write";
        case WriteFailure::Sync:
            return "cannot flush to the disk";
        case WriteFailure::OpenHardLinked:
            return "cannot open the hard-linked file";
        case WriteFailure::Replace:
            return "cannot replace";
        case WriteFailure::SyncFolder:
            return "cannot flush to the disk the folder";
    }
    return {};
}

}  // namespace

// Returns empty for a successful write. For example, a Replace failure on path p with an error
// gives "cannot replace 'p': <message>".
std::string WriteFailureText(const WriteOutcome& outcome) {
    if (outcome.Failure == WriteFailure::None) {
        return {};
    }
    std::string text =
        std::string(StepText(outcome.Failure)) + " '" + TextFromPath(outcome.Path) + "'";
    // Some refusals come before any system call, with no reason of the system's.
    if (outcome.Error) {
        text += ": " + outcome.Error.message();
    }
    // Added only when the outcome names a kept copy.
    if (!outcome.KeptCopy.empty()) {
        text += "; the new content is whole in '" + TextFromPath(outcome.KeptCopy) + "'";
    }
    return text;
}

}  // namespace kestrune::cli
