// Any bytes read as a language file must give every message the program
// shows, filled with the arguments its code passes, every tip and the
// captions, without failing; a message the file lacks shows its number.
#include <QFile>
#include <QTemporaryDir>

#include "settings/language_file.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Aborting turns a broken expectation into a crash that the fuzzer records as a finding.
void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

// One temporary folder lives for the whole run, and each input overwrites the same file in it.
const QString& LanguagePath()
{
    static QTemporaryDir folder;
    static const QString path = folder.path() + QStringLiteral("/Fuzz.lng");
    return path;
}

// Builds one argument per letter in the use's kinds: 'd' gets a negative seven-digit number, and
// any other letter gets a text that itself looks like formatting codes.
std::vector<MessageArg> ArgumentsOf(const TMessageUse& use)
{
    std::vector<MessageArg> args;
    for (const char kind : use.args) {
        if (kind == 'd') {
            args.emplace_back(qint64 {-1234567});
        } else {
            args.emplace_back(QStringLiteral("%s %d %1:s"));
        }
    }
    return args;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = LanguagePath();
    {
        QFile file(path);
        // Truncate keeps a shorter input from leaving bytes of a longer earlier one behind.
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    }
    OpenLanguageFile(path);
    // Any bytes, even none, must leave the file open.
    Check(LanguageFileIsOpen());
    for (const TMessageUse& use : messageCatalog) {
        const std::vector<MessageArg> args = ArgumentsOf(use);
        for (int number = use.first; number <= use.last; ++number) {
            FormatMessageArgs(number, args);
        }
    }
    // A default that no file line can produce tells whether the file has its own entry for
    // SetupRejected; only when it lacks one must MessageText fall back to the numbered text.
    const QString missing = QStringLiteral("\x01missing");
    const bool lacksFirst = LanguageValue(QString::fromUtf16(messagesSection),
                                QString::number(msg::SetupRejected), missing)
        == missing;
    Check(!lacksFirst || MessageText(msg::SetupRejected) == QStringLiteral("Mesg #1001"));
    for (const auto& [section, count] : {std::pair {programTipsSection, programTipCount},
             std::pair {gameTipsSection, gameTipCount}, std::pair {triviaSection, triviaCount}}) {
        // Numbers run from 0 up to count + 1, so tips past the count are asked for too.
        for (int number = 0; number <= count + 1; ++number) {
            TipText(QString::fromUtf16(section), number);
        }
    }
    // Colours and kinds start at -1, so negative values are asked for alongside the others.
    for (int colour = -1; colour <= 2; ++colour) {
        for (int kind = -1; kind <= 7; ++kind) {
            ColouredPieceText(colour, kind);
        }
        PlayerLabelText(colour, QStringLiteral("Name"));
    }
    LanguageValue(QStringLiteral("Objects"), ComponentKey(QStringLiteral("LimitTypeGroup_2")), {});
    CloseLanguageFile();
    return 0;
}
