#pragma once
// Which file a device holds open, and which file its path names now: the same
// file identity on both sides (the device and the inode on POSIX, the volume
// serial number and the file index on Windows). Backup tools and synced folders
// replace a file by renaming a new one over its name: the path then names
// another file than the one held open.
#include <QtGlobal>
#include <optional>

class QIODevice;

struct IdentiteFichier {
    quint64 volume = 0;
    quint64 index = 0;
    bool operator==(const IdentiteFichier &) const = default;
};

// A device that is not a file of the system (a file held in memory) answers
// for itself: the file it holds open, and the one its path names now.
class IdentiteDevice
{
public:
    virtual ~IdentiteDevice() = default;
    virtual std::optional<IdentiteFichier> identite_tenue() const = 0;
    virtual std::optional<IdentiteFichier> identite_nommee() const = 0;
};

// The file an open device holds; nothing when the device cannot tell (a buffer
// in memory), or is not open.
std::optional<IdentiteFichier> identite_tenue(const QIODevice &dev);
// The file the device's path names now; nothing when the path names no file,
// or the device has no path.
std::optional<IdentiteFichier> identite_nommee(const QIODevice &dev);
