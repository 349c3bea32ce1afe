// The program's entry.
#include "vividav/vividav.h"

int runVividav() { return 0; }
