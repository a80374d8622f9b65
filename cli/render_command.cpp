// kestrune-cli render: a map file's picture as a PNG image.
#include <QBuffer>
#include <QByteArray>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/map_picture.h"
#include "cli/read_failure_text.h"
#include "cli/write_failure_text.h"
#include "core/files/whole_file_write.h"
#include "core/map/map_file.h"
#include "core/map/map_walls.h"
#include "core/spawns/spawn_lines.h"

namespace kestrune::cli {

namespace {

// The command name goes into every ArgumentsWrong and HelpOrWrongArguments message of render.
constexpr std::string_view kCommand = "render";

constexpr std::string_view kHelp =
    R"(Usage: kestrune-cli render [OPTION]... MAPFILE OUT.png
Write the picture of a map file as a PNG image, as the window shows the map:
passable cells white, blocked cells black.

Options:
      --zoom N        draw each cell as N x N pixels (N a whole number, 1 or more;
                      1 when not given)
      --server-walls  draw in mid grey the cells that the back layer leaves open and
                      the front layer walls, which the server refuses as well
  -h, --help          show this help and exit

Exit status:
  0  the picture was written
  1  the picture cannot be written
  2  the map file cannot be read or is no map, or the arguments are wrong
)";

// --zoom is read below together with its value, while --server-walls counts only by being present.
constexpr KnownOption kOptions[] = {{"zoom", true}, {"server-walls", false}};

// The picture as the bytes of a PNG file; nothing when it cannot be encoded.
std::optional<QByteArray> PngBytes(const QImage& picture) {
    // The PNG is encoded into memory through a QBuffer over `bytes`; if the buffer cannot open or
    // Qt cannot write PNG, nothing is returned.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

int RunRender(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    // This overload writes to disk; the overload below takes the write steps as a parameter, so
    // the file writing can be swapped out.
    DiskFileWriteSteps steps;
    return RunRender(arguments, out, err, steps);
}

int RunRender(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
              FileWriteSteps& steps) {
    const CommandArguments parsed = ParseArguments(arguments, kOptions);
    // Help and parse errors end the command before the operands are checked, so 'render --help'
    // needs no files.
    if (const auto status = HelpOrWrongArguments(kCommand, kHelp, parsed, out, err)) {
        return *status;
    }
    // Exactly two operands are needed; one or three give the usage message and kExitBadInput.
    if (parsed.Operands.size() != 2) {
        return ArgumentsWrong(kCommand, "a map file and an output file are needed", err);
    }
    int zoom = 1;
    if (const auto given = parsed.Options.find("zoom"); given != parsed.Options.end()) {
        const auto number = WholeNumber(given->second);
        // A value that is not a whole number, and also zero or a negative number, is refused, so
        // --zoom 0 ends with kExitBadInput.
        if (!number || *number < 1) {
            return ArgumentsWrong(kCommand, "invalid zoom '" + given->second + "'", err);
        }
        zoom = *number;
    }
    const std::string& mapPath = parsed.Operands[0];
    const std::string& outPath = parsed.Operands[1];
    // The header is checked before anything of the file's size is read.
    const OpenedMapFile map = OpenMapFile(mapPath);
    // LoadMapWalls is tried only once OpenMapFile has accepted the header; if loading then fails,
    // Refusal is still None and the message becomes "is no map file".
    const auto walls = map.Refusal == MapRefusal::None ? LoadMapWalls(mapPath) : std::nullopt;
    if (!walls) {
        err << "kestrune-cli render: " << NoMapText(map, mapPath) << '\n';
        return kExitBadInput;
    }
    // A record-size mismatch is only a note: the map is still rendered, and the exit status can
    // still be 0.
    if (map.KindBySize) {
        err << "kestrune-cli render: note: " << RecordKindNote(map) << '\n';
    }
    const bool serverWalls = parsed.Options.contains("server-walls");
    const auto picture =
        MapPicture(*walls, serverWalls ? ServerWalls::Shown : ServerWalls::Hidden, zoom);
    // A large enough zoom pushes the picture past int's byte limit: a 1000 x 1000 map at zoom 50
    // needs 50000 x 50000 = 2.5e9 bytes, which is above 2147483647, so this counts as bad input.
    if (!picture) {
        return ArgumentsWrong(kCommand,
                              "zoom " + std::to_string(zoom) + " makes too large a picture", err);
    }
    // Encoded whole first, so that the file is replaced all at once or not at all.
    const auto png = PngBytes(*picture);
    if (!png) {
        err << "kestrune-cli render: cannot encode the picture as PNG\n";
        return kExitFailed;
    }
    const WriteOutcome written =
        WriteWholeFile(outPath, std::string_view(png->constData(), png->size()), steps);
    if (!written.Ok) {
        err << "kestrune-cli render: " << WriteFailureText(written) << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace kestrune::cli
