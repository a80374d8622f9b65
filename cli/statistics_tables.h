// The statistics' tables as kestrune-cli stats prints them: aligned text, CSV
// (RFC 4180, UTF-8) or JSON, with the column names in English.
#pragma once

#include <ostream>

#include "core/spawns/spawn_statistics.h"

namespace kestrune::cli {

enum class TableFormat { Text, Csv, Json };

struct TableChoice {
    bool Maps = true;
    bool Monsters = true;
};

void WriteStatistics(const SpawnStatistics& statistics, TableFormat format, TableChoice tables,
                     std::ostream& out);

}  // namespace kestrune::cli
