#include "platform/process_setup.h"

#include <cstdlib>
#ifdef __GLIBC__  // defined by the header above
#include <malloc.h>
#endif

namespace pastura {

void PrepareGameProcess() {
  setenv("LP_NUM_THREADS", "0", 0);
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace pastura
