/*
 * Asks which piece a pawn promotes to. It shows a modal dialog centred on the primary screen, with
 * one button per piece and a Help button, and answers with the kind of the piece picked.
 */
#include "dialogs/promotion_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

#include "dialogs/dialog_help.h"
#include "dialogs/form_translation.h"
#include "engine/types.h"

namespace {

struct PieceButton {
    const char* name;
    const char* caption;
    int kind;
};

// The table order gives the buttons' order from left to right; the & marks each caption's
// accelerator key.
constexpr PieceButton pieceButtons[] = {
    {"QueenBtn", "&Queen", engine::Queen},
    {"RookBtn", "&Rook", engine::Rook},
    {"BishopBtn", "&Bishop", engine::Bishop},
    {"KnightBtn", "K&night", engine::Knight},
};

} // namespace

// choice starts as the queen and changes only when a piece button is clicked, so closing the
// dialog any other way leaves the queen.
TPromoteDlg::TPromoteDlg(QWidget* parent)
    : QDialog(parent)
    , choice(engine::Queen)
{
    setObjectName(QStringLiteral("PromoteDlg"));
    setWindowTitle(tr("Promotion"));
    auto* layout = new QHBoxLayout(this);
    for (const PieceButton& piece : pieceButtons) {
        auto* button = new QPushButton(tr(piece.caption), this);
        button->setObjectName(QLatin1String(piece.name));
        const int kind = piece.kind;
        // kind is copied into each handler, so every button stores its own piece before accepting.
        connect(button, &QPushButton::clicked, this, [this, kind] {
            choice = kind;
            accept();
        });
        layout->addWidget(button);
        // The queen's button is the default and has focus, so Enter promotes to a queen.
        if (kind == engine::Queen) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    auto* help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    // Help is not auto-default, so giving it focus does not make Enter ask for help instead of
    // choosing a piece.
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(HelpContext); });
    layout->addWidget(help);
    TranslateForm(this);
}

int TPromoteDlg::Choose(QWidget* parent)
{
    TPromoteDlg dialog(parent);
    connect(&dialog, &TPromoteDlg::helpRequested, &ShowDialogHelp);
    // The dialog is sized first, so the frame used for centring has its final size.
    dialog.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    dialog.exec();
    return dialog.Choice();
}
