#pragma once

namespace engine {

// Makes what Storage just wrote survive the process. On a desktop the writes are already on
// disk (Storage syncs every file and rename). In the browser the data folder is a file system in
// memory mirrored to IndexedDB: this hands the change to IndexedDB at once, so a tab killed right
// after a save keeps it. Called after every change Storage makes.
void FlushStorage();

}  // namespace engine
