/*
 * Appends stamped entries to an error log, picking the file in order: a path set by tests, then a
 * file beside the program unless that is switched off, then a file of the same name in a per-user
 * state folder. Write failures are dropped.
 */
#include "support/error_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/file_names.h"

namespace {

QString logPathOverride;
bool besideProgram = true;

QString stateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset or relative value is replaced by the home folder's .local/state, so the log's place
    // never depends on the current directory.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/quarvel");
}

QString entryText(const QString& text)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
    return ProgramFilePath() + u' ' + ProgramVersion() + QStringLiteral(" at ") + stamp + u'\n' + text
        + QStringLiteral("\n\n");
}

bool appendTo(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        return false;
    }
    // A short write counts as failure, so WriteErrorLog falls back to the state folder.
    return file.write(bytes) == bytes.size();
}

} // namespace

QString ProgramFilePath()
{
    // /proc/self/exe names the running program even before (or without) a
    // QCoreApplication, which the error log must not depend on.
    const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return target.isEmpty() ? QStringLiteral("quarvel") : target;
}

QString DefaultErrorLogPath()
{
    const QFileInfo program(ProgramFilePath());
    return program.absolutePath() + u'/' + BaseFileName(program.fileName()) + QStringLiteral(".err");
}

void SetErrorLogBesideProgram(bool beside)
{
    besideProgram = beside;
}

void setErrorLogPath(const QString& path)
{
    logPathOverride = path;
}

void WriteErrorLog(const QString& text)
{
    const QByteArray bytes = entryText(text).toUtf8();
    // An override takes every entry, with no fallback when it cannot be written.
    if (!logPathOverride.isEmpty()) {
        appendTo(logPathOverride, bytes);
        return;
    }
    const QString primary = DefaultErrorLogPath();
    if (besideProgram && appendTo(primary, bytes)) {
        return;
    }
    const QString folder = stateFolder();
    if (EnsureFolder(folder)) {
        // Only the file name of the primary path is kept, so both places use the same name.
        appendTo(folder + u'/' + QFileInfo(primary).fileName(), bytes);
    }
}
