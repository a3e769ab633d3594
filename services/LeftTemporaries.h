#pragma once
// What runs of the program that stopped part-way through a save (killed,
// the power gone) left in the folders it writes: the safe writer's new
// files that never went in place. They go once, as the program starts.

namespace tw {

// Removes the safe writer's temporaries left before this run began and
// held by no save of another run still going on (RemoveStaleTemporariesIn)
// from the settings folder, each kind's data folder, each download
// source's folder, the backup folder and the cache; nothing else, however
// much a file of the user's there looks like one.
void RemoveLeftTemporaries();

}  // namespace tw
