#include "settings/recent_files.h"

#include "settings/settings_file.h"

#include <algorithm>
#include <vector>

TRecentFiles RecentFiles;

namespace {

const QString gamesSection = QStringLiteral("Games");

QString slotKey(int slot)
{
    return QStringLiteral("File") + QString::number(slot + 1);
}

} // namespace

void ReadRecentFiles()
{
    for (int slot = 0; slot < recentFileCount; ++slot) {
        RecentFiles[slot] = SettingsFile().value(gamesSection, slotKey(slot));
    }
}

void AddRecentFile(const QString& name)
{
    if (name.isEmpty() || name == u"@") {
        return;
    }
    // Every copy of the name gives way (a list edited by hand may hold it
    // twice, or after a gap); with none, the first empty slot, else the last.
    std::vector<QString> kept(RecentFiles.begin(), RecentFiles.end());
    std::erase_if(kept, [&name](const QString& listed) { return listed.compare(name, Qt::CaseInsensitive) == 0; });
    if (kept.size() == RecentFiles.size()) {
        const auto empty = std::find_if(kept.begin(), kept.end(), [](const QString& listed) { return listed.isEmpty(); });
        kept.erase(empty != kept.end() ? empty : kept.end() - 1);
    }
    kept.insert(kept.begin(), name);
    kept.resize(RecentFiles.size());
    std::copy(kept.begin(), kept.end(), RecentFiles.begin());
    for (int slot = 0; slot < recentFileCount; ++slot) {
        SettingsFile().setValue(gamesSection, slotKey(slot), RecentFiles[slot]);
    }
    FlushSettings();
}
