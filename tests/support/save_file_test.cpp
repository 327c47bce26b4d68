#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "support/save_file.h"
#include "tests/support/file_size_limit.h"

#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A disk that fills up while the new text is written: the write itself
// seems to succeed (it sits in the buffer), yet the old file must stay.
TEST(SaveFile, ADiskThatFillsUpKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("games.pgn"));
    {
        QSaveFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old games");
        ASSERT_TRUE(CommitSaveFile(old));
    }
    QString reason;
    {
        const TFileSizeLimit fullDisk(1000);
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(QByteArray(5000, 'x')), 5000);
        EXPECT_FALSE(CommitSaveFile(file, &reason));
    }
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(Contents(path), "the old games");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("games.pgn")});
}

} // namespace
