// Any bytes read as the settings file must give options that keep the
// rules that hold whatever the file says, and the options written back and
// read again must come back the same. The figurine map is always whole. A
// file named again moves to the front of the recent files and is there
// once; the window's place written back reads back the same.
#include <QFile>
#include <QTemporaryDir>

#include "settings/data_folder.h"
#include "settings/options.h"
#include "settings/recent_files.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

const QString& SettingsPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        // Language files and piece sets are looked for in an empty folder.
        DataDir = folder.path() + u'/';
        SettingsDir = DataDir;
        // Only the image in memory is written: the file is the fuzzer's.
        SetSettingsSaving(false);
        return DataDir + QStringLiteral("Default.ini");
    }();
    return path;
}

void CheckRecentFiles()
{
    ReadRecentFiles();
    const QString named = RecentFiles[RecentFiles.size() - 1].isEmpty() ? QStringLiteral("/games/club.pgn")
                                                                        : RecentFiles[RecentFiles.size() - 1];
    AddRecentFile(named);
    Check(RecentFiles[0] == named);
    Check(std::count_if(RecentFiles.begin(), RecentFiles.end(),
              [&named](const QString& name) { return name.compare(named, Qt::CaseInsensitive) == 0; })
        == 1);
}

void CheckWindowPlace()
{
    const TWindowSettings window = ReadWindowSettings(false);
    WriteWindowSettings(window);
    const TWindowSettings again = ReadWindowSettings(false);
    Check(again.Left == window.Left && again.Top == window.Top && again.State == window.State);
    Check(again.Directory == window.Directory && again.GameExt == window.GameExt.toUpper());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = SettingsPath();
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    }
    ReadSettings(path);
    const TOptionsRec first = Options;
    for (const std::int32_t limit : {first.MinsPerGame, first.SecsPerTurn, first.MovesPerHour,
             first.SecsInSandclock, first.MinsPerGame2, first.SecsPerTurn2, first.MovesPerHour2}) {
        Check(limit >= 1);
    }
    Check(!(first.ShowAnalogue && first.ShowDigital));
    Check(first.FontChars.size() == 22);

    Check(WriteSettings().ok);
    ReadSettings();
    Check(Options == first);

    CheckRecentFiles();
    CheckWindowPlace();
    return 0;
}
