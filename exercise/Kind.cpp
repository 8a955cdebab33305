// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "exercise/Kind.h"

#include <QCoreApplication>

namespace exercise {

QString sign(Kind kind)
{
    switch (kind) {
    case Kind::Addition:
        return QStringLiteral("+");
    case Kind::Subtraction:
        return QStringLiteral("-");
    case Kind::Multiplication:
        //: The multiplication sign of the tasks, as this language's primary schools write it
        //: (German "·", English "×"). The check box "(Multiplikation)" gets it at start.
        return QCoreApplication::translate("Exercise", "·");
    case Kind::Division:
        //: The division sign of the tasks, as this language's primary schools write it
        //: (German ":", English "÷"). The check box ": (Division)" begins with it too.
        return QCoreApplication::translate("Exercise", ":");
    }
    return {};
}

QString signText(Kind kind)
{
    return u' ' + sign(kind) + u' ';
}

} // namespace exercise
