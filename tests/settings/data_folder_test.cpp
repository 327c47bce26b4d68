/*
 * Tests where the program finds its data and where it keeps user files. The candidate folders come
 * from the program folder and the XDG variables, and the first candidate holding the needed files
 * is chosen. Settings go to the config folder when the data folder is not the program's own or
 * cannot be written, and file names are looked up ignoring case. The SettingsFolderTest cases then
 * cover reading and writing Default.ini, window values, language file fallbacks and tip text.
 * DataFolders builds real folders inside a QTemporaryDir so each check runs against the file
 * system.
 */
#include "settings/window_settings.h"
#include "settings_fixture.h"

#include <unistd.h>

namespace {

class DataFolders : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    // Creates the folder and any missing parents under the temporary root, and returns its path
    // with a trailing slash as the code under test expects.
    QString folder(const QString& relative) const
    {
        const QString path = root.filePath(relative);
        QDir().mkpath(path);
        return path + u'/';
    }
    QTemporaryDir root;
};

TEST_F(DataFolders, CandidatesFollowTheProgramThenTheXdgFolders)
{
    const QStringList expected {
        QStringLiteral("/opt/q/bin/"),
        QStringLiteral("/opt/q/share/quarvel/"),
        QStringLiteral("/home/u/.local/share/quarvel/"),
        QStringLiteral("/usr/local/share/quarvel/"),
        QStringLiteral("/usr/share/quarvel/"),
    };
    // The argument after the program folder is the XDG data home and the next is the
    // colon-separated data dirs; when both are empty, the home-based defaults and the standard
    // system folders are used.
    EXPECT_EQ(DataDirCandidates(QStringLiteral("/opt/q/bin"), {}, {}, QStringLiteral("/home/u")), expected);
    // A trailing slash on the program folder is not doubled, and relative or empty entries in the
    // data dirs list are dropped; with a data home given, the home-based default does not appear.
    EXPECT_EQ(DataDirCandidates(QStringLiteral("/opt/q/bin/"), QStringLiteral("/data"),
                  QStringLiteral("relative:/srv/share:"), QStringLiteral("/home/u")),
        QStringList({QStringLiteral("/opt/q/bin/"), QStringLiteral("/opt/q/share/quarvel/"),
            QStringLiteral("/data/quarvel/"), QStringLiteral("/srv/share/quarvel/")}));
}

TEST_F(DataFolders, TheFirstFolderWithPiecesWins)
{
    const QString program = folder(QStringLiteral("prefix/bin"));
    const QString installed = folder(QStringLiteral("prefix/share/quarvel"));
    const QString xdg = folder(QStringLiteral("xdg/quarvel"));
    const QStringList candidates {program, installed, xdg};

    // Nothing there: the program's folder, so the program can say what is missing.
    EXPECT_EQ(ChooseDataDir(candidates), program);
    // Opening for writing creates an empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(xdg + QStringLiteral("English.lng")).open(QIODevice::WriteOnly);
    // A language file alone is enough for a folder to be chosen over the program folder.
    EXPECT_EQ(ChooseDataDir(candidates), xdg);
    folder(QStringLiteral("xdg/quarvel/pieces"));
    EXPECT_EQ(ChooseDataDir(candidates), xdg);
    folder(QStringLiteral("prefix/share/quarvel/pieces"));
    // A pieces folder earlier in the list wins over a later folder, even when the later one also
    // holds a language file.
    EXPECT_EQ(ChooseDataDir(candidates), installed);
    folder(QStringLiteral("prefix/bin/pieces"));
    EXPECT_EQ(ChooseDataDir(candidates), program);
}

TEST_F(DataFolders, UserFilesGoToTheConfigFolderWhenTheDataFolderCannotTakeThem)
{
    // An absolute config home is used as given, while an empty or relative one falls back to
    // .config under the home folder.
    EXPECT_EQ(UserConfigDir(QStringLiteral("/cfg"), QStringLiteral("/home/u")), u"/cfg/quarvel/");
    EXPECT_EQ(UserConfigDir({}, QStringLiteral("/home/u")), u"/home/u/.config/quarvel/");
    EXPECT_EQ(UserConfigDir(QStringLiteral("rel"), QStringLiteral("/home/u")), u"/home/u/.config/quarvel/");

    const QString data = folder(QStringLiteral("data"));
    const QString config = root.filePath(QStringLiteral("config/quarvel/"));
    // The data folder keeps the settings only when it exists, is writable and is the same as the
    // third argument.
    EXPECT_EQ(ChooseSettingsDir(data, config, data), data);
    const QString missing = root.filePath(QStringLiteral("missing/"));
    EXPECT_EQ(ChooseSettingsDir(missing, config, missing), config);
    // Installed data is shared by every user, writable or not.
    EXPECT_EQ(ChooseSettingsDir(data, config, root.filePath(QStringLiteral("bin/"))), config);
    // The permission check is skipped for root, and write permission is put back afterwards so the
    // temporary folder can be removed.
    if (geteuid() != 0) { // permissions do not bind root
        QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(ChooseSettingsDir(data, config, data), config);
        QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(DataFolders, FileNamesAreFoundWhateverTheirCase)
{
    const QString data = folder(QStringLiteral("data"));
    // The file on disk is named in capitals while the lookup asks in mixed case.
    QFile(data + QStringLiteral("ENGLISH.LNG")).open(QIODevice::WriteOnly);
    EXPECT_EQ(
        FindFileIgnoringCase(data, QStringLiteral("English.lng")), data + QStringLiteral("ENGLISH.LNG"));
    // When nothing matches, the folder plus the name as asked is returned, so the caller can still
    // create the file.
    EXPECT_EQ(FindFileIgnoringCase(data, QStringLiteral("French.lng")), data + QStringLiteral("French.lng"));
}

using UserSettings = SettingsFolderTest;

// The shipped Default.ini in DataDir is read while the user has no copy yet. Writing goes to
// SettingsDir and leaves the shipped bytes untouched, and each later read takes the user's copy
// instead.
TEST_F(UserSettings, AReadOnlyInstallKeepsTheUsersFilesInTheConfigFolder)
{
    // An installed data folder that ships preset settings.
    writeFile(DataDir + QStringLiteral("Default.ini"), "[Options]\nSearchDepth=11\n");
    const QByteArray shipped = readFile(DataDir + QStringLiteral("Default.ini"));
    SettingsDir = root.filePath(QStringLiteral("config/quarvel/"));

    ReadUserSettings(false);
    EXPECT_EQ(Options.SearchDepth, 11);
    Options.SearchDepth = 2;
    ASSERT_TRUE(WriteSettings());
    EXPECT_EQ(readFile(DataDir + QStringLiteral("Default.ini")), shipped);
    EXPECT_TRUE(readFile(SettingsDir + QStringLiteral("Default.ini")).contains("SearchDepth=2"));

    // From then on the user's own copy is read.
    ReadUserSettings(false);
    EXPECT_EQ(Options.SearchDepth, 2);
    // The screen-saver settings path also points into the user's settings folder.
    EXPECT_EQ(DefaultSettingsPath(true), SettingsDir + QStringLiteral("ScrnSave.ini"));
}

TEST_F(UserSettings, WindowValuesAreReadAndWrittenBack)
{
    // Values are read as numbers with a base prefix, so Top=0x20 gives 32.
    load("[Window]\nLeft=100\nTop=0x20\nState=2\nDirectory=/tmp\nGameExt=.pgn\nRunTime=15\n");
    const TWindowSettings normal = ReadWindowSettings(false);
    EXPECT_EQ(normal.Left, 100);
    EXPECT_EQ(normal.Top, 32);
    EXPECT_EQ(normal.State, 2);
    EXPECT_EQ(normal.Directory, u"/tmp");
    EXPECT_EQ(normal.RunTime, 15);
    // The viewer window is placed 32 to the right of and below the normal one (100 + 32 = 132, 32
    // + 32 = 64) and always opens in state 0.
    const TWindowSettings viewer = ReadWindowSettings(true);
    EXPECT_EQ(viewer.Left, 132);
    EXPECT_EQ(viewer.Top, 64);
    EXPECT_EQ(viewer.State, 0);

    // RunTime is given 99 here but the file keeps 15, so WriteWindowSettings leaves that key
    // alone; GameExt is stored in capitals.
    WriteWindowSettings({5, 6, 1, QStringLiteral("/games"), QStringLiteral(".zrb"), 99});
    ASSERT_TRUE(WriteSettings());
    ProfileFile saved(settingsPath());
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.value(QStringLiteral("Window"), QStringLiteral("GameExt")), u".ZRB");
    EXPECT_EQ(saved.value(QStringLiteral("Window"), QStringLiteral("Left")), u"5");
    EXPECT_EQ(saved.value(QStringLiteral("Window"), QStringLiteral("RunTime")), u"15");
}

TEST_F(UserSettings, LanguageFilesAreFoundWithTheirFallbacks)
{
    // The files on disk are named in mixed case so that matching has to ignore case.
    for (const char* file : {"english.lng", "Italian.lng", "Spanish European.lng", "Deutsch.LNG"}) {
        writeFile(DataDir + QString::fromUtf8(file), "[Messages]\n");
    }
    const struct {
        const char* language;
        const char* file;
    } cases[] = {
        {"English", "english.lng"},
        {"deutsch", "Deutsch.LNG"},
        {"Italian 2", "Italian.lng"},
        {"Spanish", "Spanish European.lng"},
        {"Klingon", "english.lng"},
        {"../data/Italian", "english.lng"},
        {"", "english.lng"},
    };
    for (const auto& c : cases) {
        Options.Language = QString::fromUtf8(c.language);
        EXPECT_EQ(LanguageFileName(), DataDir + QString::fromUtf8(c.file)) << c.language;
    }
}

// Reading settings switches the language once, shown by the hook counter. Tip text is trimmed, a
// missing tip shows as "Text #" with its number, and once the language file is closed a tip reads
// as empty.
TEST_F(UserSettings, ReadingSettingsOpensTheLanguageOnceAndTipsShowTheirNumberWhenMissing)
{
    writeFile(DataDir + QStringLiteral("English.lng"), "[Program Tips]\n1=  Try the hint.\n");
    int switches = 0;
    const LanguageChangedHook previous = setLanguageChangedHook([&switches]() { ++switches; });
    load("[Text]\nLanguage=English\n");
    ReadSettings();
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(LanguageFilePath(), DataDir + QStringLiteral("English.lng"));
    EXPECT_EQ(TipText(QString::fromUtf16(programTipsSection), 1), u"Try the hint.");
    EXPECT_EQ(TipText(QString::fromUtf16(programTipsSection), 2), u"Text #2");
    CloseLanguageFile();
    EXPECT_EQ(TipText(QString::fromUtf16(programTipsSection), 1), u"");
    // The previous hook is put back so that later tests are not counted by this lambda.
    setLanguageChangedHook(previous);
}

} // namespace
