// The server's world as the window knows it: read from the Envir folder of the MapInfo
// file, again whenever the paths change. A file that is not there adds nothing; one
// that is there but cannot be read is named in a message.
#pragma once

#include <QObject>
#include <memory>
#include <string_view>

#include "core/server/server_folders.h"
#include "core/server/server_world.h"
#include "ui/toolkit/dialogs.h"

namespace kestrune {

class WorldReading : public QObject {
    Q_OBJECT

public:
    WorldReading(Dialogs& dialogs, QObject* parent);

    // Reads the world around the MapInfo file; none for "".
    void Read(std::string_view mapInfoFile);

    // The world last read; it stays as it is while anyone holds it.
    const std::shared_ptr<const ServerWorld>& World() const { return World_; }
    const ServerPaths& Paths() const { return Paths_; }
    // The MapInfo file was read, and the world's maps are its maps.
    bool MapInfoRead() const;

signals:
    void WorldRead();

private:
    Dialogs& Dialogs_;
    ServerPaths Paths_;
    std::shared_ptr<const ServerWorld> World_ = std::make_shared<const ServerWorld>();
};

}  // namespace kestrune
