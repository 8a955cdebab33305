// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
#include <QString>

QString hilfeText();
