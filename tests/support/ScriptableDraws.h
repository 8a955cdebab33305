// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The game's draws for a test: the numbers of a script while it holds any,
// then the seeded generator, so that a test names the draw it needs.
//
//   f.draws.script = {9};          // Random(26) = 9: the tenth shown tile, 11
//   f.draws.firstTask({1, 4, 2}); // subtraction, 1 + 4 and 1 + 2: "5 - 3 ="
#include <QtGlobal>
#include <deque>

#include "board/Tiles.h"
#include "game/Draws.h"

struct ScriptableDraws : game::RandomDraws {
    int operator()(int range) override
    {
        if (script.empty())
            return RandomDraws::operator()(range);
        const int n = script.front();
        script.pop_front();
        if (!fits(n, range))
            qFatal("the script draws %d from a range of %d", n, range);
        return n;
    }
    std::optional<int> foresee(int range) const override
    {
        if (script.empty())
            return RandomDraws::foresee(range);
        return fits(script.front(), range) ? std::optional<int>(script.front()) : std::nullopt;
    }

    // The first task's draws: a decoration for each tile (Random(10) = 9,
    // the web address), then the kind's and the numbers' draws as given.
    void firstTask(std::initializer_list<int> task)
    {
        script.assign(board::tileCount, 9);
        script.insert(script.end(), task);
    }

    std::deque<int> script;

private:
    // Random(range) is 0 to range - 1, and Random(0) is 0.
    static bool fits(int n, int range) { return n == 0 || (n > 0 && n < range); }
};
