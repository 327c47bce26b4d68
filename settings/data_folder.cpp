/*
 * Finds the program's data and settings folders at start-up. FindDataDir lists candidate data
 * folders from the program's location and the XDG variables, and picks the first that holds known
 * data. It then keeps the settings in that folder when it is the program's own writable folder,
 * and otherwise uses the user's configuration folder. The results go into the three globals that
 * other code reads.
 */
#include "settings/data_folder.h"

#include <QDir>
#include <QFileInfo>

#include "support/error_log.h"

QString AppDir;
QString DataDir;
QString SettingsDir;

namespace {

const QString programFolderName = QStringLiteral("quarvel");

QString absoluteOr(const QString& value, const QString& fallback)
{
    // An empty or relative XDG value counts as unset.
    return value.isEmpty() || QDir::isRelativePath(value) ? fallback : value;
}

bool holds(const QString& folder, const QString& name)
{
    return QFileInfo::exists(folder + name);
}

} // namespace

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QStringList DataDirCandidates(
    const QString& appDir, const QString& xdgDataHome, const QString& xdgDataDirs, const QString& home)
{
    QStringList candidates {WithSeparator(appDir)};
    // A program in /usr/bin/ gives /usr/share/quarvel/, because cleanPath removes the "bin/.."
    // step.
    candidates.append(
        WithSeparator(QDir::cleanPath(appDir + QStringLiteral("/../share/") + programFolderName)));
    const QString dataHome = absoluteOr(xdgDataHome, home + QStringLiteral("/.local/share"));
    candidates.append(WithSeparator(dataHome) + programFolderName + u'/');
    const QString dataDirs
        = xdgDataDirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : xdgDataDirs;
    for (const QString& dir : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isRelativePath(dir)) {
            candidates.append(WithSeparator(dir) + programFolderName + u'/');
        }
    }
    // The first copy of a repeated folder is kept, so the search order stays the same.
    candidates.removeDuplicates();
    return candidates;
}

QString ChooseDataDir(const QStringList& candidates)
{
    // Markers come first in the loop: a later candidate holding "pieces" beats an earlier one
    // holding only the language file.
    for (const QString& marker : {QStringLiteral("pieces"), QStringLiteral("English.lng")}) {
        for (const QString& folder : candidates) {
            if (holds(folder, marker)) {
                return folder;
            }
        }
    }
    return candidates.isEmpty() ? QStringLiteral("/") : candidates.front();
}

QString UserConfigDir(const QString& xdgConfigHome, const QString& home)
{
    return WithSeparator(absoluteOr(xdgConfigHome, home + QStringLiteral("/.config"))) + programFolderName
        + u'/';
}

QString ChooseSettingsDir(const QString& dataDir, const QString& configDir, const QString& appDir)
{
    // Both paths are compared with a trailing separator, so "/opt/q" and "/opt/q/" count as the
    // same folder.
    if (WithSeparator(dataDir) != WithSeparator(appDir)) {
        return configDir;
    }
    const QFileInfo folder(dataDir);
    const QFileInfo settings(dataDir + QStringLiteral("Default.ini"));
    const bool usable
        = folder.isDir() && folder.isWritable() && (!settings.exists() || settings.isWritable());
    return usable ? dataDir : configDir;
}

QString FindFileIgnoringCase(const QString& folder, const QString& fileName)
{
    const QString exact = folder + fileName;
    if (QFileInfo::exists(exact)) {
        return exact;
    }
    // Folders match as well as files. The first case-insensitive match in listing order wins.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) {
            return folder + entry;
        }
    }
    // When nothing matches, the exact path goes back, so the caller's open fails with the name it
    // asked for.
    return exact;
}

void FindDataDir()
{
    AppDir = WithSeparator(QFileInfo(ProgramFilePath()).absolutePath());
    const QString home = QDir::homePath();
    DataDir = ChooseDataDir(DataDirCandidates(
        AppDir, qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("XDG_DATA_DIRS"), home));
    SettingsDir
        = ChooseSettingsDir(DataDir, UserConfigDir(qEnvironmentVariable("XDG_CONFIG_HOME"), home), AppDir);
    // Like the settings, the error log of an installed program is the user's.
    SetErrorLogBesideProgram(DataDir == AppDir);
}
