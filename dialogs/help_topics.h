#pragma once

#include <span>
#include <string_view>

// Where each help context number leads among the help pages of the data
// folder's "help" folder: a page and an anchor on it ("top" is the page's
// heading). Every dialog and command that offers help names its topic by
// one of these numbers; the help window turns it into a page.

struct THelpTopic {
    int context;
    std::string_view page;
    std::string_view anchor;
};

namespace help_context {
inline constexpr int UsingHelp = 1;
inline constexpr int MainWindow = 100;
inline constexpr int Beginners = 200;
inline constexpr int Rules = 300;
inline constexpr int Options = 5400;
inline constexpr int About = 5900;
inline constexpr int TipOfTheDay = 5950;
inline constexpr int WebSite = 7000;
} // namespace help_context

// The contents page, also where an unknown number leads.
inline constexpr std::string_view helpContentsPage = "contents.html";
// The keyword index.
inline constexpr std::string_view helpIndexPage = "index.html";

// Every context number with its topic, in rising order of number.
std::span<const THelpTopic> HelpTopics();

// The topic of the number; the top of the contents page for a number that
// has none.
THelpTopic HelpTopicFor(int context);
