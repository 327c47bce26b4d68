#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "controller/main_form.h"
#include "record/ply_text.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"
#include "settings/options.h"
#include "view/announcer.h"
#include "view/controls/clock_face.h"
#include "view/move_list.h"
#include "view/status_panel.h"

namespace {

QString SquareName(engine::SquarePair square)
{
    return QString(QChar(u'a' + square.File - 1)) + QChar(u'0' + square.Rank);
}

} // namespace

// Names for the parts of the window that show no text of their own, so a
// screen reader can tell the user where the keyboard is.
void TChessForm::NameForAssistiveTechnology()
{
    announcer = new TAnnouncer(centralWidget());
    board->setAccessibleName(tr("Chess board"));
    statusPanel->setAccessibleName(tr("Game status"));
    statusPanel->MoveList()->setAccessibleName(tr("Moves"));
    statusPanel->MoveEntry()->setAccessibleName(tr("Type a move"));
    statusPanel->CommentMemo()->setAccessibleName(tr("Comment"));
    statusPanel->MessageMemo()->setAccessibleName(tr("Messages"));
    statusPanel->NarrateMemo()->setAccessibleName(tr("Narration"));
    statusPanel->LayoutMemo()->setAccessibleName(tr("Position"));
    statusPanel->WhiteClockFace()->setAccessibleName(tr("White's clock"));
    statusPanel->BlackClockFace()->setAccessibleName(tr("Black's clock"));
    statusPanel->GameClockFace()->setAccessibleName(tr("Game clock"));
}

// The board and the move list describe the game, so a screen reader that
// reads a control's description tells the position without the narration.
void TChessForm::DescribeForAssistiveTechnology()
{
    board->setAccessibleDescription(statusPanel->TurnPanel()->text());
    QStringList moves;
    for (int ply = record.StartPly; ply < record.StartPly + record.EntryCount(); ++ply) {
        const QString number = ply % 2 == 0 ? QString::number(ply / 2 + 1) + u'.' : QString();
        moves.append((number + u' ' + PlyText(record, Options.Notation, ply)).trimmed());
    }
    statusPanel->MoveList()->setAccessibleDescription(moves.join(u' '));
}

void TChessForm::Announce(const QString& text)
{
    announcer->Announce(text.simplified());
}

QString TChessForm::AnnouncedSquare(engine::SquarePair square) const
{
    const engine::ImageCell& cell = record.Board.At(square.File, square.Rank);
    const QString what = cell.Kind == engine::Empty ? MessageText(msg::FirstColourName + 2)
                                                    : MessageText(msg::FirstColourName + (cell.Colour & 1))
            + u' ' + MessageText(msg::FirstColourName + 2 + cell.Kind);
    return SquareName(square) + QStringLiteral(": ") + what;
}
