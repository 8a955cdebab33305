// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Doubles for the widget layer's sound and error box that write down what
// they were given.
#include <QStringList>
#include <vector>

#include "ui/ErrorBox.h"
#include "ui/Sound.h"

class RecordingSound : public ui::Sound {
public:
    void MessageBeep(ui::Beep type) override { beeps.push_back(type); }
    std::vector<ui::Beep> beeps;
};

class RecordingReporter : public ui::ErrorReporter {
public:
    void report(const QString& message) override { messages << message; }
    QStringList messages;
};
