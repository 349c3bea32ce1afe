// The executable: everything happens in the program's entry.
#include "vividav/vividav.h"

int main() {
    return runVividav();
}
