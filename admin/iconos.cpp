/*
 * Holds the menu pictures as XPM data, which the menu builder passes along with its entries. In
 * each array the first string gives width, height, number of colours and characters per pixel; two
 * colour lines follow, where a space is transparent and X is the drawn colour, and then 16 rows. A
 * row must keep exactly 16 characters, and a change of size or colours must also change the first
 * string.
 */
#include "admin/iconos.h"

// Menu images of the administration client, 16 x 16, one colour each.

const char* moneda_icon[] = {
    "16 16 2 1",        "  c None",         "X c #C9A227",      "                ", "     XXXXXX     ",
    "   XXXXXXXXXX   ", "  XXXX    XXXX  ", "  XXX  XX  XXX  ", " XXX  XXXX  XXX ", " XXX XX     XXX ",
    " XXX  XXX   XXX ", " XXX    XX  XXX ", " XXX XXXX   XXX ", "  XXX  XX  XXX  ", "  XXXX    XXXX  ",
    "   XXXXXXXXXX   ", "     XXXXXX     ", "                ", "                ",
};

// A roof over four columns and a base; the five column rows are identical, so a change to one
// belongs in all five.
const char* banco_icon[] = {
    "16 16 2 1",        "  c None",         "X c #1A3A6E",      "                ", "       XX       ",
    "     XXXXXX     ", "   XXXXXXXXXX   ", " XXXXXXXXXXXXXX ", "                ", "  XX  XX  XX XX ",
    "  XX  XX  XX XX ", "  XX  XX  XX XX ", "  XX  XX  XX XX ", "  XX  XX  XX XX ", "                ",
    " XXXXXXXXXXXXXX ", " XXXXXXXXXXXXXX ", "                ", "                ",
};

// A sheet with lines of text, for the loan types entry.
const char* tipoprestamo_icon[] = {
    "16 16 2 1",        "  c None",         "X c #2D8A56",      "                ", " XXXXXXXXXXXXX  ",
    " X           X  ", " X XXXXXXXXX X  ", " X           X  ", " X XXXXXX    X  ", " X           X  ",
    " X XXXXXXXXX X  ", " X           X  ", " X XXXXX     X  ", " X           X  ", " X      XXXX X  ",
    " X           X  ", " XXXXXXXXXXXXX  ", "                ", "                ",
};

// A head and shoulders, for the users entry.
const char* user_icon[] = {
    "16 16 2 1",        "  c None",         "X c #3B5E8C",      "                ", "      XXXX      ",
    "     XXXXXX     ", "     XXXXXX     ", "     XXXXXX     ", "      XXXX      ", "                ",
    "    XXXXXXXX    ", "   XXXXXXXXXX   ", "  XXXXXXXXXXXX  ", "  XXXXXXXXXXXX  ", "  XXXXXXXXXXXX  ",
    "  XXXXXXXXXXXX  ", "                ", "                ", "                ",
};

// Two opposed arrows, the upper pointing right and the lower left, for the movement types entry.
const char* tipomovimiento_icon[] = {
    "16 16 2 1",        "  c None",         "X c #8C3B3B",      "                ", "         X      ",
    "         XX     ", " XXXXXXXXXXX    ", " XXXXXXXXXXXX   ", " XXXXXXXXXXX    ", "         XX     ",
    "     X   X      ", "    XX          ", "   XXXXXXXXXXX  ", "  XXXXXXXXXXXX  ", "   XXXXXXXXXXX  ",
    "    XX          ", "     X          ", "                ", "                ",
};
