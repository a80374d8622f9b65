/*
 * Reads the spawn list and the files its include lines name through ReadWithIncludes, which calls
 * the lambda once for each file it reads. The lambda reads the file's text, adds it to list.Files
 * and returns that file's include lines, so the reader can go on to those files. A file that
 * cannot be read returns its failure and is not added to list.Files.
 */
#include "spawns/spawn_list_files.h"

#include "spawns/spawn_lines.h"

namespace kestrune {

namespace {

// The include lines among a spawn list's lines, each naming the field after "loadgen".
std::vector<IncludeLine> IncludeLines(const std::string& path, const SpawnFileText& text) {
    std::vector<IncludeLine> includes;
    for (std::size_t i = 0; i < text.Lines.size(); ++i) {
        const std::string_view line = text.Lines[i];
        const SpawnLine parsed = ParseSpawnLine(line);
        if (parsed.Kind == SpawnLineKind::Include) {
            // The first field is "loadgen", the second the file's name.
            includes.push_back(
                {{path, i + 1}, std::string(parsed.Text(line, SpawnField::X)), {}, false});
        }
    }
    return includes;
}

}  // namespace

SpawnListFiles ReadSpawnListFiles(std::string_view path, std::string_view includeFolder) {
    SpawnListFiles list;
    list.Reading =
        ReadWithIncludes(path, includeFolder,
                         [&list](const std::string& file) -> ReadResult<std::vector<IncludeLine>> {
                             ReadResult<SpawnFileText> text = ReadSpawnFileText(file);
                             if (!text.Ok()) {
                                 return {text.Failure};
                             }
                             std::vector<IncludeLine> includes = IncludeLines(file, text.Value);
                             // IncludeLines reads text.Value, so it has to run before the text is
                             // moved into the list.
                             list.Files.push_back({file, std::move(text.Value)});
                             return {{}, std::move(includes)};
                         });
    return list;
}

}  // namespace kestrune
