// Any bytes read as the settings file must give options that keep the
// rules that hold whatever the file says, and the options written back and
// read again must come back the same. The figurine map is always whole.
#include <QFile>
#include <QTemporaryDir>

#include "settings/data_folder.h"
#include "settings/options.h"
#include "settings/settings_file.h"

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
    return 0;
}
