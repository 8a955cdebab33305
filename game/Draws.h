// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Where the game's chance comes from: the program's generator, or in a test
// a script of its own.
//
//   game::RandomDraws draws;   // draws.random.setSeed(1) replays a game
//   const int tile = draws(26);
#include <optional>

#include "exercise/Task.h"
#include "runtime/Random.h"

namespace game {

class Draws {
public:
    virtual ~Draws() = default;
    // A number from 0 to range - 1 (0 for a range of 0).
    virtual int operator()(int range) = 0;
    // What the next draw of that range will give, where that can be known.
    virtual std::optional<int> foresee(int range) const;
    // Started afresh at the window's creation, where the source has a start.
    virtual void randomize();
    // This source as the rules take a draw.
    exercise::Draw draw();
};

class RandomDraws : public Draws {
public:
    int operator()(int range) override { return random(range); }
    std::optional<int> foresee(int range) const override;
    void randomize() override { random.randomize(); }

    runtime::Random random;
};

} // namespace game
