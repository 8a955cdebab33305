// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The controls of the window, thin over Qt's widgets, with the behaviour the
// game relies on: captions where "\r" breaks the line and that are always
// plain text, Enter on a focused button clicks it, a check box
// reports every change of its tick, a memo reads its first line as shown,
// a spinner writes its position into the memo it is bound to. One header
// for all of them; each kind has its own.
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/PaintBox.h"
#include "ui/Panel.h"
#include "ui/PushButton.h"
#include "ui/UpDown.h"
