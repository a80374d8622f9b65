/*
 * Prints the checker's problems in one of three formats chosen by name. WriteProblems switches on
 * the format, and each writer keeps the problems in the order given, each with its file, line,
 * level, code name and message. JSON and SARIF are built by hand, with JsonString around every
 * free text. SARIF first lists one rule per distinct code and then one result per problem, whose
 * ruleId names its rule.
 */
#include "cli/problem_output.h"

#include <set>
#include <string>

#include "cli/json_text.h"

namespace kestrune::cli {

namespace {

// A problem stores no level; it is derived from the code, so every problem with the same code
// prints the same level.
std::string_view LevelName(ProblemCode code) {
    return ProblemLevelName(LevelOf(code));
}

void WriteText(std::ostream& out, std::span<const FileProblem> problems) {
    for (const FileProblem& problem : problems) {
        out << problem.File << ':' << problem.Line << ": " << LevelName(problem.Code) << ": "
            << ProblemCodeName(problem.Code) << ": " << problem.Message << '\n';
    }
}

void WriteJson(std::ostream& out, std::span<const FileProblem> problems) {
    out << '[';
    // The first object gets a bare newline in front of it and each later one a comma and newline,
    // so no trailing comma can appear.
    const char* separator = "\n";
    for (const FileProblem& problem : problems) {
        out << separator << "  {\"file\": " << JsonString(problem.File)
            << ", \"line\": " << problem.Line << ", \"level\": \"" << LevelName(problem.Code)
            << "\", \"code\": \"" << ProblemCodeName(problem.Code)
            << "\", \"message\": " << JsonString(problem.Message) << '}';
        separator = ",\n";
    }
    // An empty list prints "[]"; otherwise the closing bracket goes on a line of its own.
    out << (problems.empty() ? "]\n" : "\n]\n");
}

// One rule for each code among the problems, in the codes' order.
void WriteSarifRules(std::ostream& out, std::span<const FileProblem> problems) {
    // The set drops repeated codes and orders them by ProblemCode's value, so ten problems
    // carrying two codes give exactly two rules.
    std::set<ProblemCode> codes;
    for (const FileProblem& problem : problems) {
        codes.insert(problem.Code);
    }
    const char* separator = "";
    for (const ProblemCode code : codes) {
        out << separator << "\n        {\"id\": \"" << ProblemCodeName(code)
            << "\", \"defaultConfiguration\": {\"level\": \"" << LevelName(code) << "\"}}";
        separator = ",";
    }
}

void WriteSarifResults(std::ostream& out, std::span<const FileProblem> problems) {
    const char* separator = "";
    for (const FileProblem& problem : problems) {
        out << separator << "\n    {\"ruleId\": \"" << ProblemCodeName(problem.Code)
            << "\", \"level\": \"" << LevelName(problem.Code)
            << "\", \"message\": {\"text\": " << JsonString(problem.Message)
            << "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": "
            << JsonString(PathUri(problem.File))
            << "}, \"region\": {\"startLine\": " << problem.Line << "}}}]}";
        separator = ",";
    }
}

void WriteSarif(std::ostream& out, std::span<const FileProblem> problems) {
    // The output starts with the fixed SARIF header; rules and results are then filled in by the
    // two writers above, in that order.
    out << "{\"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\", "
           "\"version\": \"2.1.0\", \"runs\": [{\n"
           "  \"tool\": {\"driver\": {\"name\": \"kestrune-cli\", \"rules\": [";
    WriteSarifRules(out, problems);
    out << "]}},\n  \"results\": [";
    WriteSarifResults(out, problems);
    out << "]\n}]}\n";
}

}  // namespace

std::optional<ProblemFormat> ProblemFormatNamed(std::string_view name) {
    if (name == "text") {
        return ProblemFormat::Text;
    }
    if (name == "json") {
        return ProblemFormat::Json;
    }
    if (name == "sarif") {
        return ProblemFormat::Sarif;
    }
    // An unknown name gives nothing and is left for the caller to report.
    return std::nullopt;
}

void WriteProblems(std::ostream& out, std::span<const FileProblem> problems, ProblemFormat format) {
    switch (format) {
        case ProblemFormat::Text:
            WriteText(out, problems);
            return;
        case ProblemFormat::Json:
            WriteJson(out, problems);
            return;
        case ProblemFormat::Sarif:
            WriteSarif(out, problems);
            return;
    }
}

}  // namespace kestrune::cli
