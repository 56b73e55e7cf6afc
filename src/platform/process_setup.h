// What the game sets up for its process before anything else runs: it
// sets environment variables and allocator options, so call it first in
// main, before any thread starts. The benchmarks call it too, to measure
// the game as it runs.
#pragma once

namespace pastura {

// Mesa's software renderer splits each frame over a thread per core. For
// the scenes' 640 x 480 handing the tiles over costs more CPU than the
// threads save: drawn on the calling thread a race frame takes about a
// third less CPU, still well within a display refresh. A value the user
// set stays.
//
// Big blocks (pictures, decoded waves) go straight back to the system when
// they are freed. Left to itself, the allocator raises that limit to the
// largest block freed so far, and from then on keeps freed pictures and
// waves of up to that size in the heap, resident. Up to 4 MB free at the
// heap's top stays there: Mesa's software renderer borrows and returns about
// that much every frame.
void PrepareGameProcess();

}  // namespace pastura
