#pragma once

// For platform/ only: a text alignment as Qt's flags.

#include <Qt>

#include "platform/controls/TAlignment.h"

inline Qt::Alignment ToQtHorizontal(TAlignment alignment) {
    switch (alignment) {
        case taRightJustify:
            return Qt::AlignRight;
        case taCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}
