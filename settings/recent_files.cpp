#include "settings/recent_files.h"

#include "settings/settings_file.h"

#include <algorithm>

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
    // The slot that gives way: the name's own wherever it is (a list edited
    // by hand may have gaps before it), else the first empty one, else the last.
    const auto own = std::find_if(RecentFiles.begin(), RecentFiles.end(),
        [&name](const QString& listed) { return listed.compare(name, Qt::CaseInsensitive) == 0; });
    const auto empty = std::find_if(
        RecentFiles.begin(), RecentFiles.end(), [](const QString& listed) { return listed.isEmpty(); });
    const auto gives = own != RecentFiles.end() ? own : empty != RecentFiles.end() ? empty : RecentFiles.end() - 1;
    const int freed = static_cast<int>(gives - RecentFiles.begin());
    for (int slot = freed; slot > 0; --slot) {
        RecentFiles[slot] = RecentFiles[slot - 1];
    }
    RecentFiles[0] = name;
    for (int slot = 0; slot < recentFileCount; ++slot) {
        SettingsFile().setValue(gamesSection, slotKey(slot), RecentFiles[slot]);
    }
    FlushSettings();
}
