#pragma once
#include <QString>

QString hilfeText();
