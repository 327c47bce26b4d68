#pragma once

#include <QColor>
#include <QStringList>

#include <vector>

// The about box's little shows, worked out ahead so each can be checked
// step by step; the dialog plays them with a wait after every step.

struct TSlideStep {
    int left;
    int waitMs;
};

// The picture's slide from its left edge at start to target + 4: slow at
// both ends. moveSpeed is the pieces' own (1 fastest to 16 slowest), so
// the picture moves like the pieces do. The last step has no wait.
std::vector<TSlideStep> SlideSteps(int start, int target, int moveSpeed);

// How many left edges the picture may be sent to (targets 0 to one less),
// keeping it clear of the dialog's sides; at least 1.
int SlideTargets(int dialogWidth, int pictureWidth);

inline constexpr int colourCyclePhases = 13;
inline constexpr int colourCycleSteps = 8;
inline constexpr int colourCycleWaitMs = 30;

// The title panel's colours, one a step, phase after phase: from the
// panel's colour to blue, cyan, green, yellow, red, magenta and back, with
// every second phase holding still. Components wrap within 8 bits.
std::vector<QColor> ColourCycle(const QColor& start);

inline constexpr int marqueeWaitMs = 25;

// The caption rotated one character further each frame, ending as it began.
QStringList MarqueeFrames(const QString& caption);
