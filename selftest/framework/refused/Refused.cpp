// The same uses of the check macros, compiled as C++.
#include "Refused.c"
