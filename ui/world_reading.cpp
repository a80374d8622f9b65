/*
 * Reads the server's world from the paths derived from a MapInfo file and keeps it as a shared
 * const object. It warns through Dialogs about files that exist but fail to read, then signals
 * WorldRead.
 */
#include "ui/world_reading.h"

#include <algorithm>

#include "ui/world_texts.h"

namespace kestrune {

WorldReading::WorldReading(Dialogs& dialogs, QObject* parent)
    : QObject(parent), Dialogs_(dialogs) {}

void WorldReading::Read(std::string_view mapInfoFile) {
    // An empty name reads nothing: default paths and an empty world.
    Paths_ = mapInfoFile.empty() ? ServerPaths() : PathsOfMapInfoFile(mapInfoFile);
    // A new object on each read, so holders of the previous world keep it unchanged.
    World_ = std::make_shared<const ServerWorld>(mapInfoFile.empty() ? ServerWorld()
                                                                     : ReadServerWorld(Paths_));
    if (!World_->Failures.empty()) {
        Dialogs_.ShowMessage(UnreadableFilesText(World_->Failures), MessageStyle::OkWarning,
                             kUnreadableFilesTitle);
    }
    emit WorldRead();
}

bool WorldReading::MapInfoRead() const {
    // Exact string match against the path MapInfo was looked for under.
    return std::ranges::find(World_->FilesRead, Paths_.MapInfo) != World_->FilesRead.end();
}

}  // namespace kestrune
