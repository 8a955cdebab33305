// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The finale's rules: 200 ticks after the end of the game the work panel
// shrinks towards its centre, one step every 10 ticks, so that the whole
// photo comes into view; the title shows while the panel passes a height
// between 220 and 250, and at height 1 or less the shrinking stops.
#include <QRect>

namespace uhr {

// Whether the game has ended: every end of game sets it, only the activation
// clears it, and the finale's steps run only while it is set.
struct GameEnd {
    bool over = false;
};

// How far the finale has come: the work panel's bounds as its steps shrink
// them, and whether "Programmende" shows, which ends the finale.
struct FinaleProgress {
    QRect workPanel;
    bool quitShown = false;
};

constexpr int finaleDelay = 200;
constexpr int finaleStepTicks = 10;

bool finaleStepDue(int ticks);
bool titleShows(int heightBefore);
bool stillShrinking(int height);
// Top and left one pixel in, height and width two less.
QRect shrunk(const QRect& bounds);

} // namespace uhr
