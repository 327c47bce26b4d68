/*
 * Works out the about box's three animations as plain lists before any of them plays: the
 * picture's slide positions with their waits, the title panel's colours and the caption's marquee
 * frames. The functions keep no state of their own. The dialog walks each list and waits after
 * every step.
 */
#include "dialogs/about_animation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

struct TRgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Each moving phase adds its steps to the colour and lands exactly on its
// end colour at the eighth step.
struct TPhase {
    std::array<int, 3> delta;
    std::optional<TRgb> end;
};

// Keeps the low 8 bits, so 256 becomes 0 and -1 becomes 255.
std::uint8_t Wrapped(int component)
{
    return static_cast<std::uint8_t>(component & 0xFF);
}

} // namespace

std::vector<TSlideStep> SlideSteps(int start, int target, int moveSpeed)
{
    // The slide has b + 3 moving steps and a final one: speed 16 gives b = 8 and twelve steps,
    // while speed 1 gives four.
    const int b = moveSpeed / 2;
    const int end = target + 4;
    std::vector<TSlideStep> steps;
    for (int c = 1; c <= b + 3; ++c) {
        // Evenly spaced, with truncating division: start 0, target 100 and b = 0 give 26, 52 and
        // 78, then 104.
        const int left = start + c * (end - start) / (b + 4);
        // Largest near the ends and smallest in the middle: with b = 0 the waits are 5, 4 and 5
        // ms.
        const int wait = ((b - c + 4) * (b - c + 4) + c * c) / 2;
        steps.push_back({left, wait});
    }
    steps.push_back({end, 0});
    return steps;
}

int SlideTargets(int dialogWidth, int pictureWidth)
{
    // At least 1, so the dialog's range from 0 to targets - 1 stays valid; a width of 440 and a
    // picture of 64 give 368.
    return std::max(dialogWidth - pictureWidth - 8, 1);
}

std::vector<QColor> ColourCycle(const QColor& start)
{
    const int r0 = start.red();
    const int g0 = start.green();
    const int b0 = start.blue();
    const TRgb origin {Wrapped(r0), Wrapped(g0), Wrapped(b0)};
    const TPhase hold {{0, 0, 0}, std::nullopt};
    const TPhase phases[colourCyclePhases] = {
        {{-(r0 / 8), -(g0 / 8), 31 - b0 / 8}, TRgb {0, 0, 255}},
        hold,
        {{0, 32, 0}, TRgb {0, 255, 255}},
        hold,
        {{0, 0, -32}, TRgb {0, 255, 0}},
        hold,
        {{32, 0, 0}, TRgb {255, 255, 0}},
        hold,
        {{0, -32, 0}, TRgb {255, 0, 0}},
        hold,
        {{0, 0, 32}, TRgb {255, 0, 255}},
        hold,
        {{-(31 - r0 / 8), g0 / 8, -(31 - b0 / 8)}, origin},
    };
    std::vector<QColor> colours;
    TRgb now = origin;
    for (const TPhase& phase : phases) {
        for (int step = 1; step <= colourCycleSteps; ++step) {
            // The eighth step of a moving phase sets the end colour outright, so the truncated
            // eighths leave no drift: red 100 falls by 12 a step to 16, then lands on 0.
            if (step == colourCycleSteps && phase.end) {
                now = *phase.end;
            } else {
                now = {Wrapped(now.red + phase.delta[0]), Wrapped(now.green + phase.delta[1]),
                    Wrapped(now.blue + phase.delta[2])};
            }
            colours.emplace_back(now.red, now.green, now.blue);
        }
    }
    return colours;
}

QStringList MarqueeFrames(const QString& caption)
{
    QStringList frames;
    // For "abc" the frames are "bca", "cab" and "abc"; an empty caption gives no frames.
    for (qsizetype i = 1; i <= caption.size(); ++i) {
        frames.append(caption.mid(i) + caption.left(i));
    }
    return frames;
}
