/*
 * Lists the game-information fields that InformativeValue accepts as label and value pairs, in the
 * fixed order of the table. Each table entry reaches a TInfoRec string through a member pointer.
 * Its label is built from one or two catalogue messages joined by a space, or from a fixed text.
 */
#include "files/info_rows.h"

#include "files/game_info.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"

#include <array>

namespace {

// Label words: up to two message numbers, or a literal label (number 0).
struct TLabelledField {
    int first;
    int second;
    const char* literal;
    // A member pointer lets one loop read any of the fields.
    QString TInfoRec::*member;
};

// Message numbers are offsets from the catalogue's first colour name and first information label.
constexpr int White = msg::FirstColourName;
constexpr int Black = msg::FirstColourName + 1;
constexpr int Event = msg::FirstInfoLabel;
constexpr int Site = msg::FirstInfoLabel + 1;
constexpr int Round = msg::FirstInfoLabel + 2;
constexpr int Date = msg::FirstInfoLabel + 3;
constexpr int Time = msg::FirstInfoLabel + 4;
constexpr int Opening = msg::FirstInfoLabel + 5;
constexpr int Title = msg::FirstInfoLabel + 6;
constexpr int Country = msg::FirstInfoLabel + 7;
constexpr int Annotator = msg::FirstInfoLabel + 8;
constexpr int Rating = msg::FirstInfoLabel + 9;
constexpr int Email = msg::FirstInfoLabel + 10;
constexpr int Network = msg::FirstInfoLabel + 11;

// The table order is the output order. For example, the second entry labels EventDate with the
// Event and Date messages joined.
constexpr std::array<TLabelledField, 21> rows {{
    {Event, 0, nullptr, &TInfoRec::Event},
    {Event, Date, nullptr, &TInfoRec::EventDate},
    {Site, 0, nullptr, &TInfoRec::Site},
    {Round, 0, nullptr, &TInfoRec::Round},
    {Date, 0, nullptr, &TInfoRec::Date},
    {Time, 0, nullptr, &TInfoRec::Time},
    {Opening, 0, nullptr, &TInfoRec::Opening},
    {0, 0, "ECO", &TInfoRec::ECO},
    {White, 0, nullptr, &TInfoRec::White},
    {White, Title, nullptr, &TInfoRec::WhiteTitle},
    {White, Rating, nullptr, &TInfoRec::WhiteELO},
    {White, Country, nullptr, &TInfoRec::WhiteCountry},
    {White, Email, nullptr, &TInfoRec::WhiteEmail},
    {White, Network, nullptr, &TInfoRec::WhiteTcpip},
    {Black, 0, nullptr, &TInfoRec::Black},
    {Black, Title, nullptr, &TInfoRec::BlackTitle},
    {Black, Rating, nullptr, &TInfoRec::BlackELO},
    {Black, Country, nullptr, &TInfoRec::BlackCountry},
    {Black, Email, nullptr, &TInfoRec::BlackEmail},
    {Black, Network, nullptr, &TInfoRec::BlackTcpip},
    {Annotator, 0, nullptr, &TInfoRec::Annotator},
}};

QString LabelOf(const TLabelledField& row)
{
    // A fixed text takes precedence over the message numbers and is used as given.
    if (row.literal != nullptr) {
        return QString::fromLatin1(row.literal);
    }
    QString label = MessageText(row.first);
    if (row.second != 0) {
        // For example, White and Rating give one label made of both words with a space between.
        label += u' ' + MessageText(row.second);
    }
    return label;
}

} // namespace

QList<TInfoRow> InfoRows(const TInfoRec& info)
{
    QList<TInfoRow> result;
    for (const TLabelledField& row : rows) {
        const QString& value = info.*row.member;
        // Fields that InformativeValue rejects are left out, so the list may be empty.
        if (InformativeValue(value)) {
            result.append({LabelOf(row), value});
        }
    }
    return result;
}
