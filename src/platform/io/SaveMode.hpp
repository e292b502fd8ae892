#pragma once

namespace platform {

// When the data folder's saves reach the disk.
enum class SaveMode {
    AtOnce,        // before the write returns, on the thread that saves
    InBackground,  // on a writer thread of their own, in the order they were made, so that
                   // no frame waits for the disk; at once where the build has no threads
    OnFlush,       // held until the folder is flushed: a disk slower than any frame, made
                   // deterministic for the tests
};

}  // namespace platform
