/*
 * Turns a help context number into a page and an anchor, using one constant table kept sorted by
 * number. The look-up is a binary search over that table. A number without an entry leads to the
 * top of the contents page and keeps the number it was asked for.
 */
#include "dialogs/help_topics.h"

#include <algorithm>

namespace {

// Kept in rising order of number for the look-up.
constexpr THelpTopic topics[] = {
    {1, "using_help.html", "top"},
    {100, "main_window.html", "top"},
    {200, "beginners.html", "top"},
    {300, "rules.html", "top"},
    // The File menu and its commands.
    {1100, "menu_file.html", "top"},
    {1110, "menu_file.html", "new"},
    {1120, "menu_file.html", "open"},
    {1125, "menu_file.html", "reopen"},
    {1130, "menu_file.html", "save"},
    {1140, "menu_file.html", "save-as"},
    {1150, "menu_file.html", "print-moves"},
    {1160, "menu_file.html", "print-board"},
    {1170, "menu_file.html", "print-setup"},
    {1190, "menu_file.html", "exit"},
    // The Play menu.
    {1200, "menu_play.html", "top"},
    {1210, "menu_play.html", "setup"},
    {1215, "menu_play.html", "clear"},
    {1220, "menu_play.html", "settings"},
    {1225, "menu_play.html", "opening"},
    {1230, "menu_play.html", "auto-play"},
    {1232, "menu_play.html", "play-white"},
    {1234, "menu_play.html", "play-black"},
    {1236, "menu_play.html", "two-player"},
    {1238, "menu_play.html", "analyse"},
    {1240, "menu_play.html", "rotate"},
    // The Speak menu's items share the menu's number.
    {1245, "menu_speak.html", "top"},
    {1250, "menu_play.html", "copy-game"},
    {1255, "menu_play.html", "paste-game"},
    {1257, "menu_play.html", "email"},
    {1260, "menu_play.html", "variation"},
    {1270, "menu_play.html", "freeze"},
    {1280, "menu_play.html", "game-info"},
    {1290, "menu_play.html", "options"},
    // The Move menu. Enter Position sits on the Play menu but kept the
    // number it had among the move commands.
    {1300, "menu_move.html", "top"},
    {1310, "menu_move.html", "undo"},
    {1315, "menu_move.html", "redo"},
    {1320, "menu_move.html", "undo-all"},
    {1325, "menu_move.html", "redo-all"},
    {1330, "menu_move.html", "quick-hint"},
    {1340, "menu_move.html", "enter-move"},
    {1345, "menu_play.html", "enter-position"},
    {1350, "menu_move.html", "computer-move"},
    {1360, "menu_move.html", "stop-thinking"},
    {1370, "menu_move.html", "replay"},
    {1380, "menu_move.html", "resign"},
    {1385, "menu_move.html", "offer-draw"},
    {1390, "menu_move.html", "comment"},
    {1395, "menu_move.html", "bookmark"},
    {1397, "menu_move.html", "review-game"},
    {1500, "menu_help.html", "top"},
    // The file and print dialogs.
    {4000, "files.html", "open-dialog"},
    {4100, "files.html", "save-dialog"},
    {4200, "printing.html", "print-dialog"},
    {4300, "printing.html", "print-setup"},
    // The dialogs.
    {5000, "files.html", "game-list"},
    {5100, "board_setup.html", "board-settings"},
    {5200, "game_info.html", "top"},
    {5300, "openings.html", "top"},
    {5400, "options.html", "top"},
    {5401, "options_time.html", "top"},
    {5402, "options_strength.html", "top"},
    {5403, "options_display.html", "top"},
    {5404, "options_pieces.html", "top"},
    {5405, "options_board.html", "top"},
    {5406, "options_text.html", "top"},
    {5407, "options_audio.html", "top"},
    {5408, "options_print.html", "top"},
    {5700, "entering_moves.html", "enter-move"},
    {5705, "board_setup.html", "enter-position"},
    {5710, "game_info.html", "email"},
    {5800, "entering_moves.html", "promotion"},
    {5900, "tips_about.html", "about"},
    {5950, "tips_about.html", "tips"},
    {7000, "menu_help.html", "web-site"},
};

// Checks the order at build time: an entry out of order stops the build, because lower_bound
// depends on the order. Equal numbers would still pass, and the look-up would then find the first
// of them.
static_assert(std::ranges::is_sorted(topics, {}, &THelpTopic::context));

} // namespace

std::span<const THelpTopic> HelpTopics()
{
    // A view of the static table, valid for as long as the program runs.
    return topics;
}

THelpTopic HelpTopicFor(int context)
{
    // Finds the first entry whose number is not below context: 1125 finds its own entry, while
    // 1126 finds the entry for 1130 and falls through to the contents page.
    const auto found = std::ranges::lower_bound(topics, context, {}, &THelpTopic::context);
    // Both tests are needed: reaching the end means a number past 7000, and a different number
    // means a gap in the table.
    if (found != std::end(topics) && found->context == context) {
        return *found;
    }
    // Only the page and anchor are substituted; the context stays as it was asked.
    return {context, helpContentsPage, "top"};
}
