// A stand-in for a desktop calculator: it runs until it is asked to close.
#include <unistd.h>

int main() {
  for (;;) pause();
}
