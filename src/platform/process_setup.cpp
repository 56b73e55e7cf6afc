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
  // Mesa's software renderer takes blocks from the heap for each frame it
  // draws and frees them at the frame's end: with the default trim
  // threshold the heap's top went back to the system and was faulted in
  // again about four times a frame.
  mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
}

}  // namespace pastura
