#pragma once
// How the program's heap keeps the memory it frees, set once at start by
// the program and by every benchmark program, so that both run alike.
//
// Left to itself the C library hands the top of the heap back to the
// system whenever more than 128 KB of it lie free, until the first large
// block freed happens to raise that bound. A computation that takes and
// frees a few hundred kilobytes at each run (the holding totals of a full
// Portfolio) then pays for fresh pages at every run: three times its own
// work, or not, depending on what the program did before. Set up, the
// heap keeps up to 16 MB free for reuse and serves blocks below 4 MB (a
// data file's bytes among them) itself.
namespace tw {

void SetUpHeap();

}  // namespace tw
