/* A driver header whose argument type comes from a header it includes:
   the depfile must name that header too. */
#ifndef BOARD_H
#define BOARD_H

#include "BoardTypes.h"

void Board_select(BoardPin pin);

#endif /* BOARD_H */
