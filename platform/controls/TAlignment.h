#pragma once

// How a text lies across its box.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
